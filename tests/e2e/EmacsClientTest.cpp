// morvanel and tyrsel lsp as the spell checkers of a real editor, Emacs in batch mode.
//
// With its own ispell and flyspell packages, Emacs probes the version, starts morvanel with the
// options it passes to an ispell-compatible checker and marks the words it is told are wrong.
// Both packages must mark exactly the misspelled words of a small text, in the places where they
// stand (ispell-region stops with "misalignment" when an offset is wrong).
//
// With eglot (Debian's elpa-eglot), tyrsel lsp is the language server of a Pascal buffer: the
// misspelled comments are marked by flymake, and "Add to user dictionary", run as eglot runs a
// code action's command, takes the word's mark away. Eglot waits for the command's answer and
// passes over a notification that comes with it, so the server must publish first.
//
// The tests skip with a message when emacs or eglot is missing, except in CI, which installs
// them.

#include "tests/e2e/EditorUnit.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

const std::string Morvanel = std::string(MORVANEL_BIN_DIR) + "/morvanel";
const std::string Tyrsel = std::string(MORVANEL_BIN_DIR) + "/tyrsel";

// Marks the buffer with flyspell word by word, then over the region at once (which runs the
// checker in list mode), then walks it with ispell-region, whose questions are answered with
// "accept this once" while each word and the text at the place it gives are noted.
const std::string CheckScript = R"((require 'cl-lib)
(require 'ispell)
(require 'flyspell)
(setq ispell-program-name (getenv "MORVANEL"))
(setq ispell-personal-dictionary (getenv "PERSONAL"))
(let ((name (getenv "DICTIONARY")))
  (when name
    (setq ispell-local-dictionary-alist
          (list (list name "[[:alpha:]]" "[^[:alpha:]]" "['’]" t nil nil 'utf-8)))
    (setq ispell-dictionary name)))
(defun marked-words ()
  (let (words)
    (dolist (o (overlays-in (point-min) (point-max)))
      (when (flyspell-overlay-p o)
        (push (buffer-substring-no-properties (overlay-start o) (overlay-end o)) words)))
    (sort words #'string<)))
(find-file (getenv "TEXT"))
(flyspell-buffer)
(princ (format "flyspell: %S\n" (marked-words)))
(flyspell-delete-all-overlays)
(let ((flyspell-large-region 1)) (flyspell-buffer))
(princ (format "flyspell-region: %S\n" (marked-words)))
(let (found)
  (cl-letf (((symbol-function 'ispell-command-loop)
             (lambda (_choices _guesses word start end)
               (push (format "%s=%s" word (buffer-substring-no-properties start end)) found)
               0)))
    (ispell-region (point-min) (point-max)))
  (princ (format "ispell-region: %S\n" (reverse found))))
)";

bool HaveEmacs() {
    return std::system("command -v emacs >/dev/null 2>&1") == 0;
}

// Debian's packages of Emacs Lisp, which -Q leaves off the load path.
const std::string ElpaFolder = "/usr/share/emacs/site-lisp/elpa";

bool HaveEglot() {
    return HaveEmacs() &&
           std::system(("ls -d " + ElpaFolder + "/eglot-* >/dev/null 2>&1").c_str()) == 0;
}

// Each mark as "line:column-column message type", sorted, before and after the command.
const std::string EglotScript = R"((let ((default-directory (getenv "ELPA")))
  (normal-top-level-add-subdirs-to-load-path))
(require 'eglot)
(require 'flymake)
(defun wait-until (test)
  (let ((deadline (+ (float-time) 20)))
    (while (and (not (funcall test)) (< (float-time) deadline))
      (accept-process-output nil 0.05))))
(defun marks (title)
  (let (found)
    (dolist (d (flymake-diagnostics))
      (save-excursion
        (goto-char (flymake-diagnostic-beg d))
        (push (format "%s %d:%d-%d %s %s" title (1- (line-number-at-pos)) (current-column)
                      (+ (current-column) (- (flymake-diagnostic-end d) (point)))
                      (flymake-diagnostic-text d) (flymake-diagnostic-type d))
              found)))
    (dolist (line (sort found #'string<)) (princ (format "%s\n" line)))))
(setq-default eglot-workspace-configuration '((:tyrsel . (:check "comments"))))
(find-file (getenv "UNIT"))
(pascal-mode)
(eglot '(pascal-mode) (cons 'transient default-directory) 'eglot-lsp-server
       (list (getenv "TYRSEL") "lsp") "pascal")
(wait-until (lambda () (= (length (flymake-diagnostics)) 2)))
(marks "mark")
(goto-char (point-min))
(forward-line 1)
(search-forward "wrold")
(let* ((server (eglot--current-server-or-lose))
       (add (cl-find "Add to user dictionary" (eglot-code-actions (point) (point))
                     :key (lambda (a) (plist-get a :title)) :test #'equal))
       (command (plist-get add :command)))
  (princ (format "action %s\n" (plist-get add :title)))
  (when command
    (eglot-execute-command server (intern (plist-get command :command))
                           (plist-get command :arguments))))
(wait-until (lambda () (= (length (flymake-diagnostics)) 1)))
(marks "after")
)";

std::string Line(const std::string& output, const std::string& start) {
    const std::size_t at = output.find("\n" + start);
    if (at == std::string::npos)
        return "";
    return output.substr(at + 1, output.find('\n', at + 1) - at - 1);
}

TEST(EmacsClientTest, FlyspellAndIspellMarkExactlyTheMisspelledWords) {
    if (!HaveEmacs()) {
        if (std::getenv("CI"))
            FAIL() << "emacs is missing; .ci/install-packages installs emacs-nox";
        GTEST_SKIP() << "emacs is not installed (the package emacs-nox); the editor client is not "
                        "tried";
    }
    const struct {
        const char* setup;
        std::string text;
        std::string marked;  // sorted, as Emacs prints a list of strings
        std::string inPlace; // in text order
    } cases[] = {
        // Emacs's default: ASCII letters, the text in ISO 8859-1, no dictionary named.
        {"",
         "This is a smal text with a fwe misspelled wrods.\n"
         "The qick brown fox can't jump over the 'lazy' dog.\n",
         R"(("fwe" "qick" "smal" "wrods"))",
         R"(("smal=smal" "fwe=fwe" "wrods=wrods" "qick=qick"))"},
        // A dictionary named "english" (-d english), any letter, UTF-8, both apostrophes.
        {"DICTIONARY=english ",
         "This is a smal text with a fwe misspelled wrods.\n"
         "Its caf\xC3\xA9 won\xE2\x80\x99t fail; 'the' \xC3\xBEorn is wierd.\n",
         R"(("fwe" "smal" "wierd" "wrods" "þorn"))",
         R"(("smal=smal" "fwe=fwe" "wrods=wrods" "þorn=þorn" "wierd=wierd"))"},
        // A language by the name Emacs gives its dictionary (-d deutsch): its letters are
        // letters, at the start of a sentence too.
        {"DICTIONARY=deutsch ",
         "Die Stra\xC3\x9F"
         "e f\xC3\xBChrt \xC3\xBC"
         "ber die Br\xC3\xBC"
         "cke.\n"
         "\xC3\x9C"
         "ber allem steht das Hauss, gro\xC3\x9F und sch\xC3\xB6\xC3\xB6n.\n",
         R"(("Hauss" "schöön"))", R"(("Hauss=Hauss" "schöön=schöön"))"},
    };
    for (const auto& c : cases) {
        TempFolder folder;
        TempFolder::WriteFile(folder / "text.txt", c.text);
        TempFolder::WriteFile(folder / "check.el", CheckScript);
        const TProgramRun run =
            RunShell("cd " + ShellQuote(folder.Path()) + " && HOME=. LANG=C.UTF-8 LC_ALL=C.UTF-8 " +
                     "TYRSEL_WINDIR=windows MORVANEL=" + ShellQuote(Morvanel) +
                     " PERSONAL=personal.dic TEXT=text.txt " + c.setup +
                     "timeout 120 emacs --batch -Q -l check.el < /dev/null");
        const std::string output = "\n" + run.Out;
        EXPECT_EQ(run.ExitCode, 0) << c.setup << run.Err;
        EXPECT_EQ(Line(output, "flyspell: "), "flyspell: " + c.marked) << c.setup << run.Err;
        EXPECT_EQ(Line(output, "flyspell-region: "), "flyspell-region: " + c.marked)
            << c.setup << run.Err;
        EXPECT_EQ(Line(output, "ispell-region: "), "ispell-region: " + c.inPlace)
            << c.setup << run.Err;
    }
}

} // namespace

namespace {

TEST(EmacsClientTest, EglotMarksTheMisspelledCommentsAndAddsAWordToTheUserDictionary) {
    if (!HaveEglot()) {
        if (std::getenv("CI"))
            FAIL() << "emacs or eglot is missing; .ci/install-packages installs emacs-nox and "
                      "elpa-eglot";
        GTEST_SKIP() << "emacs or eglot is not installed (the packages emacs-nox, elpa-eglot); "
                        "the editor client is not tried";
    }
    TempFolder folder;
    folder.Write("Unit1.pas", EditorUnit);
    const std::string dictionary = folder.Write(EditorUserDictionary, "");
    folder.Write("check.el", EglotScript);
    const TProgramRun run = RunShell(
        "cd " + ShellQuote(folder.Path()) +
        " && HOME=. TYRSEL_WINDIR=windows UNIT=Unit1.pas ELPA=" + ShellQuote(ElpaFolder) +
        " TYRSEL=" + ShellQuote(Tyrsel) + " timeout 120 emacs --batch -Q -l check.el < /dev/null");
    EXPECT_EQ(run.ExitCode, 0) << run.Err;
    // Columns are characters, as Emacs counts them: the é is one.
    EXPECT_EQ(run.Out, "mark 1:27-36 tyrsel [comment]: \"mispelled\" in a comment eglot-warning\n"
                       "mark 1:51-56 tyrsel [comment]: \"wrold\" in a comment eglot-warning\n"
                       "action Add to user dictionary\n"
                       "after 1:27-36 tyrsel [comment]: \"mispelled\" in a comment eglot-warning\n")
        << run.Err;
    EXPECT_EQ(TempFolder::Read(dictionary), "wrold\r\n");
}

} // namespace
