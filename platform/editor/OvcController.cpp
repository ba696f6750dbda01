/*
 * Keeps a list of named on/off tables, set from code or from a form resource. Lookups go by name
 * without case, and SetProperty passes its pairs through SetTableActive, so both ways follow the
 * same rule for adding a table.
 */
#include "platform/editor/OvcController.h"

#include "platform/CharCase.h"

#include <algorithm>

TOvcController::TOvcController(TComponent* owner)
    : TComponent(owner), FTables{{"Default", true}, {"WordStar", false}, {"Grid", false}} {}

// The reference points into the list and may become invalid when SetTableActive adds a table.
const std::string& TOvcController::TableName(int index) const {
    if (index < 0 || index >= TableCount())
        throw EComponentError("Command table index out of range (" + std::to_string(index) + ")");
    return FTables[static_cast<std::size_t>(index)].Name;
}

bool TOvcController::TableActive(std::string_view name) const {
    auto it = std::find_if(FTables.begin(), FTables.end(),
                           [&](const Table& t) { return SameText(t.Name, name); });
    return it != FTables.end() && it->Active;
}

// A table already there keeps its place and the spelling of its name; only its state changes.
void TOvcController::SetTableActive(std::string_view name, bool active) {
    auto it = std::find_if(FTables.begin(), FTables.end(),
                           [&](const Table& t) { return SameText(t.Name, name); });
    if (it == FTables.end())
        FTables.push_back({std::string(name), active});
    else
        it->Active = active;
}

bool TOvcController::SetProperty(TPropertyReader& reader, std::string_view name,
                                 const FormValue& value) {
    if (!SameText(name, "CommandTables"))
        return TComponent::SetProperty(reader, name, value);
    const std::vector<FormValue>& items = value.List;
    // The shape is checked before any table changes, and the even count makes `i + 1` valid below.
    // Tables not listed keep their state.
    if (value.Type != TValueType::vaList || items.size() % 2 != 0)
        throw EConvertError("CommandTables: expected a list of table names and states");
    for (std::size_t i = 0; i < items.size(); i += 2)
        SetTableActive(items[i].AsString(), items[i + 1].AsBool());
    return true;
}
