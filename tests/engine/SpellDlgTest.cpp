// The component itself: construction in two steps, its properties and their setters, form
// resources both ways, the process's one dictionary manager, the auto-correct file and the word
// count.

#include "SpellCheckFixture.h"

#include "dialogs/LanguageTables.h"
#include "dialogs/MSSpellDlg.h"
#include "dialogs/NewListBox.h"
#include "dialogs/W96SpellDlg.h"
#include "dialogs/WPSpellDlg.h"
#include "engine/WordForm.h"
#include "platform/CharCase.h"
#include "platform/CodePages.h"
#include "platform/controls/Buttons.h"
#include "platform/controls/Label.h"
#include "platform/controls/Panels.h"
#include "platform/dfm/TextForm.h"
#include "platform/resources/ClassRegistry.h"
#include "platform/resources/FormLoader.h"

#include <filesystem>

using namespace spellchecktest;

namespace {

// A descendant that notes every look it is asked to make, and lets the tests reach the
// component's inner operations and lists.
class TNotingSpellDlg : public TSpellDlg {
public:
    using TSpellDlg::TSpellDlg;
    // The form text names the component's class as TNotingSpellDlg, and the same name is
    // registered in the fixture's constructor. The three have to agree, or a form written from
    // this component could not be read back.
    std::string_view ClassName() const override { return "TNotingSpellDlg"; }
    // Notes the look before passing it on, so LooksAsked keeps the calls in their order, including
    // those at design time, where no dialog is made.
    void SetDialogType(TDialogTypes value) override {
        LooksAsked.push_back(value);
        TSpellDlg::SetDialogType(value);
    }
    std::vector<TDialogTypes> LooksAsked;

    using TSpellDlg::LoadDictionaries;
    using TSpellDlg::LookupWord;
    // Joins the two parallel lists by index: entry i of the "from" list belongs to entry i of the
    // "to" list, so both must have the same length. Call it on a component that has its lists,
    // because they are dereferenced without a check; at design time there are none.
    std::vector<std::pair<std::string, std::string>> Pairs() const {
        std::vector<std::pair<std::string, std::string>> pairs;
        pairs.reserve(static_cast<std::size_t>(FChangeFromList->Count()));
        for (int i = 0; i < FChangeFromList->Count(); ++i)
            pairs.emplace_back((*FChangeFromList)[i], (*FChangeToList)[i]);
        return pairs;
    }
    // True when all three lists exist; one missing list is enough for false.
    bool HasLists() const { return FSkipAllList && FChangeFromList && FChangeToList; }
};

// A form resource with the component on it (the memo's font is the form's).
const std::string FormWithComponent = R"(object TestForm: TForm
  Left = 0
  Top = 0
  Width = 400
  Height = 300
  Caption = 'Test'
  object Memo1: TMemo
    Left = 8
    Top = 8
    Width = 200
    Height = 100
    TabOrder = 0
  end
  object SpellDlg1: TNotingSpellDlg
    AccentIcons = [acSpanish]
    AutoCorrectList = 'AUTO.TXT'
    AutoShift = True
    DialogStyle = dtMSWord
    DictionaryPath = 'C:\DICT'
    Font.Height = -13
    Font.Name = 'Arial'
    Font.Style = []
    HelpContext = 200
    Suggestions = 7
    ShowGlyphs = False
    UserDictionary = 'MINE.DIC'
    Left = 240
    Top = 16
  end
end
)";

// What that component writes back: every published property, in order.
const std::string ComponentWrittenBack = R"(  object SpellDlg1: TNotingSpellDlg
    AccentIcons = [acSpanish]
    AutoCorrectList = 'AUTO.TXT'
    AutoShift = True
    AutoSuggest = True
    ConfirmAdd = True
    DialogStyle = dtMSWord
    DictionaryName = ''
    DictionaryPath = 'C:\DICT'
    DictionaryType = lgEnglish
    ExclusionList = ''
    Font.Color = clWindowText
    Font.Height = -13
    Font.Name = 'Arial'
    Font.Style = []
    ForceModal = False
    HelpContext = 200
    LabelLanguage = lgEnglish
    Suggestions = 7
    ShowGlyphs = False
    SupportHTML = False
    UserDictionary = 'MINE.DIC'
    Left = 240
    Top = 16
  end
)";

