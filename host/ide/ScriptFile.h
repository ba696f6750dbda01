#pragma once
// The script of a headless run (`tyrsel --headless --script FILE`): one step a line, in the
// scripted user's own vocabulary, and standing rules for the spelling questions.
//
//   # a comment                      blank lines and lines starting with '#' are skipped
//   click FORM CONTROL               a control by its form (name, class or caption) and name
//   click CAPTION                    the control with that caption, on the active form first
//   double-click FORM CONTROL [ITEM]
//   type TEXT                        into the focused control, key by key
//   press KEY                        Enter, Esc, Tab, F1, Alt+S, Ctrl+Shift+Home, a, ...
//   select FORM CONTROL ITEM         a list item: a number is an index from 0, a quoted
//                                    text the item itself
//   answer CAPTION                   the button of the message box showing
//   close FORM                       the window's close box
//   when asked WORD: STEP            the step waits for the spelling question about WORD
//   when showing FORM: STEP          the step waits until the form shows
//   every question: skip|replace|add every spelling question is answered so (replace takes
//                                    the first suggestion; add also says yes to the add
//                                    question)
//   cancel at question N             the Nth spelling question is answered with Close
//
// Words are separated by blanks; a word with blanks or a quote is written in single quotes,
// a quote inside doubled ('don''t').

#include "platform/Exceptions.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

class TScriptedUser;

// "FILE:LINE: what is wrong".
class EScriptError : public EParserError {
public:
    using EParserError::EParserError;
};

enum class TQuestionAnswer { None, Skip, Replace, Add };

struct TSpellingRules {
    TQuestionAnswer Every = TQuestionAnswer::None;
    // 0 for none.
    int CancelAt = 0;
};

struct TStepCondition {
    enum TKind { None, Asked, Showing };
    TKind Kind = None;
    std::string Argument; // the word, or the form
};

struct TScriptStep {
    int Line = 0;
    std::string Text; // the line as written, for messages
    TStepCondition Condition;
    // Adds the step's action to the user (the condition is the runner's to set first).
    std::function<void(TScriptedUser& user)> AddTo;
};

struct TScript {
    std::vector<TScriptStep> Steps;
    TSpellingRules Rules;
};

TScript ParseScript(std::string_view text, std::string_view fileName);
// The file in UTF-8 or code page 1252. Raises EFOpenError when the file cannot be read,
// EScriptError for a wrong line.
TScript ReadScript(std::string_view fileName);
