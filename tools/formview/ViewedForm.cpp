/*
 * Builds a live form from a file or an embedded resource and makes it usable without the program
 * it belongs to. The constructor brings either source to text, blanks the event bindings, loads
 * the controls, shifts them below a main menu and gives a message to buttons that would otherwise
 * do nothing. The classes must be registered through RegisterViewableForms before a form is
 * constructed. After the form is closed, Report walks the same control tree to list what was
 * entered.
 */
#include "ViewedForm.h"

#include "ViewerControls.h"

#include "adapters/AdapterClasses.h"
#include "dialogs/DialogClasses.h"
#include "engine/EngineClasses.h"
#include "forms/FormResources.h"
#include "platform/Files.h"
#include "platform/controls/Buttons.h"
#include "platform/controls/CheckBox.h"
#include "platform/controls/Edit.h"
#include "platform/controls/ListBox.h"
#include "platform/dfm/FormConversion.h"
#include "platform/dfm/FormFileKind.h"
#include "platform/dfm/TextForm.h"
#include "platform/editor/OvcEntryField.h"
#include "platform/resources/FormLoader.h"
#include "platform/resources/Resources.h"

#include <algorithm>
#include <cctype>

namespace {

bool IsIdentifierChar(char c) {
    // The cast is needed because isalnum is undefined for negative values, which a char above 127
    // can have.
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// A line `OnSomething = HandlerName`: an event bound to a handler.
bool IsEventBinding(std::string_view line) {
    // Accepts a line only if it is a name starting with "On", an equals sign and one bare
    // identifier. `OnClick = btnOKClick` matches, while a value that starts with a digit or a
    // quote does not. A carriage return at the end is allowed.
    size_t i = line.find_first_not_of(" \t");
    if (i == std::string_view::npos || line.substr(i, 2) != "On")
        return false;
    while (i < line.size() && IsIdentifierChar(line[i]))
        ++i;
    i = line.find_first_not_of(" \t", i);
    if (i == std::string_view::npos || line[i] != '=')
        return false;
    i = line.find_first_not_of(" \t", i + 1);
    if (i == std::string_view::npos ||
        !(std::isalpha(static_cast<unsigned char>(line[i])) || line[i] == '_'))
        return false;
    while (i < line.size() && IsIdentifierChar(line[i]))
        ++i;
    return line.find_first_not_of(" \t\r", i) == std::string_view::npos;
}

// The text with its event bindings blanked, so that the loader's line numbers stay right.
std::string WithoutEvents(const std::string& text) {
    std::string result;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        size_t stop = end == std::string::npos ? text.size() : end;
        std::string_view line(text.data() + start, stop - start);
        if (!IsEventBinding(line))
            result += line;
        if (end == std::string::npos)
            break;
        // Added for a dropped line as well, which is what keeps the line count.
        result += '\n';
        start = end + 1;
    }
    return result;
}

// Lists each control before those inside it, at any depth. The pointers are borrowed from the
// container and own nothing.
void Collect(const TWinControl& container, std::vector<const TControl*>& controls) {
    for (int i = 0; i < container.ControlCount(); ++i) {
        controls.push_back(container.Controls(i));
        if (auto* inner = dynamic_cast<const TWinControl*>(container.Controls(i)))
            Collect(*inner, controls);
    }
}

// Adds `name` to `names` unless it is there already.
void AddOnce(std::vector<std::string>& names, const std::string& name) {
    // A linear search in a vector rather than a set, so that names stay in the order first met.
    if (std::find(names.begin(), names.end(), name) == names.end())
        names.push_back(name);
}

} // namespace

void RegisterViewableForms() {
    RegisterFormResources();
    RegisterSpellDialogClasses();
    RegisterEngineClasses();
    RegisterAdapterClasses();
    RegisterViewerClasses();
}