// Text as the form writer ends its lines.
std::string WithCrLf(std::string_view text) {
    // Puts a carriage return before each line feed, so "a\nb" becomes "a\r\nb". The input must
    // have bare line feeds, as the raw strings here do; a text that already had CR LF would get a
    // second carriage return.
    std::string result;
    for (char c : text)
        result += c == '\n' ? std::string("\r\n") : std::string(1, c);
    return result;
}

// The form's text with the component's object as the component writes it.
std::string WrittenBack(const std::string& formText, const TSpellDlg& speller) {
    // Parses the text into a tree and exchanges the child of the speller's name for the object the
    // live component writes. The memo and the form's own properties thus come from the text, and a
    // difference in the result comes from the component. Just the root's direct children are
    // searched, so a component nested deeper would be left as it was read.
    std::unique_ptr<FormObject> root = ReadTextForm(formText);
    for (auto& child : root->Children)
        if (SameText(child->Name, speller.Name()))
            child = speller.WriteObject();
    return WriteTextForm(*root);
}

// The component read from the text it wrote writes the same again.
void ExpectReadBackAlike(const std::string& writtenText, const TSpellDlg& speller) {
    // Loads the text into a second form and compares the object trees of both components, not
    // their pointers. The class must be registered first. A failed ASSERT here leaves this helper
    // but not the test that called it.
    TForm again(nullptr);
    LoadFormFromText(again, "written back", writtenText);
    auto* reread = dynamic_cast<TSpellDlg*>(again.FindComponent(speller.Name()));
    ASSERT_NE(reread, nullptr);
    EXPECT_EQ(*reread->WriteObject(), *speller.WriteObject());
}

class SpellDlgTest : public SpellCheckTest {
protected:
    // Runs before each test body, so that the loader can make a TNotingSpellDlg when it meets that
    // class name in a form text.
    SpellDlgTest() { RegisterClass<TNotingSpellDlg>("TNotingSpellDlg"); }
};

} // namespace

TEST_F(SpellDlgTest, AFreshComponentHasItsDefaultsAndAWordPerfectLook) {
    // With no owner to delete it, the component is held by the unique_ptr.
    std::unique_ptr<TSpellDlg> speller(CreateComponent<TSpellDlg>(nullptr));
    speller->SetName("SpellDlg1");
    EXPECT_NE(dynamic_cast<TWPSpellDlg*>(speller->Dialog()), nullptr);
    EXPECT_EQ(speller->Dialog()->Owner(), speller.get()) << "without an owner, its own";
    EXPECT_EQ(speller->Dialog()->MaxSuggestions, 10);
    // Size 8 and the Font.Height of -11 below are the same font size: at 96 dots per inch, 8 * 96
    // / 72 is 10.67, rounded to 11, and the minus sign marks a character height.
    EXPECT_EQ(speller->Font().Size(), 8);
    const std::string defaults = R"(object SpellDlg1: TSpellDlg
  AccentIcons = []
  AutoCorrectList = ''
  AutoShift = False
  AutoSuggest = True
  ConfirmAdd = True
  DialogStyle = dtWordPerfect
  DictionaryName = ''
  DictionaryPath = 'APPLICATIONPATH'
  DictionaryType = lgEnglish
  ExclusionList = ''
  Font.Color = clWindowText
  Font.Height = -11
  Font.Name = 'MS Sans Serif'
  Font.Style = [fsBold]
  ForceModal = False
  HelpContext = 0
  LabelLanguage = lgEnglish
  Suggestions = 10
  ShowGlyphs = True
  SupportHTML = False
  UserDictionary = 'CUSTOM.DIC'
  Left = 0
  Top = 0
end
)";
    // Compares the whole text, so a property added, dropped or moved fails here. SuggestionRanking
    // is absent because it stands at its default.
    EXPECT_EQ(WriteTextForm(*speller->WriteObject()), WithCrLf(defaults));
    EXPECT_TRUE(speller->FShowEndMessage);
}

