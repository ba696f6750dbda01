/*
 * Converts whole forms between binary and text, for strings, streams and files. The string
 * functions do the work: the kind of the input is determined from its content, the matching reader
 * builds a tree and a writer turns that into the other form. The stream and file versions wrap
 * them in input and output, and write only after the conversion has succeeded. Text can also be
 * laid over an existing binary form, whose container, header and encodings then guide the result.
 */
#include "platform/dfm/FormConversion.h"

#include "platform/CharCase.h"
#include "platform/Exceptions.h"
#include "platform/Files.h"
#include "platform/dfm/BinaryForm.h"
#include "platform/dfm/FormFileKind.h"
#include "platform/dfm/FormWriteBack.h"
#include "platform/dfm/TextForm.h"

#include <functional>
#include <istream>
#include <iterator>
#include <ostream>

namespace {

using Converter = std::function<std::string(std::string_view)>;

std::string ReadAll(std::istream& source) {
    // Takes the bytes straight from the buffer, so no white space is skipped, which would ruin a
    // binary form.
    std::string bytes{std::istreambuf_iterator<char>(source), std::istreambuf_iterator<char>()};
    if (source.bad())
        throw EInOutError("reading the form failed");
    return bytes;
}

void ConvertStream(std::istream& source, std::ostream& target, const Converter& convert) {
    // The result is complete before the first byte is written, so a form that fails to convert
    // leaves the target stream untouched.
    const std::string converted = convert(ReadAll(source));
    target.write(converted.data(), static_cast<std::streamsize>(converted.size()));
    if (!target)
        throw EInOutError("writing the converted form failed");
}

// Source and target may be the same file, as the source is read completely before the target is
// saved. A parser error is raised again with the file name in front, and the target keeps its old
// content.
void ConvertFile(std::string_view sourceFile, std::string_view targetFile,
                 const Converter& convert) {
    const std::string source = ReadFileBytes(sourceFile);
    std::string converted;
    try {
        converted = convert(source);
    } catch (const EParserError& error) {
        throw EParserError(std::string(sourceFile) + ": " + error.Message());
    }
    SaveFileAtomically(targetFile, converted);
}

std::unique_ptr<FormObject> ReadText(std::string_view text) {
    // Gives a binary form a clear message in place of a syntax error. Input of no recognised kind
    // still goes to the text parser, which reports what is wrong with it.
    const auto kind = FormFileKindOf(text);
    if (kind == TFormFileKind::fkResource || kind == TFormFileKind::fkStream)
        throw EParserError("line 1: text form expected, but this is a binary form");
    return ReadTextForm(text);
}

// The content alone decides between the two binary readers. The resource header is dropped here,
// so callers that want to keep it must use ReadFormResource themselves.
std::unique_ptr<FormObject> ReadBinary(std::string_view binary) {
    switch (FormFileKindOf(binary)) {
    case TFormFileKind::fkResource:
        return ReadFormResource(binary);
    case TFormFileKind::fkStream:
        return ReadFormStream(binary);
    case TFormFileKind::fkText:
        throw EParserError("byte offset 0: binary form expected, but this is a text form");
    case TFormFileKind::fkNone:
        break;
    }
    throw EParserError("byte offset 0: binary form expected (resource header $FF or \"TPF0\")");
}

std::string FormToText(std::string_view form) {
    if (FormFileKindOf(form) != TFormFileKind::fkText)
        return FormResourceToText(form, TChunkBreak::BetweenWords);
    // Parsed only to raise an error for malformed text; the tree is discarded and the text
    // returned as it was, with its layout intact.
    ReadTextForm(form);
    return std::string(form);
}

} // namespace

std::string FormResourceToText(std::string_view binary, TChunkBreak breaks) {
    return WriteTextForm(*ReadBinary(binary), breaks);
}

std::string FormResourceToTextOver(std::string_view binary, std::string_view originalText) {
    return WriteTextFormOver(*ReadBinary(binary), originalText);
}

// Passes no header, so the result gets the standard one, named after the root's class.
std::string FormTextToResource(std::string_view text) {
    return WriteFormResource(*ReadText(text));
}

std::string FormTextOver(std::string_view text, std::string_view original) {
    // Comes before the look at the original, so malformed text is refused even when it would be
    // returned unchanged.
    const auto edited = ReadText(text);
    const auto kind = FormFileKindOf(original);
    if (kind == TFormFileKind::fkText)
        return std::string(text);
    FormResourceHeader header;
    std::unique_ptr<FormObject> old;
    try {
        if (kind == TFormFileKind::fkResource)
            old = ReadFormResource(original, &header);
        else if (kind == TFormFileKind::fkStream)
            old = ReadFormStream(original);
    } catch (const EParserError&) {
        // A damaged original keeps nothing worth keeping; the text replaces it by the rules.
    }
    // Reached with an original that is damaged or of no recognised kind. There is no container to
    // preserve, so the result is a binary form file with the standard header.
    if (!old)
        return WriteFormResource(*edited);
    // Has to run before either writer, as both write the types found in the edited tree.
    KeepEncodings(*edited, *old);
    if (kind == TFormFileKind::fkStream)
        return WriteFormStream(*edited);
    // A resource name that differs from the class name survives as long as the class stays the
    // same. After a change of class the number must be cleared too, because the writer prefers it
    // to the name; the memory flags are kept in both cases.
    if (edited->ClassName != old->ClassName) {
        header.NameOrdinal.reset();
        header.Name = UpperCase(edited->ClassName);
    }
    return WriteFormResource(*edited, &header);
}

void ObjectResourceToText(std::istream& source, std::ostream& target) {
    ConvertStream(source, target,
                  [](std::string_view binary) { return FormResourceToText(binary); });
}

void ObjectTextToResource(std::istream& source, std::ostream& target) {
    ConvertStream(source, target, FormTextToResource);
}

void ObjectResourceToText(std::string_view sourceFile, std::string_view targetFile) {
    ConvertFile(sourceFile, targetFile,
                [](std::string_view binary) { return FormResourceToText(binary); });
}

void ObjectTextToResource(std::string_view sourceFile, std::string_view targetFile) {
    ConvertFile(sourceFile, targetFile, FormTextToResource);
}

void ObjectFormToText(std::string_view formFile, std::string_view textFile) {
    ConvertFile(formFile, textFile, FormToText);
}

void ObjectTextOverForm(std::string_view textFile, std::string_view formFile) {
    // Read before the conversion, which replaces this very file. A form file that does not exist
    // yet counts as an empty original.
    const std::string original = FileExists(formFile) ? ReadFileBytes(formFile) : std::string();
    ConvertFile(textFile, formFile,
                [&original](std::string_view text) { return FormTextOver(text, original); });
}
