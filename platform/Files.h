#pragma once
// Files: existence, size, whole-file reads, copies and atomic saves. Every function takes a name
// written the Windows way and resolves it first (see FileNames.h).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

bool FileExists(std::string_view fileName);

// The size a directory search reports for the file, whatever its attributes; none when there is
// no such file.
std::optional<std::int64_t> FileSizeOf(std::string_view fileName);

// The whole file; raises EFOpenError naming the file when it cannot be opened, EInOutError when
// reading fails.
std::string ReadFileBytes(std::string_view fileName);

// Writes `bytes` to a new file beside `fileName`, then renames it over the old one, so a failed
// save leaves the old file whole. The new file keeps the old one's permission bits, and its owner
// and group where the process may give them. A save killed before its rename leaves its new file
// behind (hidden, named after the file); the next save of the same file removes it. A symbolic
// link is written through: the file it leads to (through any chain of links, created if the
// chain ends at no file) is replaced and the link stays. Raises EFCreateError naming the file
// when the new file cannot be created (or the links loop), EInOutError when writing fails; in
// both cases nothing is left behind.
void SaveFileAtomically(std::string_view fileName, std::string_view bytes);

// The file a save of `fileName` replaces: the end of its chain of symbolic links (which need not
// exist yet), in a folder named without links, so that every name of one file gives the same
// answer. None for a chain of links that loops.
std::optional<std::string> FileASaveReplaces(std::string_view fileName);

// Writes all of `bytes` to an open file descriptor (a file, a pipe), going on after a write that
// was interrupted or took only part; false when a write fails.
bool WriteAll(int fd, std::string_view bytes);

// Copies the bytes of `source` to `target` (replacing it, atomically) and gives the copy the
// source's modification time. Raises as ReadFileBytes and SaveFileAtomically do.
void CopyFileKeepDate(std::string_view source, std::string_view target);

// The folder of the module that holds the code at `addressInModule` (the shared library when
// that code lives in one, else the executable), with a trailing '/'. Callers pass the address of
// one of their own functions.
std::string ModuleFolder(const void* addressInModule);