TEST_F(SpellDlgTest, TheSecondConstructionStepReachesADescendantsOverride) {
    // While a C++ base constructor runs, a virtual call does not reach the descendant's override.
    // The noted dtWordPerfect therefore shows that the first look is asked for after the
    // constructors have finished, in the second step made by CreateComponent.
    auto* made = CreateComponent<TNotingSpellDlg>(Form.get());
    EXPECT_EQ(made->LooksAsked, std::vector<TDialogTypes>{dtWordPerfect});
    EXPECT_TRUE(made->HasLists());

    TForm form(nullptr);
    LoadFormFromText(form, "test", FormWithComponent);
    auto* read = dynamic_cast<TNotingSpellDlg*>(form.FindComponent("SpellDlg1"));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->LooksAsked, (std::vector<TDialogTypes>{dtWordPerfect, dtMSWord}))
        << "once by the construction, once by the resource's DialogStyle";

    // At design time it only stores the style: no dialog, no lists.
    TForm designed(nullptr);
    // Must come before CreateComponent, whose second step already depends on the design state of
    // the owner: set afterwards, the dialog and the lists would exist by then.
    designed.SetDesigning(true);
    auto* design = CreateComponent<TNotingSpellDlg>(&designed);
    EXPECT_EQ(design->Dialog(), nullptr);
    EXPECT_FALSE(design->HasLists());
    design->SetDialogType(dtWordPro96);
    EXPECT_EQ(design->DialogStyle(), dtWordPro96);
    EXPECT_EQ(design->Dialog(), nullptr);
}

TEST_F(SpellDlgTest, OnAFormResourceItIsConfiguredAndWritesEveryPropertyBack) {
    TForm form(nullptr);
    LoadFormFromText(form, "test", FormWithComponent);
    auto* speller = dynamic_cast<TSpellDlg*>(form.FindComponent("SpellDlg1"));
    ASSERT_NE(speller, nullptr);
    // The construction made a WordPerfect dialog first; the resource's DialogStyle then replaced
    // it with this one.
    auto* dialog = dynamic_cast<TMSSpellDlg*>(speller->Dialog());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->Owner(), &form) << "the dialog belongs to the component's owner";
    EXPECT_TRUE(dialog->pnlIcons->Visible()) << "the accent buttons show";
    EXPECT_EQ(dialog->MaxSuggestions, 7);
    // In the resource HelpContext stands after DialogStyle, so it is set on the dialog that
    // DialogStyle made. A dialog made later starts again at 0, as the test of a new look shows.
    EXPECT_EQ(dialog->HelpContext, 200);
    EXPECT_TRUE(speller->AutoShift);
    EXPECT_EQ(speller->DictionaryPath, "C:\\DICT");

    const std::string text = WrittenBack(FormWithComponent, *speller);
    // Searched for as one block, because the text around it holds the form and its memo. The block
    // also has the properties the resource left out, such as AutoSuggest, at their defaults.
    EXPECT_NE(text.find(WithCrLf(ComponentWrittenBack)), std::string::npos) << text;
    ExpectReadBackAlike(text, *speller);
}

