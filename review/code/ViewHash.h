#pragma once
// Sets and maps of strings looked up by views, so that a lookup copies nothing.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

struct TViewHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const {
        return std::hash<std::string_view>{}(text);
    }
};

using TViewSet = std::unordered_set<std::string, TViewHash, std::equal_to<>>;
template <typename TValue>
using TViewMap = std::unordered_map<std::string, TValue, TViewHash, std::equal_to<>>;
