#pragma once
// The host's editor in syntax colours, as an IDE shows its sources: a Pascal source
// (IsPascalSource) is painted in the review window's colours from syntax states of its own, and
// a form's text or any other file is painted plain. The states are never the review window's
// process-wide SyntaxList, which the add-in frees and builds again during a check.
//
// The states follow the text: every change the editor reports (a file shown is loaded as a new
// text), which its owner passes on to TextChanged, and a change of the kind of file shown, builds
// them again for the whole text.

#include <memory>
#include <string>

class TOvcCustomEditor;
class TSyntaxList;

class TSourceColours {
public:
    // Takes over the editor's OnDrawLine until it is destroyed; the editor must outlive it.
    explicit TSourceColours(TOvcCustomEditor& editor);
    ~TSourceColours();
    TSourceColours(const TSourceColours&) = delete;
    TSourceColours& operator=(const TSourceColours&) = delete;

    // The editor shows `fileName` now (empty: no file). The text's own changes already reached
    // the states; only a change of the file's kind builds them again here.
    void Show(const std::string& fileName);
    // For the editor's OnChange.
    void TextChanged() { Rebuild(); }

private:
    void Rebuild();

    TOvcCustomEditor& FEditor;
    bool FPascalSource = false;
    std::unique_ptr<TSyntaxList> FStates;
};