TEST_F(SpellDlgTest, TheRankingIsWrittenOnlyWhenItIsNotTheDefault) {
    // A form from before the property: the fixed ranking, and the form written back as it was
    // (the test above compares the whole text).
    TForm old(nullptr);
    LoadFormFromText(old, "old", FormWithComponent);
    auto* speller = dynamic_cast<TSpellDlg*>(old.FindComponent("SpellDlg1"));
    ASSERT_NE(speller, nullptr);
    EXPECT_EQ(speller->SuggestionRanking(), srFixed);
    EXPECT_EQ(speller->Dialog()->SuggestionRanking, srFixed);

    // The other value, read from a form, reaches the dialog and is written after the others.
    std::string text = FormWithComponent;
    const std::string user = "    UserDictionary = 'MINE.DIC'\n";
    // The position is that of the UserDictionary line plus its length, which is the start of the
    // next line, so the new property lands between UserDictionary and Left, where the writer puts
    // it too.
    text.insert(text.find(user) + user.size(), "    SuggestionRanking = srNearMisses\n");
    TForm form(nullptr);
    LoadFormFromText(form, "new", text);
    speller = dynamic_cast<TSpellDlg*>(form.FindComponent("SpellDlg1"));
    ASSERT_NE(speller, nullptr);
    EXPECT_EQ(speller->SuggestionRanking(), srNearMisses);
    EXPECT_EQ(speller->Dialog()->SuggestionRanking, srNearMisses);
    const std::string written = WrittenBack(text, *speller);
    EXPECT_NE(written.find(WithCrLf("    UserDictionary = 'MINE.DIC'\n"
                                    "    SuggestionRanking = srNearMisses\n"
                                    "    Left = 240\n")),
              std::string::npos)
        << written;

    speller->SetSuggestionRanking(srFixed);
    EXPECT_EQ(speller->Dialog()->SuggestionRanking, srFixed) << "the setter reaches the dialog";
    // The two input texts differ in the SuggestionRanking line, but WrittenBack replaces the
    // component's whole object, so that line cannot survive from the input. Equal results mean
    // that the component itself left it out.
    EXPECT_EQ(WrittenBack(text, *speller), WrittenBack(FormWithComponent, *speller))
        << "back at the default, the property is left out";
}

TEST_F(SpellDlgTest, ABadPropertyValueInAResourceNamesItsLine) {
    std::string text = FormWithComponent;
    // The 8 is the length of "dtMSWord"; the rest of the line stays as it is.
    text.replace(text.find("dtMSWord"), 8, "dtNoSuchLook");
    TForm form(nullptr);
    try {
        LoadFormFromText(form, "bad.txt", text);
        FAIL() << "an unknown look was taken";
    } catch (const EResourceError& error) {
        EXPECT_NE(error.Message().find("bad.txt:18:"), std::string::npos) << error.Message();
        EXPECT_NE(error.Message().find("dtNoSuchLook"), std::string::npos) << error.Message();
    }
}

TEST_F(SpellDlgTest, SuggestionsRefusesZeroAndReachesTheDialog) {
    // Zero is not refused outright: it is replaced by 1, both in the component and in its dialog,
    // and the user is told in a message.
    Speller->SetSuggestions(0);
    EXPECT_EQ(Speller->Suggestions(), 1);
    EXPECT_EQ(Speller->Dialog()->MaxSuggestions, 1);
    ASSERT_EQ(BoxTexts(), std::vector<std::string>{"Invlid number of suggestions."});
    EXPECT_EQ(MessageBoxLog()[0].Request.Type, mtInformation);
    Speller->SetSuggestions(255);
    EXPECT_EQ(Speller->Suggestions(), 255);
    EXPECT_EQ(Speller->Dialog()->MaxSuggestions, 255);
    // Still the one box from the zero above, so 255 was taken without a message.
    EXPECT_EQ(MessageBoxLog().size(), 1u);
}

TEST_F(SpellDlgTest, ANewLookGetsFontAccentsCountAndRankingButNotHelpOrLanguage) {
    TFont font;
    font.SetName("Courier New");
    Speller->SetFont(font);
    Speller->SetAccentIcons({acSpanish});
    Speller->SetSuggestions(5);
    Speller->SetSuggestionRanking(srNearMisses);
    Speller->SetHelpContext(100);
    EXPECT_EQ(Speller->Dialog()->HelpContext, 100) << "the setter reaches the dialog there is";
    // Taken while the old dialog exists. It can still be asked after the dialog is gone, whereas a
    // plain pointer to the dialog would then dangle.
    const TComponent::TLife old = Speller->Dialog()->Life();
    const int oldCount = Form->ComponentCount();

    Speller->SetDialogType(dtMSWord);
    auto* dialog = dynamic_cast<TMSSpellDlg*>(Speller->Dialog());
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(old.Alive()) << "the old dialog is released";
    // One dialog left the form and one joined it, so the count is unchanged; a higher one would
    // mean that the old dialog was still owned by the form.
    EXPECT_EQ(Form->ComponentCount(), oldCount);
    EXPECT_EQ(dialog->Font().Name(), "Courier New");
    EXPECT_EQ(dialog->lstSuggest->Top(), 80) << "laid out for the accent buttons";
    EXPECT_EQ(dialog->MaxSuggestions, 5);
    EXPECT_EQ(dialog->SuggestionRanking, srNearMisses);
    // The component still holds 100 while its new dialog has 0, so the two values can differ after
    // a change of look.
    EXPECT_EQ(dialog->HelpContext, 0) << "a new dialog keeps its own help topic";
    EXPECT_EQ(Speller->HelpContext(), 100);
    // English is the language the component has already, yet the call is not idle: it applies the
    // language's captions to the new dialog, which the change of look did not do.
    Speller->SetLabelLanguage(lgEnglish);
    EXPECT_EQ(dialog->LabelLanguage(), lgEnglish);
    EXPECT_EQ(dialog->btnReplace->Caption(), "&Change") << "the table's captions applied";
}

