/*
 * Gathers Pascal text for benchmarks, from real files or from a repeated pattern. SourcePaths
 * picks the paths and PascalFiles turns each into a list of files, which are then either joined
 * into one string or stored one by one with their lines. Those lines are views into the stored
 * bytes, not copies.
 */
#include "PascalSources.h"

#include "platform/CharCase.h"
#include "platform/Files.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iterator>

// The views borrow from the caller's bytes, which must outlive them. Blank lines are kept, but a
// final newline adds no empty line: "a\r\n\nb\n" gives "a", "" and "b".
std::vector<std::string_view> SplitLines(std::string_view bytes) {
    std::vector<std::string_view> lines;
    while (!bytes.empty()) {
        std::size_t end = bytes.find('\n');
        std::string_view line = bytes.substr(0, end);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        lines.push_back(line);
        // Without this break, npos + 1 would wrap to 0, remove nothing and loop forever.
        if (end == std::string_view::npos)
            break;
        bytes.remove_prefix(end + 1);
    }
    return lines;
}

void AddSource(std::vector<TSourceFile>& sources, std::string bytes) {
    sources.push_back({std::move(bytes), {}});
    // Split only once the bytes are in their final element, because the views point into that
    // string.
    sources.back().Lines = SplitLines(sources.back().Bytes);
}

namespace {

bool IsPascalSource(const std::filesystem::path& path) {
    const std::string extension = LowerCase(path.extension().string());
    return extension == ".pas" || extension == ".pp" || extension == ".dpr";
}

} // namespace

// A path that is not a folder comes back as it is, whatever its extension.
std::vector<std::string> PascalFiles(const std::string& path) {
    if (!std::filesystem::is_directory(path))
        return {path};
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(path))
        if (entry.is_regular_file() && IsPascalSource(entry.path()))
            files.push_back(entry.path().string());
    // Directory iteration has no set order; sorting keeps the text the same between runs.
    std::sort(files.begin(), files.end());
    return files;
}

void AddSourcesAt(std::vector<TSourceFile>& sources, const std::string& path) {
    for (const std::string& file : PascalFiles(path))
        AddSource(sources, ReadFileBytes(file));
}

std::string ConcatenatedSources(const std::vector<std::string>& paths, std::size_t size) {
    std::string text;
    for (const std::string& path : paths)
        for (const std::string& file : PascalFiles(path)) {
            // Tested between files, so the last one is added whole and the result may exceed size.
            if (text.size() >= size)
                return text;
            text += ReadFileBytes(file);
        }
    return text;
}

std::string GeneratedUnit(int lineCount) {
    static const std::string_view Pattern[] = {
        "unit Generated;",
        "",
        "{ Routines that exercise every kind of token the review window colours. }",
        "interface",
        "",
        "uses SysUtils, Classes;",
        "",
        "procedure DoWork(const AName: string; ACount: Integer);",
        "",
        "implementation",
        "",
        "(* A comment that opens here",
        "   and closes on the next line *)",
        "procedure DoWork(const AName: string; ACount: Integer);",
        "var",
        "  I, Total: Integer;",
        "  Buffer: array[0..255] of Char; // a line comment is two slashes here",
        "begin",
        "  Total := 0;",
        "  for I := 1 to ACount do",
        "  begin",
        "    if (I mod 3 = 0) and (AName <> '') then",
        "      Total := Total + I * $FF - 2147483647 div 7",
        "    else",
        "      WriteLn('It''s item ', I, ' of ', ACount, '.'); { trailing comment }",
        "  end;",
        "  Buffer[0] := #0;",
        "  raise Exception.Create('Done: ' + IntToStr(Total));",
        "end;",
        "",
    };
    std::string text;
    for (int line = 0; line < lineCount; ++line) {
        text += Pattern[line % std::size(Pattern)];
        text += '\n';
    }
    return text;
}

// Arguments win over the variable. Benchmark flags must already be removed from argv, or they
// would count as paths.
std::vector<std::string> SourcePaths(int argc, char** argv, const char* variable) {
    std::vector<std::string> paths(argv + 1, argv + argc);
    if (!paths.empty())
        return paths;
    if (const char* value = std::getenv(variable)) {
        std::string_view list = value;
        while (!list.empty()) {
            std::size_t end = list.find(':');
            // Skips empty pieces, so "a::b" gives "a" and "b".
            if (end != 0)
                paths.emplace_back(list.substr(0, end));
            if (end == std::string_view::npos)
                break;
            list.remove_prefix(end + 1);
        }
    }
    return paths;
}
