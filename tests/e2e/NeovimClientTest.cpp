// tyrsel lsp as the language server of a real editor: Neovim, headless, starts it with its
// built-in client (vim.lsp.start_client, as in Neovim 0.7) on a unit with misspelled comments,
// with the settings as its documentation says to send them, and writes out the diagnostics it
// received. Neovim turns the server's UTF-16 ranges into byte
// columns of its buffer, so a word after an accented letter shows whether they were right. Then
// the first quick fix is applied as Neovim applies a workspace edit, and Neovim's own
// incremental change must leave no diagnostic behind. Last, "Add to user dictionary" is run as
// Neovim runs a code action's command, and the word's diagnostic goes. A second session takes
// its settings from the project's .tyrsel.json, and a word added to that file while Neovim waits
// takes its diagnostic away.
//
// The test skips with a message when nvim is missing, except in CI, which installs it.

#include "tests/e2e/EditorUnit.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

const std::string Tyrsel = std::string(MORVANEL_BIN_DIR) + "/tyrsel";

// What both scripts start with: notes written to OUT at the end, the diagnostics as text.
const std::string Prologue = R"(local out = {}
local function note(text) table.insert(out, text) end
local function diagnostics()
  local found = {}
  for _, d in ipairs(vim.diagnostic.get(0)) do
    table.insert(found, string.format('%d:%d-%d %s [%s]', d.lnum, d.col, d.end_col, d.message,
                                      d.source))
  end
  table.sort(found)
  return found
end
vim.cmd('edit ' .. os.getenv('UNIT'))
)";

