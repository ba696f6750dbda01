#pragma once
// The editor pack's controller: the named command tables that an editor's keys could be read
// with, each active or not. It carries these settings only; the editors here take their keys
// the one way their class describes, whatever tables are active.

#include "platform/classes/Component.h"

#include <string>
#include <string_view>
#include <vector>

class TOvcController : public TComponent {
public:
    // Starts with the tables "Default" (active), "WordStar" and "Grid".
    explicit TOvcController(TComponent* owner);
    std::string_view ClassName() const override { return "TOvcController"; }

    int TableCount() const { return static_cast<int>(FTables.size()); }
    // An index outside 0..TableCount-1 raises EComponentError.
    const std::string& TableName(int index) const;
    // Names are compared without case; a table it does not have is inactive.
    bool TableActive(std::string_view name) const;
    // Adds the table when it does not have one of that name.
    void SetTableActive(std::string_view name, bool active);

    // Resource property `CommandTables`: a list of table names, each followed by its state,
    // as in ('Default' True 'WordStar' False 'Grid' False).
    bool SetProperty(TPropertyReader& reader, std::string_view name,
                     const FormValue& value) override;

private:
    struct Table {
        std::string Name;
        bool Active = false;
    };
    std::vector<Table> FTables;
};
