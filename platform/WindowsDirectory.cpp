/*
 * Reads the environment on each call; an override set to an empty string counts as unset.
 */
#include "platform/WindowsDirectory.h"

#include <cstdlib>
#include <string_view>

namespace {
std::string WithoutTrailingSlash(std::string path) {
    // A lone "/" is kept, since the size must exceed one: "/" stays "/", while "/cfg//" becomes
    // "/cfg".
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}

std::string_view Env(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}
} // namespace

std::string GetWindowsDirectory() {
    if (auto dir = Env("TYRSEL_WINDIR"); !dir.empty())
        return WithoutTrailingSlash(std::string(dir));
    if (auto config = Env("XDG_CONFIG_HOME"); !config.empty())
        return WithoutTrailingSlash(std::string(config)) + "/tyrsel";
    return WithoutTrailingSlash(std::string(Env("HOME"))) + "/.config/tyrsel";
}
