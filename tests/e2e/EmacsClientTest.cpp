// morvanel as the spell checker of a real editor: Emacs in batch mode, with its own ispell and
// flyspell packages, probes the version, starts morvanel with the options it passes to an
// ispell-compatible checker and marks the words it is told are wrong. Both packages must mark
// exactly the misspelled words of a small text, in the places where they stand (ispell-region
// stops with "misalignment" when an offset is wrong).
//
// The test skips with a message when emacs is missing, except in CI, which installs it.

#include "tests/support/ProgramRun.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

const std::string Morvanel = std::string(MORVANEL_BIN_DIR) + "/morvanel";

// Marks the buffer with flyspell word by word, then over the region at once (which runs the
// checker in list mode), then walks it with ispell-region, whose questions are answered with
// "accept this once" while each word and the text at the place it gives are noted.
const std::string CheckScript = R"((require 'cl-lib)
(require 'ispell)
(require 'flyspell)
(setq ispell-program-name (getenv "MORVANEL"))
(setq ispell-personal-dictionary (getenv "PERSONAL"))
(when (getenv "DICTIONARY")
  (setq ispell-local-dictionary-alist
        '(("english" "[[:alpha:]]" "[^[:alpha:]]" "['’]" t nil nil utf-8)))
  (setq ispell-dictionary "english"))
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
