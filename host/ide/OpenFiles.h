#pragma once
// The files open in the host's editor. The current file lives in the editor itself; the others
// keep their text and modified flag here until they are shown again, as an IDE keeps a page
// per file. Names are full names (HostProject.h).

#include <string>
#include <vector>

class TOvcTextFileEditor;

class TOpenFiles {
public:
    // The editor is not owned; it must outlive this object.
    explicit TOpenFiles(TOvcTextFileEditor& editor);

    // Empty when no file is shown.
    const std::string& Current() const { return FCurrent; }
    // Shows the file, from what is kept of it or else from disk. Raises the editor's file error
    // when it cannot be read; the file shown before stays shown then.
    void Show(const std::string& fileName);
    // Writes every modified file. Raises the file error of the first one that cannot be
    // written; the files before it are saved, it and the ones after stay modified.
    void SaveModified();
    // Drops what is kept of the file, unsaved changes included; when it is the current file
    // the editor is left empty, with no file.
    void Release(const std::string& fileName);
    void ReleaseAll();
    // The files with unsaved changes, the current one first.
    std::vector<std::string> Modified() const;

private:
    struct TFile {
        std::string Name;
        std::string Text;
        bool Modified = false;
    };

    // The current file moves from the editor into the kept files.
    void KeepCurrent();
    void ClearEditor();

    TOvcTextFileEditor& FEditor;
    std::string FCurrent;
    std::vector<TFile> FOthers;
};