const std::string Script = Prologue + R"(local id = vim.lsp.start_client({
  name = 'tyrsel',
  cmd = { os.getenv('TYRSEL'), 'lsp' },
  root_dir = vim.fn.getcwd(),
  settings = { tyrsel = { check = 'comments' } },
  -- Neovim leaves sending the settings to the configuration, as its documentation says.
  on_init = function(client)
    client.notify('workspace/didChangeConfiguration', { settings = client.config.settings })
  end,
})
vim.lsp.buf_attach_client(0, id)
vim.wait(10000, function() return #diagnostics() == 2 end, 20)
for _, d in ipairs(diagnostics()) do note('diagnostic ' .. d) end
local client = vim.lsp.get_client_by_id(id)
local params = {
  textDocument = vim.lsp.util.make_text_document_params(),
  range = { start = { line = 1, character = 53 }, ['end'] = { line = 1, character = 53 } },
  context = { diagnostics = {} },
}
local answer = client.request_sync('textDocument/codeAction', params, 5000, 0)
local action = answer and answer.result and answer.result[1]
note('action ' .. (action and action.title or 'none'))
if action then
  vim.lsp.util.apply_workspace_edit(action.edit, client.offset_encoding)
  note('line ' .. vim.api.nvim_buf_get_lines(0, 1, 2, false)[1])
  vim.wait(10000, function() return #diagnostics() == 1 end, 20)
  for _, d in ipairs(diagnostics()) do note('after ' .. d) end
end
params.range = { start = { line = 1, character = 30 }, ['end'] = { line = 1, character = 30 } }
answer = client.request_sync('textDocument/codeAction', params, 5000, 0)
for _, found in ipairs(answer and answer.result or {}) do
  if found.title == 'Add to user dictionary' then
    note('action ' .. found.title)
    vim.lsp.buf.execute_command(found.command)
  end
end
vim.wait(10000, function() return #diagnostics() == 0 end, 20)
note('left ' .. #diagnostics())
vim.fn.writefile(out, os.getenv('OUT'))
vim.lsp.stop_client(id)
vim.cmd('qall!')
)";

// Without settings: the project's file says comments, and the word is added to it while Neovim
// waits. Neovim 0.7 watches no files for a server, which sees the change in the file's time.
const std::string ConfigScript = Prologue + R"(local id = vim.lsp.start_client({
  name = 'tyrsel',
  cmd = { os.getenv('TYRSEL'), 'lsp' },
  root_dir = vim.fn.getcwd(),
})
vim.lsp.buf_attach_client(0, id)
vim.wait(10000, function() return #diagnostics() == 2 end, 20)
for _, d in ipairs(diagnostics()) do note('diagnostic ' .. d) end
vim.fn.writefile({ '{"check": "comments", "words": ["mispelled"]}' }, '.tyrsel.json')
vim.wait(10000, function() return #diagnostics() == 1 end, 20)
for _, d in ipairs(diagnostics()) do note('after ' .. d) end
vim.fn.writefile(out, os.getenv('OUT'))
vim.lsp.stop_client(id)
vim.cmd('qall!')
)";

bool HaveNeovim() {
    return std::system("command -v nvim >/dev/null 2>&1") == 0;
}

// Runs `script` in headless Neovim in `folder`, on the editors' unit there; false, with the
// test skipped, when there is no nvim.
bool RunNeovim(const TempFolder& folder, const std::string& script) {
    if (!HaveNeovim()) {
        if (std::getenv("CI"))
            ADD_FAILURE() << "nvim is missing; .ci/install-packages installs neovim";
        return false;
    }
    folder.Write("Unit1.pas", EditorUnit);
    folder.Write("check.lua", script);
    const TProgramRun run =
        RunShell("cd " + ShellQuote(folder.Path()) +
                 " && HOME=. XDG_CONFIG_HOME=. XDG_DATA_HOME=. XDG_STATE_HOME=. "
                 "TYRSEL_WINDIR=windows UNIT=Unit1.pas OUT=out.txt TYRSEL=" +
                 ShellQuote(Tyrsel) +
                 " timeout 120 nvim --headless --clean -c 'luafile check.lua' < /dev/null");
    EXPECT_EQ(run.ExitCode, 0) << run.Out << run.Err;
    return true;
}

TEST(NeovimClientTest, TheBuiltInClientShowsTheMisspelledCommentsAndAppliesAFix) {
    TempFolder folder;
    const std::string dictionary = folder.Write(EditorUserDictionary, "");
    if (!RunNeovim(folder, Script))
        GTEST_SKIP() << "nvim is not installed (the package neovim); the editor client is not "
                        "tried";
    // Comments only, as the settings ask: the string's wrold is not among them. Columns are
    // bytes: the é before wrold takes two.
    EXPECT_EQ(TempFolder::Read(folder / "out.txt"),
              "diagnostic 1:28-37 \"mispelled\" in a comment [tyrsel]\n"
              "diagnostic 1:52-57 \"wrold\" in a comment [tyrsel]\n"
              "action Replace with world\n"
              "line { Caf\xC3\xA9: this comment has a mispelled word, and the world is wrong "
              "too }\n"
              "after 1:28-37 \"mispelled\" in a comment [tyrsel]\n"
              "action Add to user dictionary\n"
              "left 0\n");
    EXPECT_EQ(TempFolder::Read(dictionary), "mispelled\r\n");
}

TEST(NeovimClientTest, AWordAddedToTheProjectsConfigurationTakesItsMarkAway) {
    TempFolder folder;
    folder.Write(".git/HEAD", "");
    folder.Write(".tyrsel.json", R"({"check": "comments"})");
    folder.Write(EditorUserDictionary, "");
    if (!RunNeovim(folder, ConfigScript))
        GTEST_SKIP() << "nvim is not installed (the package neovim)";
    EXPECT_EQ(TempFolder::Read(folder / "out.txt"),
              "diagnostic 1:28-37 \"mispelled\" in a comment [tyrsel]\n"
              "diagnostic 1:52-57 \"wrold\" in a comment [tyrsel]\n"
              "after 1:52-57 \"wrold\" in a comment [tyrsel]\n");
}

} // namespace
