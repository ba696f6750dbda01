/*
 * Turns a file's bytes into CR LF text in code page 1252 and back, with two flags noted on reading
 * that steer the conversions on writing.
 */
#include "tools/spellpad/TextFile.h"

#include "platform/CodePages.h"
#include "platform/Exceptions.h"
#include "platform/Files.h"

namespace {

// Every LF becomes CR LF (one that has its CR already stays).
std::string WithCrLf(std::string_view text) {
    std::string result;
    result.reserve(text.size() + text.size() / 16);
    for (size_t i = 0; i < text.size(); ++i) {
        // A CR LF pair stays whole: "a\nb\r\nc" becomes "a\r\nb\r\nc".
        if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r'))
            result += '\r';
        result += text[i];
    }
    return result;
}

// Drops a CR just when an LF follows; the bounds test keeps one that ends the text.
std::string WithoutCr(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i)
        if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n'))
            result += text[i];
    return result;
}

} // namespace

TTextFile ReadTextFile(const std::string& fileName) {
    TTextFile file;
    if (FileTypeOf(fileName) == ftMissing)
        return file;
    const std::string bytes = ReadFileBytes(fileName);
    // Must look at the raw bytes: after WithCrLf any text with a line end would pass as CR LF.
    file.CrLf = bytes.find("\r\n") != std::string::npos;
    file.Utf8 = IsValidUtf8(bytes);
    std::string ansi = bytes;
    if (file.Utf8) {
        std::optional<std::string> converted = Utf8ToAnsi(bytes);
        if (!converted)
            throw EConvertError(fileName + " holds characters that code page 1252 lacks; they "
                                           "cannot be edited here");
        ansi = std::move(*converted);
    }
    file.Text = WithCrLf(ansi);
    return file;
}

void WriteTextFile(const std::string& fileName, const TTextFile& file) {
    // Mixed line ends set CrLf on reading, so they are saved as CR LF throughout.
    const std::string text = file.CrLf ? file.Text : WithoutCr(file.Text);
    SaveFileAtomically(fileName, file.Utf8 ? AnsiToUtf8(text) : text);
}
