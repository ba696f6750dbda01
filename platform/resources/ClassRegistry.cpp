/*
 * Finds the factory that creates a component for a class name in a form resource. One table,
 * shared by the whole program, maps upper-cased names to factories; registering fills it and
 * FindClass reads it, so a class must be registered before a form that names it is loaded.
 */
#include "platform/resources/ClassRegistry.h"

#include "platform/CharCase.h"
#include "platform/controls/Buttons.h"
#include "platform/controls/CheckBox.h"
#include "platform/controls/Edit.h"
#include "platform/controls/Label.h"
#include "platform/controls/ListBox.h"
#include "platform/controls/Memo.h"
#include "platform/controls/Notebooks.h"
#include "platform/controls/Panels.h"
#include "platform/controls/ScrollBar.h"
#include "platform/controls/Shapes.h"
#include "platform/controls/SpinEdit.h"
#include "platform/controls/TabSet.h"
#include "platform/dialogs/OpenDialog.h"

#include <map>

namespace {

std::map<std::string, TComponentFactory>& Registry() {
    // A local static is built on the first call, so registering works even during another file's
    // static initialization.
    static std::map<std::string, TComponentFactory> registry;
    return registry;
}

} // namespace

void RegisterClass(const std::string& className, TComponentFactory factory) {
    // Registering a name again, in any case, replaces its factory.
    Registry()[UpperCase(className)] = std::move(factory);
}

const TComponentFactory* FindClass(std::string_view className) {
    auto it = Registry().find(UpperCase(className));
    return it == Registry().end() ? nullptr : &it->second;
}

void RegisterStandardClasses() {
    static bool registered = false;
    if (registered)
        return;
    // Each form load comes through here; the flag keeps later calls from replacing a factory
    // registered since under a standard name.
    registered = true;
    RegisterClass<TLabel>("TLabel");
    RegisterClass<TEdit>("TEdit");
    RegisterClass<TMemo>("TMemo");
    RegisterClass<TListBox>("TListBox");
    RegisterClass<TButton>("TButton");
    RegisterClass<TBitBtn>("TBitBtn");
    RegisterClass<TSpeedButton>("TSpeedButton");
    RegisterClass<TCheckBox>("TCheckBox");
    RegisterClass<TPanel>("TPanel");
    RegisterClass<TGroupBox>("TGroupBox");
    RegisterClass<TSpinEdit>("TSpinEdit");
    RegisterClass<TImage>("TImage");
    RegisterClass<TBevel>("TBevel");
    RegisterClass<TShape>("TShape");
    RegisterClass<TScrollBar>("TScrollBar");
    RegisterClass<TTabSet>("TTabSet");
    RegisterClass<TNotebook>("TNotebook");
    RegisterClass<TPage>("TPage");
    RegisterClass<TTabbedNotebook>("TTabbedNotebook");
    RegisterClass<TTabPage>("TTabPage");
    RegisterClass<TOpenDialog>("TOpenDialog");
    RegisterEditorPackClasses();
}
