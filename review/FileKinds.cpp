/*
 * Looks up a file name's extension in a constant table and returns a reference to the matching
 * entry, or to one shared fallback entry; both live as long as the program.
 */
#include "review/FileKinds.h"

#include "platform/CharCase.h"
#include "platform/FileNames.h"

#include <string>

namespace {

constexpr std::string_view OtherStatus = "Spell Checking File...";

// Packages and include files read as any other file in the review window.
constexpr TFileKind FileKinds[] = {
    {".DPR", "Spell Checking Project File...", true, true},
    {".DFM", "Spell Checking Form...", false, false},
    {".PAS", "Spell Checking Unit...", true, true},
    {".DPK", OtherStatus, true, true},
    {".INC", OtherStatus, true, true},
};
constexpr TFileKind OtherFile{"", OtherStatus, true, false};

} // namespace

const TFileKind& FileKindOf(std::string_view fileName) {
    const std::string extension = ExtractFileExt(fileName);
    for (const TFileKind& kind : FileKinds)
        if (kind.Extension == extension)
            return kind;
    return OtherFile;
}

bool IsPascalSource(std::string_view fileName) {
    // Upper-casing first lets unit1.pas match .PAS, where FileKindOf alone would return OtherFile.
    return FileKindOf(UpperCase(fileName)).PascalSource;
}
