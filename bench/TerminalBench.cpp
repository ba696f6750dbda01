// The terminal driver's costs: a message pass between two paintings (the check runs one for
// every character it scans), and painting a whole 80 x 30 screen: a dialog of the usual
// controls, and an editor full of text.
#include "platform/app/Application.h"
#include "platform/classes/Form.h"
#include "platform/controls/Buttons.h"
#include "platform/controls/Edit.h"
#include "platform/controls/Label.h"
#include "platform/controls/ListBox.h"
#include "platform/editor/OvcEditor.h"
#include "platform/terminal/ScreenPainter.h"
#include "platform/terminal/TerminalDriver.h"

#include <benchmark/benchmark.h>

namespace {

// A terminal without a device: its size is fixed, Show drops the grid, and Read reports no input
// at once whatever its argument. That leaves the driver's own work as what is measured.
class TNullTerminal : public TTerminal {
public:
    TPoint Size() const override { return {80, 30}; }
    void Show(const TCellGrid&) override {}
    std::optional<TTerminalInput> Read(int) override { return std::nullopt; }
};

// The parent is passed both as owner and as parent, so the form frees the control and callers must
// not delete the returned pointer.
template <class T> T* Add(TWinControl& parent, int left, int top, int width, int height) {
    auto* control = new T(&parent);
    control->SetParent(&parent);
    control->SetBounds(left, top, width, height);
    return control;
}

// Builds the same shown form for both dialog benchmarks. The columns do not overlap: labels end at
// 98, the edit and list span 110 to 290, and buttons start at 300. The last button begins at 8 +
// 30 * 7 = 218.
std::unique_ptr<TForm> Dialog() {
    auto form = std::make_unique<TForm>(nullptr);
    form->SetBounds(100, 40, 420, 300);
    form->SetCaption("Spelling");
    for (int i = 0; i < 4; ++i)
        Add<TLabel>(*form, 8, 8 + 32 * i, 90, 16)->SetCaption("Label &" + std::to_string(i));
    Add<TEdit>(*form, 110, 8, 180, 20)->SetText("replacement");
    auto* list = Add<TListBox>(*form, 110, 40, 180, 160);
    for (int i = 0; i < 30; ++i)
        list->Items().Add("suggestion " + std::to_string(i));
    list->SetItemIndex(12);
    for (int i = 0; i < 8; ++i)
        Add<TBitBtn>(*form, 300, 8 + 30 * i, 100, 26)->SetCaption("&Button " + std::to_string(i));
    form->Show();
    return form;
}

} // namespace

static void MessagePassBetweenPaintings(benchmark::State& state) {
    // Declared before the form, so that the form is destroyed while the driver still exists.
    TTerminalDriver driver(std::make_unique<TNullTerminal>());
    auto form = Dialog();
    for (auto _ : state)
        Application->ProcessMessages();
}
BENCHMARK(MessagePassBetweenPaintings);

static void PaintDialogScreen(benchmark::State& state) {
    auto form = Dialog();
    // No driver is made here: PaintScreen is called directly, and the grid and hit map are reused
    // from one iteration to the next.
    TCellGrid grid(80, 30);
    THitMap hits;
    for (auto _ : state)
        PaintScreen(grid, hits, {0, 0});
}
BENCHMARK(PaintDialogScreen);

static void PaintEditorScreen(benchmark::State& state) {
    TForm form(nullptr);
    form.SetBounds(0, 0, 640, 480);
    auto* editor = Add<TOvcCustomEditor>(form, 0, 0, 620, 440);
    std::string text;
    for (int i = 0; i < 200; ++i)
        text += "procedure TForm1.Button" + std::to_string(i) + "Click(Sender: TObject); { x }\r\n";
    editor->SetText(text);
    // Draws each line as two pieces in different colours, so a line costs two text calls and a
    // font change. An odd length leaves the extra character to the second piece: len 53 gives 26
    // and 27 characters.
    editor->OnDrawLine = [](TObject*, TCanvas* canvas, TRect rect, const char* s, int len, int, int,
                            int, int, int, int, int, bool& wasDrawn) {
        canvas->FillRect(rect);
        int half = len / 2;
        canvas->TextOut(rect.Left, rect.Top + 1, std::string_view(s, static_cast<size_t>(half)));
        canvas->Font().SetColor(clRed);
        // The second piece starts 8 pixels further right per character drawn before it: 26
        // characters put it at Left + 208.
        canvas->TextOut(rect.Left + half * 8, rect.Top + 1,
                        std::string_view(s + half, static_cast<size_t>(len - half)));
        // Tells the editor that the handler has painted this line.
        wasDrawn = true;
    };
    form.Show();
    TCellGrid grid(80, 30);
    THitMap hits;
    for (auto _ : state)
        PaintScreen(grid, hits, {0, 0});
}
BENCHMARK(PaintEditorScreen);
BENCHMARK_MAIN();