TEST_F(SpellDlgTest, DictionaryNamesAreResolvedAndWrittenBack) {
    // The component's library lies beside the programs, and ENGLISH.DCT with it.
    const std::string module = std::filesystem::canonical(MORVANEL_BIN_DIR).string();
    // Path and Name are what the test sets, the Resolved pair is what the properties hold after
    // InitDictionaries, and Opens tells whether a manager exists then or an error box was shown
    // instead.
    struct TCase {
        std::string Path;
        std::string Name;
        std::string ResolvedPath;
        std::string ResolvedName;
        bool Opens;
    };
    // In turn: the keyword in any case with an empty name, which becomes ENGLISH.DCT; a name that
    // is not beside the programs, resolved although opening fails; a plain folder, put in capitals
    // and given a backslash, so "/tmp/a" becomes "/TMP/A\"; and a folder that ends in a backslash
    // already, which gets no second one. The name keeps its case, as "test.dct" shows.
    const TCase cases[] = {
        {"applicationpath", "", UpperCase(module) + "\\", "ENGLISH.DCT", true},
        {"ApplicationPath", "TEST.DCT", UpperCase(module) + "\\", "TEST.DCT", false},
        {Folder.Path(), "TEST.DCT", UpperCase(Folder.Path()) + "\\", "TEST.DCT", true},
        {Folder.Path() + "\\", "test.dct", UpperCase(Folder.Path()) + "\\", "test.dct", true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Path + " " + c.Name);
        // InitDictionaries overwrites both properties with the resolved values, so each case sets
        // them anew.
        Speller->DictionaryPath = c.Path;
        Speller->DictionaryName = c.Name;
        ClearMessageBoxLog();
        EXPECT_EQ(Speller->InitDictionaries(), c.Opens);
        EXPECT_EQ(Speller->DictionaryPath, c.ResolvedPath);
        EXPECT_EQ(Speller->DictionaryName, c.ResolvedName);
        EXPECT_EQ(bool(DictionaryManager), c.Opens);
        const std::vector<std::string> boxes = {"Error opening dictionary " + c.ResolvedPath +
                                                c.ResolvedName};
        EXPECT_EQ(BoxTexts(), c.Opens ? std::vector<std::string>{} : boxes);
        // Releases the manager so that the next case opens its own dictionary instead of finding
        // this one. It is also called after a failed opening, when there is no manager.
        Speller->CloseDictionaries();
        EXPECT_FALSE(DictionaryManager);
    }
}

