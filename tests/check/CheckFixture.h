#pragma once
// A small tree of Pascal sources and forms with known misspellings, for the tests of
// `tyrsel check`: strings and comments, an accelerator, an include file, a binary and a text
// form, a UTF-8 form, a run too long for a word, a subfolder, a hidden folder and a file that is
// no source.

#include "platform/dfm/FormConversion.h"
#include "tests/support/TempFolder.h"

#include <string>

struct TCheckFixture {
    TempFolder Folder;

    TCheckFixture() {
        Folder.Write("tree/UNIT1.PAS", "unit Unit1;\r\n"
                                       "\r\n"
                                       "{ The main unit, with a mispelled comment. }\r\n"
                                       "interface\r\n"
                                       "\r\n"
                                       "implementation\r\n"
                                       "\r\n"
                                       "{$I DEFS.INC}\r\n"
                                       "\r\n"
                                       "const\r\n"
                                       "  Greeting = 'Hello wrold, it''s 1996';\r\n"
                                       "  Menu = 'E&xti'; (* a note about teh menu *)\r\n"
                                       "end.\r\n");
        Folder.Write("tree/DEFS.INC", "{ Shared definitons }\r\nconst Name = 'Nothng';\r\n");
        Folder.Write("tree/FORM1.DFM", FormTextToResource("object Form1: TForm1\r\n"
                                                          "  Caption = 'Mian window'\r\n"
                                                          "  object btnOk: TButton\r\n"
                                                          "    Caption = '&Canel'\r\n"
                                                          "  end\r\n"
                                                          "end\r\n"));
        Folder.Write("tree/sub/FORM2.LFM", "object Form2: TForm2\n"
                                           "  Caption = 'A na\xC3\xAFve caf\xC3\xA9'\n"
                                           "end\n");
        Folder.Write("tree/sub/unit2.pp", "unit unit2;\n{ anothr comment }\nend.\n");
        Folder.Write("tree/sub/LONG.PAS", "{ " + std::string(50, 'x') +
                                              " }\r\n"
                                              "{ wrold after it }\r\n");
        Folder.Write("tree/sub/.hidden/X.PAS", "{ ignorred }\r\n");
        Folder.Write("tree/notes.txt", "'a file that is no sourse'\n");
    }

    std::string Tree() const { return Folder / "tree"; }
};
