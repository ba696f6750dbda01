#include "platform/app/Application.h"

#include "platform/FileNames.h"
#include "platform/Files.h"
#include "platform/MessageBoxes.h"
#include "platform/app/DisplayDriver.h"
#include "platform/app/Help.h"
#include "platform/classes/WinControl.h"

// Never destroyed: what it owns may be touched by code that runs while the process ends.
TApplication* const Application = new TApplication;

TApplication::TApplication() : TComponent(nullptr), FHandle(AllocateWindowHandle()) {}

namespace {

// The help file as named, else beside the module that holds the platform.
std::string LocateHelpFile(const std::string& name) {
    if (FileExists(name))
        return name;
    // The function's own address tells ModuleFolder which loaded module to look beside. Only the
    // file name is kept, so a folder given in the setting is dropped here.
    std::string besideModule =
        ModuleFolder(reinterpret_cast<const void*>(&LocateHelpFile)) + ExtractFileName(name);
    if (FileExists(besideModule))
        return besideModule;
    return "";
}

// Shows the topic `find` picks from the help file `helpFile`, or an error box that says what is
// missing.
bool ShowHelp(const std::string& helpFile,
              const std::function<std::optional<THelpTopic>(std::string_view text)>& find,
              const std::string& missing) {
    if (helpFile.empty()) {
        MessageDlg("No help file is set for this application.", mtError, {mbOK}, 0);
        return false;
    }
    std::string fileName = LocateHelpFile(helpFile);
    if (fileName.empty()) {
        MessageDlg("Cannot find the help file " + helpFile + ".", mtError, {mbOK}, 0);
        return false;
    }
    std::optional<THelpTopic> found;
    try {
        found = find(ReadFileBytes(fileName));
    } catch (const Exception& error) {
        MessageDlg("Cannot read the help file " + helpFile + ": " + error.Message(), mtError,
                   {mbOK}, 0);
        return false;
    }
    if (!found) {
        MessageDlg("The help file " + helpFile + " has " + missing + ".", mtError, {mbOK}, 0);
        return false;
    }
    found->FileName = helpFile;
    if (DisplayDriver())
        DisplayDriver()->ShowHelp(*found);
    return true;
}

} // namespace

bool TApplication::HelpContext(int topic) {
    return ShowHelp(
        HelpFile, [topic](std::string_view text) { return FindHelpTopic(text, topic); },
        "no topic " + std::to_string(topic));
}

bool TApplication::HelpContents() {
    return ShowHelp(HelpFile, FindContentsTopic, "no topics");
}

void TApplication::Run(const std::function<void()>& action) {
    try {
        action();
    } catch (const std::exception& error) {
        HandleException(error);
    }
}

// Each message gets its own Run, so an exception from one handler is reported and the messages
// after it are still delivered.
void TApplication::ProcessMessages() {
    if (TDisplayDriver* driver = DisplayDriver())
        Run([driver] { driver->MessagePass(); });
    // Only what was posted before this pass: a handler that posts again waits for the next.
    for (size_t pending = PostedMessageCount(); pending > 0; --pending)
        Run([] { DeliverPostedMessage(); });
}

void TApplication::WaitMessage() {
    if (PostedMessageCount() > 0)
        return;
    TDisplayDriver* driver = DisplayDriver();
    // Thrown outside Run, so it reaches the caller; if it were only reported, a loop waiting for
    // an answer would go round forever.
    if (!driver)
        throw EInvalidOperation("The program waits for the user, but no display driver is "
                                "installed to answer");
    Run([driver] { driver->Idle(); });
}

void TApplication::HandleException(const std::exception& error) {
    if (OnException) {
        OnException(this, error);
        return;
    }
    std::string message = error.what();
    if (!message.empty() && message.back() > '.')
        message += '.';
    MessageBox(message, Title, MB_OK | MB_ICONSTOP);
}
