#include "host/ide/ScriptRunner.h"

#include "dialogs/AbsSpellDialog.h"
#include "host/ide/SpellingQuestion.h"
#include "platform/CharCase.h"
#include "platform/CodePages.h"
#include "platform/MessageBoxes.h"
#include "platform/app/Screen.h"
#include "platform/app/ScriptedUser.h"
#include "platform/controls/Edit.h"
#include "platform/controls/ListBox.h"
#include "platform/dialogs/MessageForm.h"

#include "dialogs/NewListBox.h"

#include <cstdio>
#include <deque>
#include <limits>

namespace {

// Thrown at an idle point with no step left: the script has come to its end.
struct TScriptEnd {};

bool FormShowing(const std::string& name) {
    for (TCustomForm* form : Screen->VisibleForms())
        if (SameText(form->Name(), name) || SameText(form->ClassName(), name) ||
            SameText(StripHotkey(form->Caption()), name))
            return true;
    return false;
}

// A text in double quotes, as UTF-8, with control characters escaped.
std::string Quoted(const std::string& text) {
    std::string quoted = "\"";
    for (char c : AnsiToUtf8(text)) {
        if (c == '\r')
            quoted += "\\r";
        else if (c == '\n')
            quoted += "\\n";
        else if (c == '\t')
            quoted += "\\t";
        else if (c == '"' || c == '\\')
            quoted += std::string("\\") + c;
        else if (static_cast<unsigned char>(c) < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", static_cast<unsigned char>(c));
            quoted += escaped;
        } else
            quoted += c;
    }
    return quoted + "\"";
}

std::string DescribeBox(const TMessageBoxRecord& record) {
    const TMessageBoxRequest& request = record.Request;
    std::string line = "box " + TMessageForm::TypeCaption(request.Type);
    if (!request.Caption.empty())
        line += " " + Quoted(request.Caption);
    line += " " + Quoted(request.Text) + " [";
    std::string answer = "(none)";
    for (size_t i = 0; i < request.Buttons.size(); ++i) {
        std::string caption = StripHotkey(TMessageForm::ButtonCaption(request.Buttons[i]));
        line += (i ? ", " : "") + caption;
        if (ModalResultOf(request.Buttons[i]) == record.Answer)
            answer = caption;
    }
    return line + "] -> " + answer;
}

} // namespace

class TScriptRunner::TDriver : public TDisplayDriver {
public:
    explicit TDriver(TScript script) : FScript(std::move(script)) {
        for (const TScriptStep& step : FScript.Steps) {
            std::function<bool()> condition = ConditionOf(step.Condition);
            if (condition)
                FUser.When(step.Text, condition);
            step.AddTo(FUser);
            FPending.push_back({&step, condition});
        }
        // The rules answer questions at idle points the user's driver never sees, so this
        // driver keeps the guard against a program that never waits.
        FUser.Driver().BusyLimit = std::numeric_limits<long>::max();
        FPrevious = SetDisplayDriver(this);
    }
    ~TDriver() override { SetDisplayDriver(FPrevious); }

    TPoint ScreenSize() const override { return FScreenSize; }
    void MessagePass() override {
        TAtIdle notIdle(FAtIdle, false);
        if (++FBusyPasses > BusyLimit)
            FUser.Driver().Fail("the program passed " + std::to_string(BusyLimit) +
                                " message passes without waiting for the user");
        NoteQuestionEnd();
        Account([&] { FUser.Driver().MessagePass(); }, false);
    }
    void Idle() override;
    void ShowHelp(const THelpTopic& topic) override {
        FUser.Driver().ShowHelp(topic);
        Note("help " + topic.FileName + " " + std::to_string(topic.Number) + " " +
             Quoted(topic.Title));
    }

    TScriptOutcome Run(const std::function<void()>& program);
    std::string Log() const;

private:
    // Whether the program waits at its idle point right now: true within Idle, false again
    // within any message pass that a step's action (or the program's response to it) makes.
    class TAtIdle {
    public:
        TAtIdle(bool& flag, bool value) : FFlag(flag), FSaved(flag) { flag = value; }
        ~TAtIdle() { FFlag = FSaved; }
        TAtIdle(const TAtIdle&) = delete;
        TAtIdle& operator=(const TAtIdle&) = delete;

    private:
        bool& FFlag;
        bool FSaved;
    };

    struct TPendingStep {
        const TScriptStep* Step;
        std::function<bool()> Condition; // empty for a plain step
    };
    struct TEvent {
        size_t BoxesBefore; // the boxes logged before it
        std::string Line;
    };

