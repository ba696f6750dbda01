// The walker's rules for a project's files: the units a project file names, the include files of
// a source, backups and the conversion of forms.

#include "tests/addin/AddinTest.h"

#include "platform/Exceptions.h"
#include "platform/dfm/FormConversion.h"
#include "review/PascalLexer.h"
#include "review/ProjectFiles.h"
#include "review/SyntaxList.h"
#include "tests/support/Unprivileged.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

using addintest::ScopedCurrentFolder;

namespace {

// The three flags live across the loop, so what one line leaves open is known when the next is
// added. The lines must therefore be given in source order.
std::unique_ptr<TSyntaxList> SyntaxOf(const std::vector<std::string>& lines) {
    auto list = std::make_unique<TSyntaxList>();
    bool brace = false, paren = false, string = false;
    for (const std::string& line : lines)
        AddSyntaxLine(brace, paren, string, line, *list);
    return list;
}

using TNames = std::vector<std::string>;

} // namespace

TEST(ProjectFilesTest, TheUnitsOfAProjectFile) {
    TempFolder project;
    project.Write("HERE.PAS", "unit Here;");
    // Names are looked up in the current folder first, so HERE.PAS has to exist there for its
    // case. This object is declared after the folder and is thus destroyed before it.
    ScopedCurrentFolder current(project.Path());
    const std::string dpr = "C:\\P\\PROJECT1.DPR";
    struct TCase {
        const char* what;
        TNames lines;
        TNames units;
        // True unless a case says otherwise, so only the case without syntax states has to spell
        // it out.
        bool withSyntax = true;
    };
    // A line gives at most one name, the first one quoted: HERE.PAS is taken and GONE.PAS behind
    // it is not. The last case puts its quote at character 256, just past the part of the line
    // that is looked at.
    const TCase cases[] = {
        {"a name without folder gets the project's; one with a folder stays",
         {"program Project1;", "uses", "  Forms,", "  Unit1 in 'UNIT1.PAS' {Form1},",
          "  Unit2 in 'SUB\\UNIT2.PAS';", "begin", "end."},
         {"C:\\P\\UNIT1.PAS", "SUB\\UNIT2.PAS"}},
        {"a name found in the current folder stays as written",
         {"uses Here in 'HERE.PAS', Gone in 'GONE.PAS';"},
         {"HERE.PAS"}},
        {"a quote in a comment is no name",
         {"uses", "  { it's here }", "  A in 'A.PAS';", "begin"},
         {"C:\\P\\A.PAS"}},
        {"without syntax states the first quote of every line counts",
         {"{ it's 'B.PAS' }", "begin"},
         {"C:\\P\\s "},
         false},
        {"the scan stops after the line that is exactly begin",
         {"uses A in 'A.PAS';", "begin", "  X in 'X.PAS'"},
         {"C:\\P\\A.PAS"}},
        {"an indented begin does not stop it",
         {"uses A in 'A.PAS';", "  begin", "  Caption := 'B.PAS';", "end."},
         {"C:\\P\\A.PAS", "C:\\P\\B.PAS"}},
        {"a quote that is not closed gives nothing", {"uses A in 'A.PAS;"}, {}},
        {"a quote past the 255th character is not seen",
         {std::string(255, ' ') + "'LATE.PAS'"},
         {}},
    };
    for (const TCase& test : cases) {
        SCOPED_TRACE(test.what);
        auto syntax = SyntaxOf(test.lines);
        // Null stands for no syntax states. `{ it's 'B.PAS' }` then yields what lies between its
        // first two quotes, `s` and a blank, and with the project's folder in front this becomes
        // `C:\P\s `, blank included.
        EXPECT_EQ(ScanUses(test.lines, test.withSyntax ? syntax.get() : nullptr, dpr), test.units);
    }
}

