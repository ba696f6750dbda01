#include "review/SyntaxList.h"

#include "review/SyntaxKinds.h"

std::unique_ptr<TSyntaxList> SyntaxList;

std::string GetLineKinds(std::int32_t LineNumber, const TSyntaxList& List) {
    // Checked before subtracting, so that no line number can overflow.
    const auto* node =
        LineNumber < 1 ? nullptr : dynamic_cast<const TSyntaxStr*>(List.Items(LineNumber - 1));
    if (!node)
        return std::string(255, skPlain);
    if (!node->Kinds)
        return {};
    return std::string(node->Kinds.get(), node->KindCount);
}