    std::function<bool()> ConditionOf(const TStepCondition& condition) {
        switch (condition.Kind) {
        case TStepCondition::Asked:
            return [this, word = condition.Argument] {
                TAbsSpellDialog* dialog = FAtIdle ? WaitingSpellDialog() : nullptr;
                return dialog && ShownWord(*dialog) == word;
            };
        case TStepCondition::Showing:
            return [form = condition.Argument] { return FormShowing(form); };
        case TStepCondition::None:
            break;
        }
        return nullptr;
    }

    static std::string StepName(const TScriptStep& step) {
        return "line " + std::to_string(step.Line) + " '" + step.Text + "'";
    }

    // Runs a pass of the user's driver and keeps track of the steps it started. A failure is
    // given the script line of the step that failed, or with `blameHead` of the step that
    // could not start.
    template <class TPass> void Account(TPass pass, bool blameHead) {
        const size_t before = FUser.StepsLeft();
        try {
            pass();
        } catch (const TScriptFailure& failure) {
            const TScriptStep* head = FPending.empty() ? nullptr : FPending.front().Step;
            DropStarted();
            // A step that failed inside another step's action (in a modal window it opened)
            // is named once, where it failed.
            if (FFailureNamed)
                throw;
            const TScriptStep* failed = FUser.StepsLeft() < before ? FLastStarted
                                        : blameHead                ? head
                                                                   : nullptr;
            if (!failed)
                throw;
            FFailureNamed = true;
            throw TScriptFailure{StepName(*failed) + ": " + failure.Message};
        }
        DropStarted();
    }
    void DropStarted() {
        while (FPending.size() > FUser.StepsLeft()) {
            FLastStarted = FPending.front().Step;
            FPending.pop_front();
        }
    }

    // A question starts at the first idle point where a dialog waits and ends as soon as the
    // dialog has an answer or is gone.
    void NoteQuestion(TAbsSpellDialog& dialog) {
        if (FInQuestion)
            return;
        FInQuestion = true;
        FAnsweredByRule = false;
        FQuestionDialog = &dialog;
        FQuestionLife = dialog.Life();
        FWord = ShownWord(dialog);
        FAddWord.clear();
        FReplacedWord = false;
        ++FQuestions;
    }
    void NoteQuestionEnd() {
        if (FInQuestion && (!FQuestionLife.Alive() || FQuestionDialog->ActionCode != actNone ||
                            !FQuestionDialog->Visible()))
            FInQuestion = false;
    }

    bool AnswerQuestion(TAbsSpellDialog& dialog);
    bool AnswerAddBox();
    // The query "Replace Word" that a replacement by the rule may raise, when it would move a
    // caption's accelerator to another letter: OK, which writes the replacement as it stands.
    bool AnswerReplaceQuery();
    // Runs every step given to the rules' user now, naming the rule when one fails.
    void RunRule(const std::string& rule);
    void Note(std::string line) { FEvents.push_back({MessageBoxLog().size(), std::move(line)}); }

    TScript FScript;
    TScriptedUser FUser;
    TScriptedUser FRules;
    TDisplayDriver* FPrevious = nullptr;
    TPoint FScreenSize{640, 480};
    std::deque<TPendingStep> FPending;
    const TScriptStep* FLastStarted = nullptr;
    bool FFailureNamed = false;
    bool FAtIdle = false;
    static constexpr long BusyLimit = 20'000'000;
    long FBusyPasses = 0;

    bool FInQuestion = false;
    bool FAnsweredByRule = false;
    TAbsSpellDialog* FQuestionDialog = nullptr;
    TComponent::TLife FQuestionLife;
    std::string FWord;
    // The word the add rule has just asked to add, whose add question it answers.
    std::string FAddWord;
    // The replace rule has just answered the question, so its Replace Word query is the rule's.
    bool FReplacedWord = false;
    int FQuestions = 0;

    std::vector<TEvent> FEvents;
};

void TScriptRunner::TDriver::Idle() {
    TAtIdle atIdle(FAtIdle, true);
    FBusyPasses = 0;

    NoteQuestionEnd();
    TAbsSpellDialog* dialog = WaitingSpellDialog();
    if (dialog)
        NoteQuestion(*dialog);
    if (!FPending.empty() && FPending.front().Condition && FPending.front().Condition()) {
        Account([&] { FUser.Driver().Idle(); }, true);
        return;
    }
    if (dialog && AnswerQuestion(*dialog))
        return;
    if (AnswerAddBox() || AnswerReplaceQuery())
        return;
    if (FUser.StepsLeft() == 0)
        throw TScriptEnd{};
    Account([&] { FUser.Driver().Idle(); }, true);
}

