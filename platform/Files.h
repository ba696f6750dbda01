#pragma once
// Files: existence, size, whole-file reads, copies and atomic saves. Every function takes a name
// written the Windows way and resolves it first (see FileNames.h).
//
// Readers take regular files only, and none larger than MaxFileSize: a named pipe would keep a
// reader waiting for ever, a device such as /dev/zero never ends, and a folder holds no text;
// each is refused with a message that says what the name leads to, before anything is read.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

bool FileExists(std::string_view fileName);

// The size a directory search reports for the file, whatever its attributes; none when there is
// no such file.
std::optional<std::int64_t> FileSizeOf(std::string_view fileName);

// What a name leads to, through any symbolic links.
enum TFileType { ftMissing, ftRegular, ftFolder, ftPipe, ftDevice, ftSocket };
TFileType FileTypeOf(std::string_view fileName);

// The largest file a reader takes: 64 MiB unless the program set another (from tyrsel check's
// --max-file-size, say, or the add-in's setting). One limit for the whole process, as the user
// sets it for a whole run.
inline constexpr std::int64_t DefaultMaxFileSize = std::int64_t(64) << 20;
std::int64_t MaxFileSize();
void SetMaxFileSize(std::int64_t bytes);

// A size as people write it: a number of bytes, or of K, M or G (also KiB, MiB, GiB, in any
// case), at least 1; none for anything else.
std::optional<std::int64_t> ParseFileSize(std::string_view text);
// "64 MiB", "12 KiB", "1000 bytes": in the largest unit that holds it whole.
std::string FileSizeText(std::int64_t bytes);

// Why a reader refuses the file, as said after the file's name: "no such file", "it is a folder",
// "it is a named pipe (FIFO), not a file", "it is a device, not a file", "it is a socket, not a
// file", "it is larger than the limit of 64 MiB"; none when it may be read.
std::optional<std::string> ReadRefusal(std::string_view fileName);

// Whether readers apply MaxFileSize: a dictionary is mapped, not read whole, and keeps none.
enum TSizeLimit : bool { slNone, slMaxFileSize };

// Opens the file for reading without waiting (a named pipe opens at once) and answers its
// descriptor, which the caller closes. Raises EFOpenError naming the file when it cannot be
// opened, or says why it is refused (ReadRefusal).
int OpenFileForReading(std::string_view fileName, TSizeLimit limit = slMaxFileSize);

// The whole file; raises EFOpenError naming the file when it cannot be opened or is refused,
// EInOutError when reading fails.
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

// The folder of this system's shared libraries, with a trailing '/'. The module DURAZUVE.so and
// the data files (dictionaries, help file) sit beside them, in build/bin as in an installed
// copy's lib/tyrsel, whose programs in bin/ reach it through their run path; so a program looks
// for them here rather than beside itself.
std::string LibraryFolder();
