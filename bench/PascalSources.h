#pragma once
// Pascal sources for the benchmarks that read source text the way the review window does: real
// units from files and folders, or a generated unit when none are at hand.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

struct TSourceFile {
    std::string Bytes;
    std::vector<std::string_view> Lines; // into Bytes, without line ends
};

// The lines of `bytes`, split at LF with a CR before it dropped.
std::vector<std::string_view> SplitLines(std::string_view bytes);

void AddSource(std::vector<TSourceFile>& sources, std::string bytes);
// The file, or every .pas, .pp and .dpr file below the folder, in name order.
std::vector<std::string> PascalFiles(const std::string& path);
// Adds the sources of PascalFiles(path).
void AddSourcesAt(std::vector<TSourceFile>& sources, const std::string& path);
// The files of PascalFiles for each path one after the other, until at least `size` bytes; less
// when they run out.
std::string ConcatenatedSources(const std::vector<std::string>& paths, std::size_t size);

// A unit that mixes what real sources hold: declarations, statements, strings with doubled
// quotes, numbers, and comments of both kinds, some spanning lines.
std::string GeneratedUnit(int lineCount);

// The paths given on the command line after the benchmark's own flags, else those in the
// environment variable `variable` (separated by ':').
std::vector<std::string> SourcePaths(int argc, char** argv, const char* variable);
