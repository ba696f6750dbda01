#pragma once
// A spelling question: a spelling dialog (dialogs/AbsSpellDialog.h) that waits for the user's
// answer about a word. The check loop waits at the program's idle point with the dialog
// visible, usable (no box in front of it) and no action code stored yet; while known words
// scroll by, and while it carries out an answer, it never waits, so a question is asked only
// where the program waits for the user.

#include <string>

class TAbsSpellDialog;
class TCustomForm;

// The visible, enabled spelling dialog without an action code, front first; null when there is
// none. Whether it is a question depends on where the program is: see above.
TAbsSpellDialog* WaitingSpellDialog();

// The word the dialog shows as not found (the looks show it in an edit, edtCurWord, or a
// label, lblNotFound); empty for a look that shows it only in the text.
std::string ShownWord(const TAbsSpellDialog& dialog);

// The active form when it is a message box, else null.
TCustomForm* ShowingMessageBox();
// Whether the form shows a text, in a label, that contains `text`.
bool ShowsText(const TCustomForm& form, const std::string& text);
// Whether the form has a visible button with that caption (without its '&').
bool HasButton(const TCustomForm& form, const std::string& caption);
