// The main dialog's walk over the project: which files a check covers, and each file's way
// through the review window.

#include "addin/MainForm.h"

#include "platform/FileNames.h"
#include "platform/Files.h"
#include "platform/dialogs/OpenDialog.h"

bool TMainForm::LocateFile(std::string& FileName) {
    if (FileExists(FileName))
        return true;
    if (FileName.empty()) {
        OpenDialog1->FileName = "*.pas";
    } else {
        if (MessageDlg(FileName + " not found... Ignore file?", mtError, {mbYes, mbNo}, 0) == mrYes)
            return false;
        OpenDialog1->Title = "Open " + FileName;
        OpenDialog1->InitialDir = ExtractFilePath(FileName);
        OpenDialog1->FileName = "*" + ExtractFileExt(FileName);
    }
    if (!OpenDialog1->Execute())
        return false;
    FileName = OpenDialog1->FileName;
    return true;
}
