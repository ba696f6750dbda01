// The cost of a message pass, which the check runs once for every character it scans, and of
// one key stroke delivered to a focused edit.
#include "platform/app/Application.h"
#include "platform/app/HeadlessDriver.h"
#include "platform/app/Input.h"
#include "platform/classes/Form.h"
#include "platform/controls/Edit.h"

#include <benchmark/benchmark.h>

static void ProcessMessagesWithoutDriver(benchmark::State& state) {
    for (auto _ : state)
        Application->ProcessMessages();
}
BENCHMARK(ProcessMessagesWithoutDriver);

static void ProcessMessagesHeadless(benchmark::State& state) {
    THeadlessDriver driver;
    driver.BusyLimit = 1L << 62;
    TDisplayDriver* previous = SetDisplayDriver(&driver);
    for (auto _ : state)
        Application->ProcessMessages();
    SetDisplayDriver(previous);
}
BENCHMARK(ProcessMessagesHeadless);

static void KeyStrokeIntoAnEdit(benchmark::State& state) {
    TForm form(nullptr);
    auto* edit = new TEdit(&form);
    edit->SetParent(&form);
    form.Show();
    TInputEvent event = TInputEvent::Stroke('A', 0, 'a');
    for (auto _ : state) {
        DispatchInput(event);
        if (edit->Text().size() > 200)
            edit->SetText("");
    }
}
BENCHMARK(KeyStrokeIntoAnEdit);

BENCHMARK_MAIN();
