/*
 * Walks a schema and a JSON value side by side and gathers each disagreement as one line of text.
 * Errors starts Check at the root with an empty path; Check goes through the keywords of one
 * schema object and calls itself for references, members and array elements, lengthening the path
 * but sharing one error list. A value that breaks a rule adds a line and the walk goes on, while a
 * schema the code cannot handle raises an exception. The schema is the sole state and is not
 * changed after construction, so one validator can serve many values.
 */
#pragma once
// A validator of the part of JSON Schema (2020-12) that the shipped schemas use: type,
// properties, required, additionalProperties (true or false), items, enum, const, minimum,
// pattern, and $ref to "#/$defs/...". A schema that uses any other keyword is refused, so a
// schema cannot hold a rule that this validator would pass over.

#include <nlohmann/json.hpp>

#include <algorithm>
#include <regex>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

class TSchemaValidator {
public:
    explicit TSchemaValidator(nlohmann::json schema) : FRoot(std::move(schema)) {}

    // What in `value` the schema does not allow, one line each ("/findings/0/kind: ...");
    // empty when it is valid. Raises std::invalid_argument for a keyword the validator lacks.
    std::vector<std::string> Errors(const nlohmann::json& value) const {
        std::vector<std::string> errors;
        Check(FRoot, value, "", errors);
        return errors;
    }

private:
    using json = nlohmann::json;

    // A JSON number stored as floating point, such as 1.0, is a "number" here but no "integer". A
    // misspelt type name raises an exception, so it cannot pass for a mismatch of the value.
    static bool HasType(const json& value, const std::string& type) {
        if (type == "object")
            return value.is_object();
        if (type == "array")
            return value.is_array();
        if (type == "string")
            return value.is_string();
        if (type == "integer")
            return value.is_number_integer();
        if (type == "number")
            return value.is_number();
        if (type == "boolean")
            return value.is_boolean();
        if (type == "null")
            return value.is_null();
        throw std::invalid_argument("unknown type " + type);
    }

    // The text after the prefix is looked up as one key: "#/$defs/finding" gives "finding". The
    // reference returned points into FRoot, and at() throws when the definition does not exist.
    const json& Resolve(const std::string& ref) const {
        const std::string prefix = "#/$defs/";
        if (ref.rfind(prefix, 0) != 0)
            throw std::invalid_argument("unsupported $ref " + ref);
        return FRoot.at("$defs").at(ref.substr(prefix.size()));
    }

    void Check(const json& schema, const json& value, const std::string& where,
               std::vector<std::string>& errors) const {
        // These carry no rule for the value at hand. "$defs" is passed over because its
        // definitions apply where a "$ref" leads to them.
        static const std::set<std::string> annotations = {"$schema", "title", "description",
                                                          "$defs"};
        const auto fail = [&](const std::string& what) {
            errors.push_back((where.empty() ? "/" : where) + ": " + what);
        };
        for (const auto& [keyword, rule] : schema.items()) {
            if (annotations.contains(keyword))
                continue;
            if (keyword == "$ref") {
                // The path stays the same, since the definition describes this very value and not
                // a part of it.
                Check(Resolve(rule), value, where, errors);
            } else if (keyword == "type") {
                if (!HasType(value, rule))
                    fail("not of type " + rule.get<std::string>());
            } else if (keyword == "const") {
                if (value != rule)
                    fail("is " + value.dump() + ", not " + rule.dump());
            } else if (keyword == "enum") {
                if (std::find(rule.begin(), rule.end(), value) == rule.end())
                    fail(value.dump() + " is none of " + rule.dump());
            } else if (keyword == "minimum") {
                // The bound itself is allowed: with a minimum of 1, 0 fails and 1 passes. A value
                // that is no number passes, as its type is the business of "type".
                if (value.is_number() && value.get<double>() < rule.get<double>())
                    fail("below " + rule.dump());
            } else if (keyword == "pattern") {
                // The search accepts a match anywhere in the text, so "ab1" satisfies [0-9]; a
                // pattern for the whole text needs its own ^ and $.
                if (value.is_string() && !std::regex_search(value.get<std::string>(),
                                                            std::regex(rule.get<std::string>())))
                    fail(value.dump() + " does not match " + rule.dump());
            } else if (keyword == "required") {
                if (value.is_object())
                    for (const json& name : rule)
                        if (!value.contains(name.get<std::string>()))
                            fail("lacks " + name.get<std::string>());
            } else if (keyword == "properties") {
                if (value.is_object())
                    for (const auto& [name, property] : rule.items())
                        if (value.contains(name))
                            Check(property, value.at(name), where + "/" + name, errors);
            } else if (keyword == "additionalProperties") {
                if (!rule.is_boolean())
                    throw std::invalid_argument("additionalProperties is true or false here");
                // Only the "properties" beside this keyword count as named; those of a definition
                // reached through "$ref" do not.
                if (value.is_object() && !rule.get<bool>())
                    for (const auto& [name, member] : value.items())
                        if (!schema.contains("properties") ||
                            !schema.at("properties").contains(name))
                            fail("has " + name + ", which the schema does not name");
            } else if (keyword == "items") {
                if (value.is_array())
                    for (std::size_t i = 0; i < value.size(); ++i)
                        Check(rule, value[i], where + "/" + std::to_string(i), errors);
            } else {
                throw std::invalid_argument("the validator lacks the keyword " + keyword);
            }
        }
    }

    json FRoot;
};
