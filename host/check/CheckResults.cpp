#include "host/check/CheckResults.h"

#include <nlohmann/json.hpp>

NLOHMANN_JSON_SERIALIZE_ENUM(TFindingKind, {{TFindingKind::String, "string"},
                                            {TFindingKind::Comment, "comment"},
                                            {TFindingKind::TooLong, "too-long"}})
NLOHMANN_JSON_SERIALIZE_ENUM(TFileForm, {{TFileForm::Source, "source"},
                                         {TFileForm::TextForm, "text form"},
                                         {TFileForm::BinaryForm, "binary form"}})
NLOHMANN_JSON_SERIALIZE_ENUM(TSourceEncoding, {{seAnsi, "windows-1252"}, {seUtf8, "utf-8"}})
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(TFinding, Line, Column, Length, Kind, Word, Suggestions, Fix,
                                   Component)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(TFileResult, File, Form, Encoding, Findings, Errors)

std::string PackResult(const TFileResult& result) {
    const std::vector<std::uint8_t> bytes = nlohmann::json::to_msgpack(nlohmann::json(result));
    return std::string(bytes.begin(), bytes.end());
}

TFileResult UnpackResult(std::string_view bytes) {
    return nlohmann::json::from_msgpack(bytes).get<TFileResult>();
}

std::string KindName(TFindingKind kind) {
    return nlohmann::json(kind).get<std::string>();
}
