/*
 * Keeps the program's embedded form resources in one table keyed by upper-cased name.
 */
#include "platform/resources/Resources.h"

#include "platform/CharCase.h"

#include <map>

namespace {

std::map<std::string, TResource>& Registry() {
    static std::map<std::string, TResource> registry;
    return registry;
}

} // namespace

void RegisterResource(const std::string& name, const std::string& fileName, std::string_view text) {
    // Assigns in place, so a pointer FindResource gave out earlier now shows the new resource.
    Registry()[UpperCase(name)] = TResource{name, fileName, text};
}

const TResource* FindResource(std::string_view name) {
    auto it = Registry().find(UpperCase(name));
    return it == Registry().end() ? nullptr : &it->second;
}