TEST_F(SpellDlgTest, AFormStoringEnglishReadsAsBeforeAndOneStoringGermanAndItsAccentsRoundTrips) {
    // lgEnglish keeps the value it had when it was the only language.
    EXPECT_EQ(static_cast<int>(lgEnglish), 0);
    const std::string language = "    HelpContext = 200\n";
    for (const char* stored : {"lgEnglish", "lgGerman"}) {
        SCOPED_TRACE(stored);
        const bool german = std::string(stored) == "lgGerman";
        // German forms also keep accent groups that came after the first one.
        const std::string accents = german ? "[acGerman, acSwedish]" : "[acSpanish]";
        std::string text = FormWithComponent;
        // The 11 is the length of "[acSpanish]", brackets included.
        text.replace(text.find("[acSpanish]"), 11, accents);
        // DictionaryType is put before DialogStyle here, while the writer puts it after
        // DictionaryPath. The component thus takes it in another order than its own and writes it
        // back in its own.
        text.insert(text.find("    DialogStyle"),
                    std::string("    DictionaryType = ") + stored + "\n");
        text.insert(text.find(language) + language.size(),
                    std::string("    LabelLanguage = ") + stored + "\n");
        TForm form(nullptr);
        LoadFormFromText(form, "languages", text);
        auto* speller = dynamic_cast<TSpellDlg*>(form.FindComponent("SpellDlg1"));
        ASSERT_NE(speller, nullptr);
        const TLanguages expected = german ? lgGerman : lgEnglish;
        EXPECT_EQ(speller->AccentIcons(),
                  (german ? TAccentSet{acGerman, acSwedish} : TAccentSet{acSpanish}));
        EXPECT_EQ(speller->DictionaryType, expected);
        EXPECT_EQ(speller->LabelLanguage(), expected);
        EXPECT_EQ(speller->Dialog()->LabelLanguage(), expected);
        EXPECT_EQ(speller->Dialog()->Caption(),
                  expected == lgEnglish ? std::string("Spelling") : CaptionTexts[lgGerman]);

        std::string written = WithCrLf(ComponentWrittenBack);
        written.replace(written.find("[acSpanish]"), 11, accents);
        // The 9 is the length of "lgEnglish", the value in the expected text, and not of the one
        // put in: "lgGerman" has 8 characters. For English the value is replaced by itself.
        for (const char* property : {"DictionaryType = ", "LabelLanguage = "})
            written.replace(written.find(property) + std::string_view(property).size(), 9, stored);
        const std::string back = WrittenBack(text, *speller);
        EXPECT_NE(back.find(written), std::string::npos) << back;
        ExpectReadBackAlike(back, *speller);
    }
}

TEST_F(SpellDlgTest, InAnotherLanguageTheComponentSpeaksItAndOpensItsDictionary) {
    // Set before the refused 0 below, whose message is then in German. The labels' language and
    // the dictionary's are separate: here the messages are German and the dictionary is French.
    Speller->SetLabelLanguage(lgGerman);
    Speller->SetSuggestions(0);
    Speller->DictionaryType = lgFrench;
    Speller->DictionaryPath = Folder.Path();
    // An empty name lets InitDictionaries choose the file by DictionaryType, which gives
    // FRENCH.DCT.
    Speller->DictionaryName = "";
    Speller->AutoCorrectList = "FEHLT.TXT";
    EXPECT_FALSE(Speller->InitDictionaries()) << "there is no FRENCH.DCT";
    EXPECT_EQ(Speller->DictionaryName, "FRENCH.DCT");
    // The texts are in the Windows code page, where octal 374 is ü, 344 is ä, 326 is Ö and 366 is
    // ö. There is no box about FEHLT.TXT yet: with the dictionary not opened, the missing
    // auto-correct file is not reported.
    EXPECT_EQ(BoxTexts(),
              (std::vector<std::string>{"Ung\374ltige Anzahl Vorschl\344ge.",
                                        "Fehler beim \326ffnen des W\366rterbuchs " +
                                            UpperCase(Folder.Path()) + "\\FRENCH.DCT"}));
    ClearMessageBoxLog();
    // The failed call left FRENCH.DCT in the property, so the name has to be set again. This time
    // the dictionary opens, and the missing auto-correct file brings a message but no failure.
    Speller->DictionaryName = "TEST.DCT";
    EXPECT_TRUE(Speller->InitDictionaries());
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"Datei FEHLT.TXT nicht gefunden."});
    ClearMessageBoxLog();
    EXPECT_EQ(Speller->SpellCheck(nullptr), 0);
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"Fehler: Unbekanntes Steuerelement."});
}

TEST_F(SpellDlgTest, EveryComponentSharesTheOneManagerAndAnyOfThemReleasesIt) {
    auto* second = CreateComponent<TNotingSpellDlg>(Form.get());
    Configure(*second);
    ASSERT_TRUE(Speller->InitDictionaries());
    // Kept for comparing addresses alone; the manager is still owned by DictionaryManager, and
    // this pointer dangles once the second component is deleted.
    TDictionary* manager = DictionaryManager.get();
    EXPECT_TRUE(second->LookupWord("cat"));
    EXPECT_EQ(DictionaryManager.get(), manager) << "the second component reuses it";
    ASSERT_TRUE(second->LoadDictionaries());
    EXPECT_EQ(DictionaryManager.get(), manager);
    // The form owns this component too; deleting it early takes it off the form's list, so the
    // form does not delete it again.
    delete second;
    EXPECT_FALSE(DictionaryManager) << "the destruction of any component releases it";
}

