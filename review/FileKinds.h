#pragma once
// What a file's extension says about how it is shown: the review window's status text and
// whether the review window paints it in syntax colours, and whether it is a Pascal source,
// which the host's editor paints.

#include <string_view>

struct TFileKind {
    std::string_view Extension;
    std::string_view Status;
    bool Painted;      // by the review window, when the SyntaxHi setting is on
    bool PascalSource; // a project, unit, package or include file
};

// The review window's kind of the file. The extension is compared as written: unit1.pas is
// "any other file", which the review window paints too.
const TFileKind& FileKindOf(std::string_view fileName);

// A project, unit, package or include file (.DPR, .PAS, .DPK, .INC) in any letter case; a form
// (.DFM) and every other file are not.
bool IsPascalSource(std::string_view fileName);
