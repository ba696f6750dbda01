/*
 * Gathers what the near-miss search needs of one dictionary: its word graphs, without which
 * construction fails, and its word levels, which may be missing. Trouble with the levels is kept
 * as text, and LevelOf then gives each word the same level.
 */
#include "dictionary/NearMissSource.h"

#include "platform/Exceptions.h"
#include "platform/Files.h"

TNearMisses::TSource::TSource(TDCTFile& file) : TSource(file, Load(file)) {}

// One call yields both the graphs and the index's problem, so it runs before the members are
// initialised from its result.
TNearMisses::TSource::TLoaded TNearMisses::TSource::Load(TDCTFile& file) {
    std::string problem;
    TNearMissGraphs graphs = NearMissGraphsOf(file, problem);
    return {std::move(graphs), std::move(problem)};
}

TNearMisses::TSource::TSource(TDCTFile& file, TLoaded loaded)
    : File(&file), FileName(file.FileName), IndexProblem(std::move(loaded.IndexProblem)),
      Graph(std::move(loaded.Graphs.Forward)), Backward(std::move(loaded.Graphs.Backward)) {
    const std::string levelsName = WordLevelsFileName(FileName);
    if (!FileExists(levelsName)) {
        LevelsProblem = levelsName + ": not found";
        return;
    }
    // An Exception ends here, so unreadable levels cost only the ranking by commonness.
    try {
        std::string problem;
        Levels = TWordLevels::Read(ReadFileBytes(levelsName), Graph.Identity(), problem);
        if (!Levels)
            LevelsProblem = levelsName + ": " + problem;
    } catch (const Exception& e) {
        LevelsProblem = levelsName + ": " + e.Message();
    }
}

TWordLevel TNearMisses::TSource::LevelOf(std::uint32_t wordNumber) const {
    if (!Levels)
        return {UnknownWordLevel, false};
    const std::uint8_t byte = Levels->LevelByte(wordNumber);
    const int level = byte & LevelMask;
    // An unknown level becomes 50, which LevelCost prices at 40; the name flag still counts.
    return {level == UnknownLevel ? UnknownWordLevel : level, (byte & NameOnlyFlag) != 0};
}

// The address alone is not enough, as the same object may since have taken another file name or
// node count.
bool TNearMisses::TSource::Matches(const TDCTFile& file) const {
    return &file == File && file.FileName == FileName &&
           file.NodeCount() == static_cast<std::int32_t>(Graph.Identity().Nodes);
}
