/*
 * Classifies a form by comparing its leading bytes with the binary signatures, then with the text
 * keywords; nothing further is parsed, so a kind does not prove the form valid.
 */
#include "platform/dfm/FormFileKind.h"

#include "platform/CharCase.h"

namespace {

bool IsIdentifierChar(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

} // namespace

TFormFileKind FormFileKindOf(std::string_view bytes) {
    if (!bytes.empty() && bytes[0] == '\xFF')
        return TFormFileKind::fkResource;
    if (bytes.substr(0, 4) == "TPF0")
        return TFormFileKind::fkStream;
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF")
        bytes.remove_prefix(3);
    while (!bytes.empty() &&
           (bytes[0] == ' ' || bytes[0] == '\t' || bytes[0] == '\r' || bytes[0] == '\n'))
        bytes.remove_prefix(1);
    for (std::string_view keyword : {"object", "inherited", "inline"}) {
        // The keyword must be followed by a character that cannot continue the word: `object
        // Form1` matches, `objects` and a bare `object` do not.
        if (bytes.size() > keyword.size() && SameText(bytes.substr(0, keyword.size()), keyword) &&
            !IsIdentifierChar(bytes[keyword.size()]))
            return TFormFileKind::fkText;
    }
    return TFormFileKind::fkNone;
}
