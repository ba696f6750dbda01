/*
 * Switches one editor control between several files. Show parks the file on screen, text and
 * modified flag together, in a list and then loads the wanted one from that list or from disk. A
 * file is therefore either in the editor or in the list, not in both, and SaveModified and
 * Modified look in both places. An empty current name means that the editor belongs to no file.
 */
#include "host/ide/OpenFiles.h"

#include "platform/Files.h"
#include "platform/editor/OvcEditor.h"

#include <algorithm>

TOpenFiles::TOpenFiles(TOvcTextFileEditor& editor) : FEditor(editor) {
    ClearEditor();
}

void TOpenFiles::Show(const std::string& fileName) {
    if (fileName == FCurrent)
        return;
    auto kept = std::find_if(FOthers.begin(), FOthers.end(),
                             [&](const TFile& file) { return file.Name == fileName; });
    if (kept == FOthers.end()) {
        // Read first, so that a file that cannot be read leaves everything as it was.
        std::string text = ReadFileBytes(fileName);
        KeepCurrent();
        FEditor.SetText(text);
    } else {
        // Taken out of the list before KeepCurrent appends to it, since push_back may reallocate
        // and leave the iterator dangling.
        TFile file = std::move(*kept);
        FOthers.erase(kept);
        KeepCurrent();
        FEditor.SetText(file.Text);
        // Set after the text, so that the kept flag holds whatever SetText does to it.
        FEditor.SetModified(file.Modified);
    }
    FCurrent = fileName;
    FEditor.SetEnabled(true);
}

void TOpenFiles::SaveModified() {
    if (!FCurrent.empty() && FEditor.Modified())
        FEditor.SaveToFile(FCurrent);
    for (TFile& file : FOthers)
        if (file.Modified) {
            SaveFileAtomically(file.Name, file.Text);
            file.Modified = false;
        }
}

void TOpenFiles::Release(const std::string& fileName) {
    if (fileName == FCurrent) {
        ClearEditor();
        return;
    }
    std::erase_if(FOthers, [&](const TFile& file) { return file.Name == fileName; });
}

void TOpenFiles::ReleaseAll() {
    FOthers.clear();
    ClearEditor();
}

std::vector<std::string> TOpenFiles::Modified() const {
    std::vector<std::string> names;
    if (!FCurrent.empty() && FEditor.Modified())
        names.push_back(FCurrent);
    for (const TFile& file : FOthers)
        if (file.Modified)
            names.push_back(file.Name);
    return names;
}

void TOpenFiles::KeepCurrent() {
    if (FCurrent.empty())
        return;
    FOthers.push_back({FCurrent, FEditor.GetText(), FEditor.Modified()});
    FCurrent.clear();
}

void TOpenFiles::ClearEditor() {
    FCurrent.clear();
    FEditor.Clear();
    // Nothing typed can go astray while no file is shown.
    FEditor.SetEnabled(false);
}