bool TScriptRunner::TDriver::AnswerQuestion(TAbsSpellDialog& dialog) {
    const bool cancel = FQuestions == FScript.Rules.CancelAt;
    const TQuestionAnswer answer = FScript.Rules.Every;
    if (!cancel && answer == TQuestionAnswer::None)
        return false;
    const std::string rule =
        cancel ? "cancel at question " + std::to_string(FQuestions) : "every question";
    const std::string question = "question " + std::to_string(FQuestions) + " " + Quoted(FWord);
    if (FAnsweredByRule) {
        FFailureNamed = true;
        FRules.Driver().Fail("rule " + rule + " (" + question +
                             "): the dialog still waits after the rule's answer");
    }
    FAnsweredByRule = true;
    const std::string form =
        dialog.Name().empty() ? std::string(dialog.ClassName()) : dialog.Name();
    if (cancel) {
        FRules.Click(form, "btnClose");
        Note(question + ": cancel");
    } else if (answer == TQuestionAnswer::Skip) {
        FRules.Click(form, "btnSkip");
        Note(question + ": skip");
    } else if (answer == TQuestionAnswer::Replace) {
        const TStrings& suggestions = dialog.lstSuggest->Items();
        if (suggestions.Count() == 0) {
            // Nothing to replace it with: the run goes on past the word.
            FRules.Click(form, "btnSkip");
            Note(question + ": skip, no suggestion");
        } else {
            FRules.Select(form, "lstSuggest", 0).Click(form, "btnReplace");
            FReplacedWord = true;
            Note(question + ": replace with " + Quoted(suggestions[0]));
        }
    } else {
        FRules.Click(form, "btnAdd");
        FAddWord = FWord;
        Note(question + ": add");
    }
    RunRule(rule + " (" + question + ")");
    return true;
}

bool TScriptRunner::TDriver::AnswerAddBox() {
    TCustomForm* box = ShowingMessageBox();
    if (FAddWord.empty() || !box || !ShowsText(*box, "\"" + FAddWord + "\""))
        return false;
    FAddWord.clear();
    FRules.Answer(HasButton(*box, "Yes") ? "Yes" : "OK");
    RunRule("every question: add");
    return true;
}

bool TScriptRunner::TDriver::AnswerReplaceQuery() {
    TCustomForm* query = Screen->ActiveForm();
    if (!FReplacedWord || !query || query->Name() != "InputQuery" ||
        query->Caption() != "Replace Word")
        return false;
    FReplacedWord = false;
    const auto* edit = dynamic_cast<const TCustomEdit*>(query->FindComponent("Edit"));
    Note("query \"Replace Word\" " + Quoted(edit ? edit->Text() : std::string()) + " -> OK");
    FRules.Click(query->Name(), "btnOK");
    RunRule("every question: replace");
    return true;
}

void TScriptRunner::TDriver::RunRule(const std::string& rule) {
    try {
        while (FRules.StepsLeft() > 0)
            FRules.Driver().Idle();
    } catch (const TScriptFailure& failure) {
        FFailureNamed = true;
        throw TScriptFailure{"rule " + rule + ": " + failure.Message};
    }
}

TScriptOutcome TScriptRunner::TDriver::Run(const std::function<void()>& program) {
    ClearMessageBoxLog();
    try {
        program();
    } catch (const TScriptEnd&) {
        return {true, ""};
    } catch (const TScriptFailure& failure) {
        return {false, failure.Message};
    }
    if (FUser.Driver().Failed())
        return {false, FUser.Failure()};
    if (!FPending.empty())
        return {false, "the program ended before " + StepName(*FPending.front().Step) + "; " +
                           DescribeScreen()};
    return {true, ""};
}

std::string TScriptRunner::TDriver::Log() const {
    const std::vector<TMessageBoxRecord>& boxes = MessageBoxLog();
    std::string log;
    size_t box = 0;
    for (const TEvent& event : FEvents) {
        for (; box < event.BoxesBefore && box < boxes.size(); ++box)
            log += DescribeBox(boxes[box]) + "\n";
        log += event.Line + "\n";
    }
    for (; box < boxes.size(); ++box)
        log += DescribeBox(boxes[box]) + "\n";
    return log;
}

TScriptRunner::TScriptRunner(TScript script)
    : FDriver(std::make_unique<TDriver>(std::move(script))) {}

TScriptRunner::~TScriptRunner() = default;

TScriptOutcome TScriptRunner::Run(const std::function<void()>& program) {
    return FDriver->Run(program);
}

std::string TScriptRunner::Log() const {
    return FDriver->Log();
}
