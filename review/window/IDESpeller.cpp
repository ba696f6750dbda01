#include "review/window/IDESpeller.h"

#include "adapters/TyrselDlgComponent.h"
#include "dialogs/AbsSpellDialog.h"
#include "platform/CharCase.h"
#include "platform/CodePages.h"
#include "platform/FileNames.h"
#include "platform/app/Application.h"
#include "platform/controls/Label.h"
#include "platform/controls/Panels.h"
#include "platform/controls/ScrollBar.h"
#include "platform/controls/Shapes.h"
#include "platform/controls/TabSet.h"
#include "platform/editor/OvcController.h"
#include "platform/editor/OvcEditor.h"
#include "platform/resources/FormLoader.h"
#include "platform/resources/Published.h"
#include "review/FileKinds.h"
#include "review/PascalLexer.h"
#include "review/SyntaxList.h"
#include "review/window/Highlight.h"

#include <cstdio>
#include <string_view>

TIDESpeller* IDESpeller = nullptr;

namespace {

// Syntax states are kept for the first 255 characters of a line.
constexpr std::size_t MaxLexedLine = 255;

} // namespace

TIDESpeller::TIDESpeller(TComponent* owner) : TForm(owner) {
    LoadFormResource(*this, "IDESpeller");
    Editor1->OnChange = [this](TObject*) { ShowModified(); };
    ShowModified();
}

TIDESpeller::~TIDESpeller() {
    if (IDESpeller == this)
        IDESpeller = nullptr;
}

void TIDESpeller::LoadReviewFile(const std::string& FileName) {
    SyntaxList.reset();
    Editor1->Clear();
    Editor1->LoadFromFile(FileName);
    ShowModified();
}

void TIDESpeller::SaveReviewFile(const std::string& FileName) {
    Editor1->SaveToFile(FileName);
    ShowModified();
}

void TIDESpeller::PrepareView(const std::string& FileName) {
    SetCaption(UpperCase(FileName));
    TabSet1->Tabs().Clear();
    TabSet1->Tabs().Add(ExtractFileName(FileName));
    TabSet1->SetTabIndex(0);

    const TFileKind& kind = FileKindOf(FileName);
    lblStatus->SetCaption(std::string(kind.Status));
    FitStatusBar();
    if (kind.Painted && Settings.SyntaxHi)
        Editor1->OnDrawLine = DrawHighlightedLine;
    else
        Editor1->OnDrawLine = nullptr;

    bool inBraceComment = false;
    bool inParenComment = false;
    bool inStringLiteral = false;
    SyntaxList = std::make_unique<TSyntaxList>();
    TSyntaxList* const list = SyntaxList.get();
    const int rows = Editor1->Rows();
    // The line count is read afresh: the user may edit the text during the message pass.
    for (int line = 1; line <= Editor1->LineCount(); ++line) {
        AddSyntaxLine(inBraceComment, inParenComment, inStringLiteral,
                      Editor1->LineText(line).substr(0, MaxLexedLine), *list);
        if (line == rows) {
            // The lines shown are done: show them coloured before the rest of the file.
            Editor1->Repaint();
            Application->ProcessMessages();
            // The window was closed during the pass, which freed the list.
            if (SyntaxList.get() != list)
                break;
        }
    }
    Application->ProcessMessages();
}

namespace {

// Converts every paragraph in place (the editor writes only those whose bytes change). The
// editor's modified flag is put back, since converting is no edit of the text, and the
// conversion cannot be undone: an undo would take back one paragraph's conversion and leave the
// text in two character sets, which the conversion back before saving would then corrupt.
void ConvertParagraphs(TOvcTextFileEditor& editor, std::string (*convert)(std::string_view)) {
    const bool modified = editor.Modified();
    for (int paragraph = 1; paragraph <= editor.ParagraphCount(); ++paragraph) {
        const std::string_view text = editor.Paragraph(paragraph);
        if (!text.empty())
            editor.SetParagraph(paragraph, convert(text));
    }
    editor.SetModified(modified);
    editor.ClearUndo();
}

} // namespace