TEST(ProjectFilesTest, TheIncludeFilesOfASource) {
    struct TCase {
        const char* line;
        TNames includes;
    };
    // What counts is a capital `{$I` with a name and a closing brace. Blanks in the name are
    // dropped, the switches `{$I+}` and `{$I-}` are passed over, and only the first include of a
    // line is taken.
    const TCase cases[] = {
        {"{$I DEFS.INC}", {"/p/DEFS.INC"}},
        {"{$I  DEFS .INC}", {"/p/DEFS.INC"}},
        {"{$I+} x := 1;", {}},
        {"{$i x.inc}", {}},
        {"{$I-} {$I DEFS.INC}", {"/p/DEFS.INC"}},
        {"{$I A.INC} {$I B.INC}", {"/p/A.INC"}},
        {"{$I DEFS.INC", {}},
        {"{$I }", {}},
        {"{$I SUB\\X.INC}", {"/p/SUB\\X.INC"}},
    };
    for (const TCase& test : cases) {
        SCOPED_TRACE(test.line);
        // The folder comes from the source's own name, here `/p/`. It goes in front of `SUB\X.INC`
        // too, unlike in ScanUses, where a name with a folder stays as it is.
        EXPECT_EQ(ScanIncludes(TNames{test.line}, "/p/UNIT1.PAS"), test.includes);
    }
    EXPECT_EQ(ScanIncludes(TNames{"{$I ONE.INC}", "begin", "{$I TWO.INC}"}, "UNIT1.PAS"),
              (TNames{"ONE.INC", "TWO.INC"}))
        << "in order, and a name without folder gives names without folder";
}

// The extension becomes `~` and at most its first two characters, in the case they were written:
// `.PAS` gives `.~PA` and `.I` gives `.~I`. Without an extension the `~` goes at the end, and a
// dot in a folder name, as in `C:\P.D\NOTES`, does not count as one.
TEST(ProjectFilesTest, BackupNames) {
    const std::pair<const char*, const char*> cases[] = {
        {"UNIT1.PAS", "UNIT1.~PA"},
        {"PROJECT1.DPR", "PROJECT1.~DP"},
        {"FORM1.DFM", "FORM1.~DF"},
        {"X.I", "X.~I"},
        {"README", "README~"},
        {"C:\\P.D\\NOTES", "C:\\P.D\\NOTES~"},
        {"/p/unit1.pas", "/p/unit1.~pa"},
    };
    for (const auto& [name, backup] : cases)
        EXPECT_EQ(BackupName(name), backup) << name;
}

TEST(ProjectFilesTest, ABackupIsACopyWithTheSourcesDate) {
    TempFolder folder;
    const std::string unit = folder.Write("UNIT1.PAS", "unit Unit1;\r\nend.");
    // Longer than the new content, so that remains of the old backup would show if the file were
    // written over without being cut.
    folder.Write("UNIT1.~PA", "an older backup, longer than the file");
    // Dated 50 hours back, so that a backup which merely got the time of its writing could not
    // pass for one with the source's date.
    std::filesystem::last_write_time(unit, std::filesystem::file_time_type::clock::now() -
                                               std::chrono::hours(50));
    MakeBackup(unit);
    EXPECT_EQ(TempFolder::Read(folder / "UNIT1.~PA"), "unit Unit1;\r\nend.");
    EXPECT_EQ(std::filesystem::last_write_time(folder / "UNIT1.~PA"),
              std::filesystem::last_write_time(unit));
}

TEST(ProjectFilesTest, ABackupThatCannotBeMadeRaises) {
    TempFolder folder;
    const std::string unit = folder.Write("SUB/UNIT1.PAS", "unit Unit1;");
    // The exception tells which side failed: EFOpenError for a source that cannot be opened,
    // EFCreateError below for a backup that cannot be created.
    EXPECT_THROW(MakeBackup(folder / "MISSING.PAS"), EFOpenError);
    // A backup in the file's folder, which cannot be written.
    std::filesystem::permissions(folder / "SUB", std::filesystem::perms::owner_read |
                                                     std::filesystem::perms::owner_exec);
    // Folder permissions do not hold back root, so this check means something only for an ordinary
    // user. The lambda reports by its result: true needs both the exception and an untouched
    // source.
    EXPECT_UNPRIVILEGED([&] {
        try {
            MakeBackup(unit);
        } catch (const EFCreateError&) {
            return TempFolder::Read(unit) == "unit Unit1;";
        }
        return false;
    });
}

