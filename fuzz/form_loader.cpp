// Any text given to the form loader either builds a form or raises EResourceError (or another
// Exception of the class library); it never crashes, hangs or leaks, whatever classes,
// properties and values it names.
#include "platform/classes/Form.h"
#include "platform/controls/Buttons.h"
#include "platform/resources/FormLoader.h"
#include "platform/resources/Published.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace {

class TFuzzForm : public TForm {
public:
    using TForm::TForm;
    std::string_view ClassName() const override { return "TFuzzForm"; }
    void DefinePublished(TPublished& p) override {
        p.Handler("Click", this, &TFuzzForm::HandleClick);
        p.Handler("KeyUp", this, &TFuzzForm::HandleKeyUp);
        p.Handler("Close", this, &TFuzzForm::Closing);
    }
    void HandleClick(TObject*) {}
    void HandleKeyUp(TObject*, WORD&, TShiftState) {}
    void Closing(TObject*, TCloseAction&) {}
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        TFuzzForm form(nullptr);
        LoadFormFromText(form, "fuzz.txt", text);
        form.Realign();
    } catch (const Exception&) {
    }
    return 0;
}
