// dfmconv [-o OUT] FILE...: converts each binary form file to its text form (FILE.TXT beside it)
// and each text form back to a binary form file (FILE.DFM), or writes the one FILE's conversion
// to OUT. A file that does not convert leaves its target as it was; the reader's message says
// where the file is damaged. Exit code 0 when every file converted, 1 when one did not, 2 for a
// wrong command line.

#include "platform/Exceptions.h"
#include "platform/FileNames.h"
#include "platform/Files.h"
#include "platform/dfm/FormConversion.h"
#include "platform/dfm/FormFileKind.h"

#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

namespace {

void Usage() {
    std::cerr << "usage: dfmconv [-o OUT] FILE...\n"
                 "  converts binary forms to text (.TXT) and text forms to binary (.DFM)\n";
}

bool SameFile(const std::string& a, const std::string& b) {
    std::error_code error;
    return std::filesystem::equivalent(ResolveFileName(a), ResolveFileName(b), error);
}

// Converts one file; false (with the reason on stderr) when it did not.
bool Convert(const std::string& source, const std::optional<std::string>& output) {
    try {
        const std::string bytes = ReadFileBytes(source);
        const TFormFileKind kind = FormFileKindOf(bytes);
        if (kind == TFormFileKind::fkNone)
            throw EParserError("not a form file (neither a binary nor a text form)");
        const bool toText = kind != TFormFileKind::fkText;
        const std::string target = output.value_or(ChangeFileExt(source, toText ? ".TXT" : ".DFM"));
        if (SameFile(source, target))
            throw EParserError("the target " + target +
                               " is the file itself; name another with -o");
        const std::string converted =
            toText ? FormResourceToText(bytes) : FormTextToResource(bytes);
        SaveFileAtomically(target, converted);
        std::cout << source << " -> " << target << (toText ? " (text form)\n" : " (binary form)\n");
        return true;
    } catch (const Exception& error) {
        std::cerr << "dfmconv: " << source << ": " << error.Message() << "\n";
        return false;
    }
}

} // namespace

int main(int argc, char** argv) {
    std::optional<std::string> output;
    std::vector<std::string> files;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "-o") {
            if (i + 1 == argc || output) {
                Usage();
                return 2;
            }
            output = argv[++i];
        } else if (argument == "-h" || argument == "--help") {
            Usage();
            return 0;
        } else {
            files.push_back(argument);
        }
    }
    if (files.empty() || (output && files.size() != 1)) {
        Usage();
        return 2;
    }
    bool allConverted = true;
    for (const auto& file : files)
        allConverted = Convert(file, output) && allConverted;
    return allConverted ? 0 : 1;
}
