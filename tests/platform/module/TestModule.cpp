// A module as the host program loads one: it links the platform, which the process has already
// loaded, so everything it shows and registers lands in the host's one copy.

#include "TestModule.h"

#include "platform/app/Application.h"
#include "platform/app/DisplayDriver.h"
#include "platform/app/Screen.h"
#include "platform/controls/Buttons.h"
#include "platform/resources/ClassRegistry.h"
#include "platform/resources/FormLoader.h"
#include "platform/resources/Published.h"

void RegisterModuleResources();

namespace {

// A class that only the module knows until it registers it.
class TModuleButton : public TButton {
public:
    using TButton::TButton;
    std::string_view ClassName() const override { return "TModuleButton"; }
};

class TModuleForm : public TForm {
public:
    explicit TModuleForm(TComponent* owner) : TForm(owner) {
        LoadFormResource(*this, "TModuleForm");
    }
    std::string_view ClassName() const override { return "TModuleForm"; }
    void DefinePublished(TPublished& published) override {
        TForm::DefinePublished(published);
        published.Field("btnOk", btnOk);
    }
    TModuleButton* btnOk = nullptr;
};

} // namespace

extern "C" TModulePlatform ModulePlatform() {
    return {Application, Screen, DisplayDriver()};
}

extern "C" int ShowModuleForm() {
    RegisterClass<TModuleButton>("TModuleButton");
    RegisterModuleResources();
    TModuleForm form(Application);
    return form.ShowModal();
}
