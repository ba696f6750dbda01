#include "platform/resources/Resources.h"

#include "platform/CharCase.h"

#include <map>

namespace {

std::map<std::string, TResource>& Registry() {
    static std::map<std::string, TResource> registry;
    return registry;
}

// The class named on the first line of a text form: `object Name: TClass` (or `object TClass`).
std::string_view RootClassOf(std::string_view text) {
    std::string_view line = text.substr(0, text.find('\n'));
    size_t colon = line.find(':');
    size_t start = colon != std::string_view::npos ? colon + 1 : line.find(' ');
    if (start == std::string_view::npos)
        return {};
    line.remove_prefix(start);
    size_t first = line.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    line.remove_prefix(first);
    return line.substr(0, line.find_first_of(" \t\r["));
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

const TResource* FindResourceOfClass(std::string_view className) {
    for (const auto& [key, resource] : Registry())
        if (SameText(RootClassOf(resource.Text), className))
            return &resource;
    return nullptr;
}

std::string_view ResourceClassName(const TResource& resource) {
    return RootClassOf(resource.Text);
}

std::vector<const TResource*> RegisteredResources() {
    std::vector<const TResource*> resources;
    for (const auto& [key, resource] : Registry())
        resources.push_back(&resource);
    return resources;
}
