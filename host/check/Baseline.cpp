/*
 * Keeps a run from reporting the findings a saved JSON baseline already holds, and gathers
 * findings into a new one. Both classes are sinks placed before another sink. StartFile turns the
 * file's name into the form the baseline uses and keeps it in FFile, which AddFinding needs for
 * its key or entry, so a file has to be started before its findings come. The filter loads its
 * keys on construction and uses them up as findings match, while the writer collects JSON text
 * that reaches the disk only with Save.
 */
#include "host/check/Baseline.h"

#include "platform/Exceptions.h"
#include "platform/Files.h"

#include <nlohmann/json.hpp>

using nlohmann::json;
namespace fs = std::filesystem;

namespace {

constexpr int BaselineVersion = 1;

// Made absolute first, since a bare name such as base.json has no parent folder of its own: run in
// /work, it gives /work.
fs::path FolderOf(const std::string& baseline) {
    return fs::absolute(baseline).lexically_normal().parent_path();
}

// The file as the baseline names it: from the baseline's folder, with "/" between names.
std::string NameFrom(const fs::path& folder, const std::string& file) {
    return fs::absolute(file).lexically_normal().lexically_relative(folder).generic_string();
}

std::string KeyOf(const std::string& file, const std::string& fingerprint) {
    // A NUL cannot occur in a file name, so two different pairs never join to the same key, as "a"
    // with "bc" and "ab" with "c" would without it.
    return file + '\0' + fingerprint;
}

} // namespace

TBaselineFilter::TBaselineFilter(const std::string& baseline, TResultSink& next)
    : FNext(next), FFolder(FolderOf(baseline)) {
    if (const std::optional<std::string> refusal = ReadRefusal(baseline))
        throw EBaselineError(baseline + ": " + *refusal);
    std::string text;
    try {
        text = ReadFileBytes(baseline);
    } catch (const std::exception& e) {
        throw EBaselineError(baseline + ": " + FailureMessage(e));
    }
    try {
        const json root = json::parse(text);
        // value() throws on anything but an object, hence the order of the tests. A version of
        // another type than a number throws a json::exception, which the handler below turns into
        // an EBaselineError.
        if (!root.is_object() || root.value("version", 0) != BaselineVersion)
            throw EBaselineError(baseline + ": not a baseline of version " +
                                 std::to_string(BaselineVersion) +
                                 " (--write-baseline writes one)");
        for (const json& entry : root.at("findings"))
            FKeys.insert(KeyOf(entry.at("file").get<std::string>(),
                               entry.at("fingerprint").get<std::string>()));
    } catch (const json::exception& e) {
        throw EBaselineError(baseline + ": not a baseline: " + e.what());
    }
}

void TBaselineFilter::StartFile(const TFileHeader& file) {
    FFile = NameFrom(FFolder, file.File);
    FNext.StartFile(file);
}

void TBaselineFilter::AddFinding(const TFinding& finding) {
    // A match takes its key out of the set, so a second finding with the same file and fingerprint
    // is handed on as new.
    if (FKeys.erase(KeyOf(FFile, finding.Fingerprint)) > 0) {
        ++FKnown;
        return;
    }
    FNext.AddFinding(finding);
}

bool TBaselineFilter::Reports(const std::string& file, const TFinding& finding) const {
    // Looks the key up without using it up, and names the file from the argument instead of FFile,
    // so it does not depend on StartFile.
    return !FKeys.contains(KeyOf(NameFrom(FFolder, file), finding.Fingerprint)) &&
           FNext.Reports(file, finding);
}

void TBaselineFilter::EndFile(const std::vector<std::string>& errors) {
    FNext.EndFile(errors);
}

// FFolder is worked out from the member, which is declared first and so already holds the name;
// the parameter has been moved from by then.
TBaselineWriter::TBaselineWriter(std::string baseline, TResultSink& next)
    : FBaseline(std::move(baseline)), FNext(next), FFolder(FolderOf(FBaseline)) {}

void TBaselineWriter::StartFile(const TFileHeader& file) {
    FFile = NameFrom(FFolder, file.File);
    FNext.StartFile(file);
}

void TBaselineWriter::AddFinding(const TFinding& finding) {
    FEntries += FEntries.empty() ? "\n  " : ",\n  ";
    // With the replace handler, a word that is not valid UTF-8 gets replacement characters, where
    // dump() would by default throw.
    FEntries += json{{"file", FFile},
                     {"fingerprint", finding.Fingerprint},
                     {"kind", KindName(finding.Kind)},
                     {"word", finding.Word}}
                    .dump(-1, ' ', false, json::error_handler_t::replace);
    FNext.AddFinding(finding);
}

void TBaselineWriter::EndFile(const std::vector<std::string>& errors) {
    FNext.EndFile(errors);
}

void TBaselineWriter::Save() const {
    SaveFileAtomically(FBaseline, "{\"version\": " + std::to_string(BaselineVersion) +
                                      ", \"findings\": [" + FEntries +
                                      (FEntries.empty() ? "]}\n" : "\n]}\n"));
}
