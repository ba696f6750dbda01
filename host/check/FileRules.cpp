/*
 * Settles which rules a file is checked by. A path is made absolute and normal, the configuration
 * in force in its parent folder is asked whether it skips the path, and only then are rules built
 * from it, once for each configuration object; later files under the same one get the stored
 * index.
 */
#include "host/check/FileRules.h"

#include <filesystem>

bool TFileRules::Fails(const TFinding& finding) const {
    return Rules == TRuleSet::AsAddin || !IsWordKind(finding.Kind) ||
           finding.Confidence != TConfidence::UnknownWord || FailOn == TFailOn::Unknown;
}

bool TRulesOfFiles::SkipsFolder(const std::string& folder) {
    const std::filesystem::path path = std::filesystem::absolute(folder).lexically_normal();
    // A root such as "/" has no parent to ask, so it is not skipped.
    return path.has_relative_path() &&
           FConfigs.ForFolder(path.parent_path())->Skips(path, TPathKind::Folder);
}

std::optional<std::size_t> TRulesOfFiles::Of(const std::string& file) {
    const std::filesystem::path path = std::filesystem::absolute(file).lexically_normal();
    const std::shared_ptr<const TProjectConfig> config = FConfigs.ForFolder(path.parent_path());
    if (config->Skips(path))
        return std::nullopt;
    // A new configuration gets the size before the push as its index, which is where push_back
    // then puts its rules.
    const auto [known, added] = FIndexOf.try_emplace(config.get(), FRules.size());
    if (!added)
        return known->second;
    FRules.push_back(RulesOf(*config, FFlags));
    return known->second;
}

TFileRules RulesOf(const TProjectConfig& config, const TRuleFlags& flags) {
    TFileRules rules;
    rules.Rules = flags.Rules.value_or(config.Rules.value_or(TRuleSet::CodeAware));
    rules.Check = flags.Check.value_or(config.Check.value_or(TCheckSettings{}));
    rules.FailOn = flags.FailOn.value_or(config.FailOn.value_or(TFailOn::Misspelling));
    rules.Code = CodeRulesOf(config);
    rules.ConfigFiles = config.Files;
    return rules;
}
