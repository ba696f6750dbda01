/*
 * Reads and checks the parameters of incoming messages, builds the outgoing ones, and turns file
 * URIs into paths. The required readers all go through one check, which raises an error naming the
 * full path of the faulty member; the readers of positions and ranges extend that path as they go
 * down, as in params.range.start.line. The message builders only make JSON values, which
 * MessageText turns into the text to send.
 */
#include "host/lsp/Protocol.h"

#include <algorithm>
#include <cctype>

#include <limits>

namespace {

// The type test is passed as a pointer to one of json's own is_ methods. A missing member, a
// member of another type and an object that is no JSON object all end in the same error. The
// reference returned points into the object, so it lasts no longer than that does.
const json& Member(const json& object, std::string_view where, const char* name,
                   bool (json::*isType)() const noexcept, const char* typeName) {
    const auto found = object.find(name);
    if (found == object.end() || !((*found).*isType)())
        throw EProtocolError(ecInvalidParams,
                             std::string(where) + "." + name + " must be " + typeName);
    return *found;
}

TTextPosition PositionMember(const json& object, std::string_view where, const char* name) {
    const json& position = ObjectMember(object, where, name);
    const std::string inside = std::string(where) + "." + name;
    return {NaturalMember(position, inside, "line"), NaturalMember(position, inside, "character")};
}

} // namespace

const json& ObjectMember(const json& object, std::string_view where, const char* name) {
    return Member(object, where, name, &json::is_object, "an object");
}

const json& ArrayMember(const json& object, std::string_view where, const char* name) {
    return Member(object, where, name, &json::is_array, "an array");
}

std::string StringMember(const json& object, std::string_view where, const char* name) {
    return Member(object, where, name, &json::is_string, "a string").get<std::string>();
}

int NaturalMember(const json& object, std::string_view where, const char* name) {
    const json& number = Member(object, where, name, &json::is_number_integer, "an integer");
    // Unsigned values are compared as unsigned, since one from 2^63 up would turn negative as
    // int64_t. So 2147483648 and -1 are both refused here, before get<int> could cut a number
    // short; 1.0 already failed as no integer.
    if (number.is_number_unsigned()
            ? number.get<std::uint64_t>() > std::numeric_limits<int>::max()
            : number.get<std::int64_t>() < 0 ||
                  number.get<std::int64_t>() > std::numeric_limits<int>::max())
        throw EProtocolError(ecInvalidParams,
                             std::string(where) + "." + name + " must be from 0 to 2147483647");
    return number.get<int>();
}

TTextRange RangeMember(const json& object, std::string_view where, const char* name) {
    const json& range = ObjectMember(object, where, name);
    const std::string inside = std::string(where) + "." + name;
    return {PositionMember(range, inside, "start"), PositionMember(range, inside, "end")};
}

// A member that is present but null gives a pointer to a JSON null, not a null pointer, so callers
// must tell the two apart.
const json* OptionalMember(const json& object, const char* name) {
    const auto found = object.find(name);
    return found == object.end() ? nullptr : &*found;
}

json PositionJson(int line, int character) {
    return {{"line", line}, {"character", character}};
}

std::string MessageText(const json& message) {
    // The replace handler puts U+FFFD where a string is not valid UTF-8; the default handler would
    // throw. The indent of -1 keeps the text on one line.
    return message.dump(-1, ' ', false, json::error_handler_t::replace);
}

json ResultMessage(const json& id, json result) {
    return {{"jsonrpc", "2.0"}, {"id", id}, {"result", std::move(result)}};
}

json ErrorMessage(const json& id, TErrorCode code, const std::string& message) {
    return {{"jsonrpc", "2.0"}, {"id", id}, {"error", {{"code", code}, {"message", message}}}};
}

json NotificationMessage(std::string_view method, json params) {
    return {{"jsonrpc", "2.0"}, {"method", method}, {"params", std::move(params)}};
}

std::optional<std::string> PathOfFileUri(std::string_view uri) {
    constexpr std::string_view Scheme = "file://";
    if (uri.size() < Scheme.size() ||
        !std::equal(Scheme.begin(), Scheme.end(), uri.begin(), [](char a, char b) {
            return a == std::tolower(static_cast<unsigned char>(b));
        }))
        return std::nullopt;
    uri.remove_prefix(Scheme.size());
    // Only this machine's files: no host, or localhost.
    if (uri.starts_with("localhost/"))
        uri.remove_prefix(std::string_view("localhost").size());
    if (!uri.starts_with('/'))
        return std::nullopt;
    std::string path;
    for (std::size_t i = 0; i < uri.size(); ++i) {
        if (uri[i] != '%') {
            path += uri[i];
            continue;
        }
        // Both digits are tested first because stoi would take a sign or a space, and would throw
        // on other characters. For %20 it gives 32, a space; i moves on by 2 here and by 1 in the
        // loop. %C3%A9 gives two bytes, one for each escape.
        if (i + 2 >= uri.size() || !std::isxdigit(static_cast<unsigned char>(uri[i + 1])) ||
            !std::isxdigit(static_cast<unsigned char>(uri[i + 2])))
            return std::nullopt;
        path += static_cast<char>(std::stoi(std::string(uri.substr(i + 1, 2)), nullptr, 16));
        i += 2;
    }
    return path;
}
