// dfmconv [-f] [-o OUT] FILE...: converts each binary form file to its text form (FILE.TXT beside
// it) and each text form back to a binary form file (FILE.DFM), or writes the one FILE's
// conversion to OUT. A text form converted over an existing binary form keeps that form's
// encodings wherever the text is unchanged, and a binary form converted over an existing text form
// that text's layout wherever the values are unchanged, so a form converted to the other kind and
// back is the same file. FILE and OUT are taken as written; a target named after its FILE is the
// file of that name in any letter case, as the walker's text forms are. A target newer than its
// source is left alone unless -f is given (it may hold edits the source lacks). A file that does
// not convert leaves its target as it was; the reader's message says where the file is damaged.
// Exit code 0 when every file converted, 1 when one did not, 2 for a wrong command line.

#include "platform/CommandLine.h"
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

namespace fs = std::filesystem;

constexpr TToolInfo Tool{"dfmconv", ""};

void Usage(std::ostream& out) {
    out << "usage: dfmconv [-f] [-o OUT] FILE...\n"
           "  converts binary forms to text (.TXT) and text forms to binary (.DFM); converted\n"
           "  over an existing form of the other kind, a form keeps that form's encodings or\n"
           "  layout wherever its values are unchanged\n"
           "  -o OUT      write the conversion of the one FILE to OUT\n"
           "  -f          also overwrite a target that is newer than its source\n"
           "  --max-file-size SIZE  the largest file read, in bytes or with K, M or G (64M)\n"
           "  -h, --help  show this help\n"
           "  --version   show the version\n";
}

struct Options {
    bool Help = false;
    bool Version = false;
    std::optional<std::string> Output;
    bool Force = false;
    std::vector<std::string> Files;
};

bool SameFile(const std::string& a, const std::string& b) {
    std::error_code error;
    return fs::equivalent(a, b, error);
}

// Whether `target` exists and was changed after `source`.
bool IsNewer(const std::string& target, const std::string& source) {
    std::error_code error;
    const auto targetTime = fs::last_write_time(target, error);
    if (error)
        return false;
    const auto sourceTime = fs::last_write_time(source, error);
    return !error && targetTime > sourceTime;
}

// The conversion, over the target when that is a form of the other kind already: a text form
// keeps the encodings of its binary form, a binary form the layout of its text form. A pipe or a
// device named as the target holds no form.
std::string ConvertOver(const std::string& bytes, bool toText, const std::string& target) {
    const std::string old = FileTypeOf(target) == ftRegular ? ReadFileBytes(target) : std::string();
    const TFormFileKind kind = FormFileKindOf(old);
    if (toText)
        return kind == TFormFileKind::fkText ? FormResourceToTextOver(bytes, old)
                                             : FormResourceToText(bytes);
    if (kind == TFormFileKind::fkResource || kind == TFormFileKind::fkStream)
        return FormTextOver(bytes, old);
    return FormTextToResource(bytes);
}

// Converts one file; false (with the reason on stderr) when it did not.
bool Convert(const std::string& source, const Options& options) {
    try {
        const std::string sourcePath = ResolveFileName(source);
        if (fs::is_directory(sourcePath))
            throw EParserError("is a folder, not a form file");
        if (const std::optional<std::string> refusal = ReadRefusal(sourcePath))
            throw EParserError(*refusal);
        const std::string bytes = ReadFileBytes(sourcePath);
        const TFormFileKind kind = FormFileKindOf(bytes);
        if (kind == TFormFileKind::fkNone)
            throw EParserError("not a form file (neither a binary nor a text form)");
        const bool toText = kind != TFormFileKind::fkText;
        // The name the target really has when one exists in another letter case.
        const std::string target = ResolveFileName(
            options.Output.value_or(ChangeFileExt(source, toText ? ".TXT" : ".DFM")));
        if (SameFile(sourcePath, target))
            throw EParserError("the target " + target +
                               " is the file itself; name another with -o");
        if (!options.Force && IsNewer(target, sourcePath))
            throw EParserError("the target " + target +
                               " is newer and may hold changes of its own; -f overwrites it");
        const std::string converted = ConvertOver(bytes, toText, target);
        SaveFileAtomically(target, converted);
        std::cout << source << " -> " << target << (toText ? " (text form)\n" : " (binary form)\n");
        return true;
    } catch (const std::exception& error) {
        std::cerr << "dfmconv: " << source << ": " << FailureMessage(error) << "\n";
        return false;
    }
}

// The options, or none after saying why the command line is wrong.
std::optional<Options> ParseCommandLine(int argc, char** argv) {
    Options options;
    bool optionsEnd = false;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (optionsEnd || argument.size() < 2 || argument[0] != '-') {
            options.Files.push_back(NameAsWritten(argument));
        } else if (argument == "--") {
            optionsEnd = true;
        } else if (argument == "-h" || argument == "--help") {
            options.Help = true;
            return options;
        } else if (argument == "--version") {
            options.Version = true;
            return options;
        } else if (argument == "-f") {
            options.Force = true;
        } else if (argument == "-o") {
            if (i + 1 == argc || options.Output) {
                std::cerr << (options.Output ? "dfmconv: -o given twice\n"
                                             : "dfmconv: -o needs a file name\n");
                return std::nullopt;
            }
            options.Output = NameAsWritten(argv[++i]);
        } else if (argument == "--max-file-size") {
            const std::optional<std::int64_t> size =
                i + 1 < argc ? ParseFileSize(argv[i + 1]) : std::nullopt;
            if (!size) {
                std::cerr << "dfmconv: --max-file-size needs a size such as 1000, 512K or 200M\n";
                return std::nullopt;
            }
            SetMaxFileSize(*size);
            ++i;
        } else {
            std::cerr << "dfmconv: unknown option " << argument << "\n";
            return std::nullopt;
        }
    }
    if (options.Files.empty() || (options.Output && options.Files.size() != 1)) {
        std::cerr << (options.Files.empty() ? "dfmconv: no file given\n"
                                            : "dfmconv: -o takes exactly one FILE\n");
        return std::nullopt;
    }
    return options;
}

} // namespace

int ConvertForms(int argc, char** argv) {
    const auto options = ParseCommandLine(argc, argv);
    if (!options) {
        Usage(std::cerr);
        return 2;
    }
    if (options->Help) {
        Usage(std::cout);
        return 0;
    }
    if (options->Version) {
        PrintVersion("dfmconv");
        return 0;
    }
    bool allConverted = true;
    for (const auto& file : options->Files)
        allConverted = Convert(file, *options) && allConverted;
    return allConverted ? 0 : 1;
}

int main(int argc, char** argv) {
    return RunProgram(Tool, ecFailed, [&] { return ConvertForms(argc, argv); });
}
