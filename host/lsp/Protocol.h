#pragma once
// The pieces of JSON-RPC 2.0 and of the language server protocol that the server's handlers
// share: the error codes, the error a handler raises to have its request answered with one, the
// readers of parameters, which name what is wrong (params.textDocument.uri must be a string),
// and the messages the server sends.

#include "host/lsp/DocumentText.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

using nlohmann::json;

enum TErrorCode : int {
    ecParseError = -32700,
    ecInvalidRequest = -32600,
    ecMethodNotFound = -32601,
    ecInvalidParams = -32602,
    ecInternalError = -32603,
    ecServerNotInitialized = -32002,
    ecRequestFailed = -32803
};

// The types of window/showMessage and window/logMessage.
enum TMessageType : int { mtError = 1, mtWarning = 2 };

// A request or notification that cannot be served; a request gets it as its error.
class EProtocolError : public std::runtime_error {
public:
    EProtocolError(TErrorCode code, const std::string& message)
        : std::runtime_error(message), Code(code) {}
    TErrorCode Code;
};

// A member of an object parameter; `where` names the object (params.textDocument). Each raises
// ecInvalidParams when the member is missing or of another type.
const json& ObjectMember(const json& object, std::string_view where, const char* name);
const json& ArrayMember(const json& object, std::string_view where, const char* name);
std::string StringMember(const json& object, std::string_view where, const char* name);
// An integer from 0 to 2^31 - 1, as the protocol's positions and versions are.
int NaturalMember(const json& object, std::string_view where, const char* name);
TTextRange RangeMember(const json& object, std::string_view where, const char* name);
// The member, or null when the object lacks it.
const json* OptionalMember(const json& object, const char* name);

json PositionJson(int line, int character);
// The path of a file URI (file:///a/b%20c: /a/b c); none for a URI of another scheme, of
// another host, or with a broken escape.
std::optional<std::string> PathOfFileUri(std::string_view uri);

// The text of a message; never raises, whatever its strings hold.
std::string MessageText(const json& message);
json ResultMessage(const json& id, json result);
json ErrorMessage(const json& id, TErrorCode code, const std::string& message);
json NotificationMessage(std::string_view method, json params);