TViewedForm::TViewedForm(const std::string& fileName) : TForm(nullptr) {
    std::string source = fileName;
    std::string text;
    // An existing file wins over an embedded form of the same name.
    const bool embedded = !FileExists(fileName);
    if (embedded) {
        const TResource* resource = FindResourceOfClass(fileName);
        if (!resource)
            throw EFOpenError(fileName +
                              ": no such file, and the program embeds no form of that class");
        source = resource->FileName;
        text = resource->Text;
    } else {
        text = ReadFileBytes(fileName);
        TFormFileKind kind = FormFileKindOf(text);
        if (kind == TFormFileKind::fkNone)
            throw EParserError(fileName + ": not a form file (neither a binary nor a text form)");
        // Binary forms become text here, so that the steps below deal with one kind only.
        if (kind != TFormFileKind::fkText)
            text = FormResourceToText(text);
    }
    text = WithoutEvents(text);
    // Set before the load, so that ClassName() already gives the file's class while the loader
    // works on this object.
    FClassName = ReadTextForm(text)->ClassName;
    const TLenientLoad lenient{
        [this](TComponent* owner, const FormObject& object) -> TComponent* {
            AddOnce(FStandIns, object.ClassName);
            return CreateComponent<TStandInControl>(owner, object.ClassName);
        },
        [this](const TComponent&, const std::string& property) { AddOnce(FPassedOver, property); }};
    // An embedded form is passed no lenient handlers, so an unknown class or property in it is not
    // smoothed over.
    LoadFormFromText(*this, source, text, embedded ? nullptr : &lenient);
    // The file's own properties may have made the form visible; it is hidden again so that it is
    // not showing when construction ends.
    if (Visible())
        Hide();
    MakeRoomForTheMenu();

    std::vector<const TControl*> controls;
    Collect(*this, controls);
    for (const TControl* control : controls) {
        // Collect gives const pointers because Report, a const method, shares it. These controls
        // belong to this form, which is not const here, so the cast is sound.
        auto* button = dynamic_cast<TButton*>(const_cast<TControl*>(control));
        if (!button || button->ModalResult() != mrNone)
            continue;
        // Close and help buttons act by their kind although they have no modal result, so they
        // keep that behaviour.
        if (auto* bitButton = dynamic_cast<TBitBtn*>(button))
            if (bitButton->Kind() == bkClose || bitButton->Kind() == bkHelp)
                continue;
        // The handler is stored in the very button it captures, so the pointer is valid whenever
        // the handler is called by it.
        button->OnClick = [button](TObject*) {
            MessageDlg("You pressed " + StripHotkey(button->Caption()) + ".", mtInformation, {mbOK},
                       0);
        };
    }
}

// Looks only at controls placed directly on the form. Those inside a panel move along with it and
// must not be shifted a second time.
void TViewedForm::MakeRoomForTheMenu() {
    TMainMenu* menu = nullptr;
    for (int i = 0; i < ControlCount() && !menu; ++i)
        menu = dynamic_cast<TMainMenu*>(Controls(i));
    if (!menu)
        return;
    // The form's client area started below the menu, so the controls placed in it move down.
    for (int i = 0; i < ControlCount(); ++i) {
        TControl* control = Controls(i);
        // Aligned controls get their place from the alignment, so only freely placed ones are
        // moved.
        if (control != menu && control->Align() == alNone)
            control->SetTop(control->Top() + TMainMenu::BarHeight);
    }
    // Growing the client area by the same amount keeps the lowest controls from being pushed out
    // of view.
    SetClientHeight(ClientRect().Height() + TMainMenu::BarHeight);
}

std::string TViewedForm::Report() const {
    std::vector<const TControl*> controls;
    Collect(*this, controls);
    std::string report;
    // Controls that match none of the kinds below, such as labels and buttons, add no line to the
    // report.
    for (const TControl* control : controls) {
        std::string value;
        if (auto* edit = dynamic_cast<const TCustomEdit*>(control))
            value = edit->Text();
        else if (auto* field = dynamic_cast<const TOvcBaseEntryField*>(control))
            value = field->AsString();
        else if (auto* box = dynamic_cast<const TCheckBox*>(control))
            value = box->Checked() ? "checked" : "not checked";
        else if (auto* list = dynamic_cast<const TListBox*>(control))
            value = list->ItemIndex() < 0 ? "no item selected"
                                          : "item " + std::to_string(list->ItemIndex()) + ", " +
                                                list->Items().Get(list->ItemIndex());
        else
            continue;
        report += control->Name() + ": " + value + "\n";
    }
    return report;
}

bool TViewedForm::DialogKey(WORD key, TShiftState shift) {
    // The form's usual handling comes first, so a control or button that takes Esc keeps it.
    if (TForm::DialogKey(key, shift))
        return true;
    // Esc with Alt or Ctrl is left alone; with Shift it still closes the form.
    if (key != VK_ESCAPE || (shift & (ssAlt | ssCtrl)))
        return false;
    Close();
    return true;
}