namespace {

// The misspelt `Adress` and `Naem` are what the tests search for and replace. If they were
// corrected here, find would return npos and replace would throw. The line ends are part of the
// text, as the conversions are compared byte for byte.
const std::string FormText = "object Form1: TForm1\r\n"
                             "  Caption = 'Adress Book'\r\n"
                             "  object Label1: TLabel\r\n"
                             "    Caption = 'Naem'\r\n"
                             "  end\r\n"
                             "end\r\n";

} // namespace

TEST(ProjectFilesTest, ABinaryFormGoesToTextAndBackKeepingItsBytes) {
    TempFolder folder;
    const std::string binary = FormTextToResource(FormText);
    folder.Write("FORM1.DFM", binary);

    std::string source = folder / "FORM1.dfm", target;
    // Both arguments are written to: the source name gets its extension in capitals, and the empty
    // target is filled with the name of the converted file.
    ConvertForm(source, target);
    EXPECT_EQ(source, folder / "FORM1.DFM");
    EXPECT_EQ(target, folder / "FORM1.TXT");
    EXPECT_EQ(TempFolder::Read(folder / "FORM1.TXT"), FormText);

    // Unchanged text gives back the form's own bytes; names are normalised from either one.
    std::string text = folder / "FORM1.DFM", form;
    ConvertForm(text, form);
    text = folder / "FORM1.TXT";
    ConvertForm(text, form);
    EXPECT_EQ(form, folder / "FORM1.DFM");
    EXPECT_EQ(TempFolder::Read(folder / "FORM1.DFM"), binary);

    std::string edited = FormText;
    edited.replace(edited.find("Adress"), 6, "Address");
    folder.Write("FORM1.TXT", edited);
    // `text` still names FORM1.TXT, so this converts the edited text back into the form.
    ConvertForm(text, form);
    EXPECT_EQ(FormResourceToText(TempFolder::Read(folder / "FORM1.DFM")), edited);
}

// Going back from text, ConvertForm keeps to the way the form was stored: the test above ends with
// a binary FORM1.DFM, this one with a text.
TEST(ProjectFilesTest, AFormStoredAsTextStaysText) {
    TempFolder folder;
    folder.Write("FORM1.DFM", FormText);
    std::string source = folder / "FORM1.DFM", target;
    ConvertForm(source, target);
    EXPECT_EQ(TempFolder::Read(folder / "FORM1.TXT"), FormText);

    std::string edited = FormText;
    edited.replace(edited.find("Naem"), 4, "Name");
    folder.Write("FORM1.TXT", edited);
    // The arguments change places: the first call left the name of FORM1.TXT in `target`, and the
    // form is now written.
    ConvertForm(target, source);
    EXPECT_EQ(TempFolder::Read(folder / "FORM1.DFM"), edited);
}

// A conversion that fails must leave the old target whole, in both directions: first a form that
// is none, then a text whose string is never closed.
TEST(ProjectFilesTest, AFormThatDoesNotConvertRaisesAndLeavesTheTarget) {
    TempFolder folder;
    folder.Write("FORM1.DFM", "no form at all");
    folder.Write("FORM1.TXT", "an older text");
    std::string source = folder / "FORM1.DFM", target;
    EXPECT_THROW(ConvertForm(source, target), EParserError);
    EXPECT_EQ(TempFolder::Read(folder / "FORM1.TXT"), "an older text");

    folder.Write("FORM2.TXT", "object Form2: TForm2\r\n  Caption = 'unclosed\r\nend\r\n");
    folder.Write("FORM2.DFM", FormTextToResource(FormText));
    source = folder / "FORM2.TXT";
    // `target` may still hold a name from the call before, as it is only an output; the file at
    // stake is FORM2.DFM, named after the source.
    EXPECT_THROW(ConvertForm(source, target), EParserError);
    EXPECT_EQ(TempFolder::Read(folder / "FORM2.DFM"), FormTextToResource(FormText));

    source = folder / "MISSING.DFM";
    EXPECT_THROW(ConvertForm(source, target), EFOpenError);
}
