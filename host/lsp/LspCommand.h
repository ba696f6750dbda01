#pragma once
// `tyrsel lsp`: the language server (LanguageServer.h) over standard input and output, so that
// an editor shows the unknown words of strings and comments as it shows any diagnostics.
//
//   tyrsel lsp [--dictionary FILE] [--user-dictionary FILE] [--exclusion-list FILE]
//
// Exit status: 0 when the client ended the session with shutdown and exit, 1 when the session
// ended otherwise (exit without shutdown, the end of the input, output that cannot be written),
// 2 for a wrong command line or a dictionary that cannot be opened.

#include <span>

// `arguments` are those after "lsp".
int RunLspCommand(std::span<char* const> arguments);
