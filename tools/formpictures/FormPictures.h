#pragma once
// The pictures of the form resources. The list `pictures/pictures.list` of the forms folder
// names, one a line, a form resource, one of its objects and a text picture of the pictures
// folder:
//
//   # form        object       picture
//   MSSpellDlg    btnReplace   Replace
//
// and the forms are written with those pictures: a button (bitmap or speed button) gets the
// picture with its disabled image as its glyph (`Glyph.Data`, `NumGlyphs = 2`), an image gets
// the picture itself (`Picture.Data`). The forms stay ordinary text forms that every reader
// takes; the pictures' sources stay text that can be drawn and reviewed.

#include <string>
#include <vector>

struct TFormUpdate {
    std::string FileName; // the form's file
    std::string Text;     // what it must hold
};

// The forms of `formsFolder` whose text is not what the list and the pictures give, with the
// text they must hold. Raises EParserError naming the file and line for a bad list, picture or
// form, an object the form lacks, or an object that holds no picture; EFOpenError for a missing
// file.
std::vector<TFormUpdate> PendingFormUpdates(const std::string& formsFolder);