void TIDESpeller::LinesAnsiToOem() {
    ConvertParagraphs(*Editor1, AnsiToOem);
    ShowModified();
}

void TIDESpeller::LinesOemToAnsi() {
    ConvertParagraphs(*Editor1, OemToAnsi);
    ShowModified();
}

void TIDESpeller::FormCreate(TObject*) {
    Editor1->FixedFont().SetName(EditorFontName.empty() ? "Courier New" : EditorFontName);
    Editor1->FixedFont().SetSize(EditorFontSize > 0 ? EditorFontSize : 9);
}

void TIDESpeller::FormShow(TObject* sender) {
    SpellDlg1->AutoSuggest = Settings.AutoSuggest;
    SpellDlg1->ShowGlyphs = Settings.ShowGlyphs;
    SpellDlg1->SetSuggestions(static_cast<std::uint8_t>(Settings.Suggestions & 0xFF));
    SpellDlg1->SetSuggestionRanking(Settings.NearMisses ? srNearMisses : srFixed);
    // Another language drops the name of the old one's dictionary, so the next load makes the
    // name from the new one.
    if (SpellDlg1->DictionaryType != Settings.Language) {
        SpellDlg1->DictionaryType = Settings.Language;
        SpellDlg1->DictionaryName.clear();
    }
    FormResize(sender);
}

void TIDESpeller::FormResize(TObject*) {
    ScrollBar1->SetLeft(Width() - ScrollBar1->Width() - 24);
    FitStatusBar();
}

void TIDESpeller::FitStatusBar() {
    const bool room = lblStatus->Left() + lblStatus->Width() <= ScrollBar1->Left();
    ScrollBar1->SetVisible(room);
    const int fieldEnd = room ? ScrollBar1->Left() : ScrollBar1->Left() + ScrollBar1->Width();
    Bevel3->SetWidth(fieldEnd - Bevel3->Left() - 7);
}

void TIDESpeller::ShowModified() {
    lblModified->SetVisible(Editor1->Modified());
}

void TIDESpeller::Editor1TopLineChanged(TObject*, int) {
    const EditorPoint caret = Editor1->CaretPosition();
    char text[24];
    std::snprintf(text, sizeof text, "%4d:%4d", caret.Line, caret.Column);
    lblPos->SetCaption(text);
    ScrollBar1->SetPosition(caret.Column);
}

void TIDESpeller::FormClose(TObject*, TCloseAction&) {
    // The check loop waits until the dialog has a choice or is hidden; both tell it to stop.
    if (TAbsSpellDialog* dialog = SpellDlg1->Dialog(); dialog && dialog->Visible()) {
        dialog->HandleNeeded();
        dialog->ActionCode = actCancel;
        dialog->SetModalResult(mrCancel);
        SendMessage(dialog->Handle(), WM_CLOSE, 0, 0);
    }
    SyntaxList.reset();
}

void TIDESpeller::DefinePublished(TPublished& published) {
    TForm::DefinePublished(published);
    published.Field("TabSet1", TabSet1);
    published.Field("pnlStatus", pnlStatus);
    published.Field("ScrollBar1", ScrollBar1);
    published.Field("Bevel1", Bevel1);
    published.Field("Bevel2", Bevel2);
    published.Field("Bevel3", Bevel3);
    published.Field("lblPos", lblPos);
    published.Field("lblModified", lblModified);
    published.Field("lblStatus", lblStatus);
    published.Field("OvcController1", OvcController1);
    published.Field("SpellDlg1", SpellDlg1);
    published.Field("pnlEditor", pnlEditor);
    published.Field("Editor1", Editor1);
    published.Handler("FormCreate", this, &TIDESpeller::FormCreate);
    published.Handler("FormShow", this, &TIDESpeller::FormShow);
    published.Handler("FormResize", this, &TIDESpeller::FormResize);
    published.Handler("FormClose", this, &TIDESpeller::FormClose);
    published.Handler("Editor1TopLineChanged", this, &TIDESpeller::Editor1TopLineChanged);
}
