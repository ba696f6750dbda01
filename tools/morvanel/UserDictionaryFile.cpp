/*
 * Judges a file by where it is first and by its bytes last, and answers a reason as text or none
 * when nothing speaks against it. UserDictionaryRefusal rules out a folder, lets a missing file
 * pass, compares it with the main dictionary, and only then reads all of it for ContentRefusal.
 * SaveRefusal looks at permissions alone, not at content.
 */
#include "tools/morvanel/UserDictionaryFile.h"

#include "dictionary/DCTFile.h"
#include "platform/CommandLine.h"
#include "platform/FileNames.h"
#include "platform/Files.h"

#include <cstring>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool IsDCTFile(std::string_view bytes) {
    // The size is tested first, as memcmp would read past the end of a shorter file.
    return bytes.size() >= DCTSignatureOffset + DCTSignatureSize &&
           std::memcmp(bytes.data() + DCTSignatureOffset, DictionarySignature.data(),
                       DCTSignatureSize) == 0;
}

bool IsWordLine(std::string_view line) {
    if (line.size() > MaxWordLength)
        return false;
    // Without the cast, letters above 0x7F would be negative where char is signed and count as
    // control characters.
    for (const char c : line)
        if (static_cast<unsigned char>(c) <= ' ' || c == '\x7F')
            return false;
    return true;
}

std::optional<std::string> ContentRefusal(std::string_view bytes) {
    if (IsDCTFile(bytes))
        return "it is a .DCT dictionary, not a word list (a dictionary is named with -d)";
    if (bytes.find('\0') != std::string_view::npos)
        return "it holds NUL bytes, so it is no word list";
    const std::size_t endMark = bytes.find('\x1A');
    // Marks and line breaks may follow the first mark: "word\r\n\x1A\r\n" passes this test,
    // "word\x1Amore" does not.
    if (endMark != std::string_view::npos &&
        bytes.find_first_not_of("\x1A\r\n", endMark) != std::string_view::npos)
        return "it holds data after an end-of-file mark (Ctrl+Z), which a save would drop";
    std::size_t lines = 0;
    std::size_t noWords = 0;
    for (std::size_t start = 0; start < bytes.size();) {
        std::size_t end = bytes.find_first_of("\r\n", start);
        if (end == std::string_view::npos)
            end = bytes.size();
        const std::string_view line = bytes.substr(start, end - start);
        // Between the CR and LF of one line end this finds an empty line, which is skipped
        // uncounted.
        start = end + 1;
        if (line.empty())
            continue;
        ++lines;
        noWords += !IsWordLine(line);
    }
    // Only a strict majority refuses: 3 of 5 lines do (6 > 5), 2 of 4 do not, and an empty file
    // passes with 0 > 0.
    if (2 * noWords > lines)
        return "it is no word list: " + std::to_string(noWords) + " of its " +
               std::to_string(lines) + " lines are no words";
    return std::nullopt;
}

} // namespace

std::optional<std::string> UserDictionaryRefusal(std::string_view fileName,
                                                 std::string_view dictionaryFileName) {
    std::error_code error;
    if (std::filesystem::is_directory(ResolveFileName(fileName), error))
        return "it is a folder";
    if (!FileExists(fileName))
        return std::nullopt;
    if (IsSameFile(fileName, dictionaryFileName))
        return "it is the dictionary itself (-d); a user dictionary is a word list of its own";
    return ContentRefusal(ReadFileBytes(fileName));
}

std::optional<std::string> SaveRefusal(std::string_view fileName) {
    const std::string path = ResolveFileName(fileName);
    struct stat info;
    if (stat(path.c_str(), &info) != 0)
        return std::nullopt;
    if ((info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || access(path.c_str(), W_OK) != 0)
        return "it is read-only; make it writable or name another file with -p";
    return std::nullopt;
}