TEST_F(SpellDlgTest, AnExclusionListIsReloadedAtOnceWhenTheManagerExists) {
    TempFolder::WriteFile(Folder / "EXCLUDE.TXT", "cat\r\n");
    auto* speller = CreateComponent<TNotingSpellDlg>(Form.get());
    Configure(*speller);
    // This first look-up makes the manager exist. Without it the list would be set before there
    // was anything to reload, and the case the test is about would not occur.
    EXPECT_TRUE(speller->LookupWord("cat"));
    speller->SetExclusionList("EXCLUDE.TXT");
    EXPECT_FALSE(speller->LookupWord("cat"));
    // The reload took out the listed word and kept the rest of the dictionary.
    EXPECT_TRUE(speller->LookupWord("dog"));
}

TEST_F(SpellDlgTest, TheAutoCorrectFileGivesItsPairsOnce) {
    // A line needs text on both sides of its first "=": "=x", "y=" and "plain" give no pair, and
    // "a=b=c" gives "a" and "b=c". The last line ends in a bare line feed and counts too. The
    // literal is broken after \xEF because the "f" that follows is a hex digit and would be read
    // as part of the escape.
    TempFolder::WriteFile(Folder / "AUTO.TXT", "teh=the\r\n=x\r\ny=\r\nplain\r\na=b=c\r\n"
                                               "na\xEF"
                                               "f=na\xEFve\n");
    auto* speller = CreateComponent<TNotingSpellDlg>(Form.get());
    Configure(*speller);
    speller->AutoCorrectList = "AUTO.TXT"; // not in the current folder: found in DictionaryPath
    ASSERT_TRUE(speller->LoadDictionaries());
    // The two sides are kept in different code pages: the word to change is converted to OEM,
    // while its replacement stays in ANSI as in the file.
    const std::vector<std::pair<std::string, std::string>> pairs = {{"teh", "the"},
                                                                    {"a", "b=c"},
                                                                    {AnsiToOem("na\xEF"
                                                                               "f"),
                                                                     "na\xEFve"}};
    EXPECT_EQ(speller->Pairs(), pairs);
    ASSERT_TRUE(speller->LoadDictionaries());
    EXPECT_EQ(speller->Pairs(), pairs) << "a later load adds nothing";
    EXPECT_TRUE(BoxTexts().empty());

    // The pairs are loaded already, but the file is still looked for at the next load, and its
    // absence is reported.
    speller->AutoCorrectList = "MISSING.TXT";
    EXPECT_TRUE(speller->LoadDictionaries()) << "the dictionaries still open";
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"MISSING.TXT file not found."});
    EXPECT_EQ(MessageBoxLog()[0].Request.Type, mtError);
}

TEST_F(SpellDlgTest, WordCountCountsAnEditAndLeavesOtherControlsAlone) {
    Memo->SetText("The cat and the dog");
    // Neither count can be -1, so a variable that still holds it was not written to.
    std::int32_t words = -1, unique = -1;
    Speller->WordCount(Memo, words, unique);
    EXPECT_EQ(words, 5);
    // One fewer than the words, because "The" and "the" count as the same word.
    EXPECT_EQ(unique, 4);
    ASSERT_NE(WordForm, nullptr);
    // WordCount has returned and its window is still open, so it does not wait for the user; the
    // test closes it itself.
    EXPECT_TRUE(WordForm->Visible());
    WordForm->Close();

    // A label is no edit control: the call returns with both variables untouched, so a caller has
    // to give them their values beforehand.
    TLabel label(nullptr);
    words = unique = -1;
    Speller->WordCount(&label, words, unique);
    EXPECT_EQ(words, -1);
    EXPECT_EQ(unique, -1);
}
