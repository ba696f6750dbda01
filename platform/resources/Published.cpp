/*
 * Finds a published handler under the upper-cased name that Handler stored it by, or gives null.
 */
#include "platform/resources/Published.h"

#include "platform/CharCase.h"

std::string TPublished::Key(const std::string& name) {
    return UpperCase(name);
}

const std::any* TPublished::FindHandler(const std::string& name) const {
    auto it = FHandlers.find(Key(name));
    return it == FHandlers.end() ? nullptr : &it->second.second;
}
