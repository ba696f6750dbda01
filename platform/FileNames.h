#pragma once
// File names written the Windows way. The name functions treat '\', '/' and ':' as the end of a
// folder part, as the old platform did; `ResolveFileName` maps such a name onto this file system.

#include <string>
#include <string_view>

// Everything up to and including the last '\', '/' or ':'; empty when there is none.
std::string ExtractFilePath(std::string_view fileName);
// Everything after the last '\', '/' or ':'.
std::string ExtractFileName(std::string_view fileName);
// From the last '.' of the name part on ("" when the name part has no dot).
std::string ExtractFileExt(std::string_view fileName);
// Replaces the extension (or appends `extension` when there is none); `extension` includes the dot.
std::string ChangeFileExt(std::string_view fileName, std::string_view extension);

// The name as a path on this file system: backslashes become '/', a drive prefix such as "C:" is
// dropped, and each folder part that does not exist as written is matched case-insensitively in
// its parent folder (an exact match wins). Parts that match nothing are kept as written, so the
// result of a name for a new file is where that file would be created. A name taken as written
// (below) is its own path.
std::string ResolveFileName(std::string_view fileName);

// Takes a name the user wrote on a command line as the path it is, and answers it: the rules
// above serve names written the Windows way inside projects (uses clauses, include directives,
// the backups and text forms made from them), but a user's name is exact, so that a new file
// is created as named and never replaces one whose name differs only in case. From then on
// every file function takes that name, and the absolute path made of it in the current folder
// (as std::filesystem::absolute makes it), as written. Names made from it (another extension)
// follow the rules above.
std::string NameAsWritten(std::string_view fileName);
