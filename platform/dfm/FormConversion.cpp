/*
 * Turns a form resource from binary to text or back in three layers. The two string converters
 * pick a reader by the kind told from the first bytes and hand the resulting tree to the writer of
 * the other form. Two helpers wrap stream or file handling around a converter, and the public
 * overloads only pair a helper with a converter. Both directions therefore share one order of
 * steps: read everything, convert, then write.
 */
#include "platform/dfm/FormConversion.h"

#include "platform/Exceptions.h"
#include "platform/Files.h"
#include "platform/dfm/BinaryForm.h"
#include "platform/dfm/FormFileKind.h"
#include "platform/dfm/TextForm.h"

#include <istream>
#include <iterator>
#include <ostream>

namespace {

using Converter = std::string (*)(std::string_view);

std::string ReadAll(std::istream& source) {
    std::string bytes{std::istreambuf_iterator<char>(source), std::istreambuf_iterator<char>()};
    if (source.bad())
        throw EInOutError("reading the form failed");
    return bytes;
}

void ConvertStream(std::istream& source, std::ostream& target, Converter convert) {
    const std::string converted = convert(ReadAll(source));
    target.write(converted.data(), static_cast<std::streamsize>(converted.size()));
    if (!target)
        throw EInOutError("writing the converted form failed");
}

void ConvertFile(std::string_view sourceFile, std::string_view targetFile, Converter convert) {
    const std::string source = ReadFileBytes(sourceFile);
    std::string converted;
    try {
        // Only EParserError is caught below, so file errors pass unchanged. A float that the text
        // writer refuses is an EParserError too, so it also gets the file name.
        converted = convert(source);
    } catch (const EParserError& error) {
        throw EParserError(std::string(sourceFile) + ": " + error.Message());
    }
    SaveFileAtomically(targetFile, converted);
}

} // namespace

std::string FormResourceToText(std::string_view binary) {
    switch (FormFileKindOf(binary)) {
    case TFormFileKind::fkResource:
        return WriteTextForm(*ReadFormResource(binary));
    case TFormFileKind::fkStream:
        return WriteTextForm(*ReadFormStream(binary));
    case TFormFileKind::fkText:
        throw EParserError("byte offset 0: binary form expected, but this is a text form");
    case TFormFileKind::fkNone:
        break;
    }
    throw EParserError("byte offset 0: binary form expected (resource header $FF or \"TPF0\")");
}

std::string FormTextToResource(std::string_view text) {
    const auto kind = FormFileKindOf(text);
    if (kind == TFormFileKind::fkResource || kind == TFormFileKind::fkStream)
        throw EParserError("line 1: text form expected, but this is a binary form");
    return WriteFormResource(*ReadTextForm(text));
}

void ObjectResourceToText(std::istream& source, std::ostream& target) {
    ConvertStream(source, target, FormResourceToText);
}

void ObjectTextToResource(std::istream& source, std::ostream& target) {
    ConvertStream(source, target, FormTextToResource);
}

void ObjectResourceToText(std::string_view sourceFile, std::string_view targetFile) {
    ConvertFile(sourceFile, targetFile, FormResourceToText);
}

void ObjectTextToResource(std::string_view sourceFile, std::string_view targetFile) {
    ConvertFile(sourceFile, targetFile, FormTextToResource);
}
