/*
 * Cuts a stream of bytes, fed in chunks of whatever size, into message bodies, and writes the
 * header for bodies going out. Feed only appends to a buffer; Next does the reading and keeps its
 * state between calls, so a frame may be split anywhere. It passes over skipped bytes first, then
 * takes a body whose length is known, else reads header lines until an empty one settles what
 * follows. After a frame with an error, Next can be called again at once.
 */
#include "host/lsp/MessageFraming.h"

#include "platform/CharCase.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace {

constexpr std::string_view ContentLength = "content-length";

std::string_view Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// Header field names are made of letters, digits and hyphens here (Content-Length, Content-Type).
bool IsFieldName(std::string_view name) {
    return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '-';
    });
}

// Where a Content-Length field starts inside a line that is no header line (the rest of a body
// whose length was unknown, run into the next message's header), or npos.
std::size_t ContentLengthInside(std::string_view line) {
    // The search starts at 1, so a position found is never 0 and the caller that consumes up to it
    // moves forward.
    return LowerCase(line).find(std::string(ContentLength) + ":", 1);
}

} // namespace

void TFrameReader::Feed(std::string_view bytes) {
    // What was read already goes once it is the larger part, so that the buffer never holds
    // much more than one frame.
    if (FRead > 65536 && FRead * 2 > FBytes.size()) {
        // With 70000 of 100000 bytes read the front is erased; with 70000 of 200000 it stays,
        // since erasing would move a rest longer than what it frees.
        FBytes.erase(0, FRead);
        FRead = 0;
    }
    FBytes.append(bytes);
}

void TFrameReader::Consume(std::size_t count) {
    FRead += count;
}

void TFrameReader::ForgetHeader() {
    FInHeader = false;
    FLength.reset();
    FHeaderError.clear();
}

std::optional<TFrame> TFrameReader::Next() {
    for (;;) {
        if (FSkipBytes > 0) {
            const auto count =
                static_cast<std::size_t>(std::min<std::uint64_t>(FSkipBytes, Unread().size()));
            Consume(count);
            FSkipBytes -= count;
            if (FSkipBytes > 0)
                return std::nullopt;
        }
        if (FInBody) {
            const auto length = static_cast<std::size_t>(*FLength);
            if (Unread().size() < length)
                return std::nullopt;
            TFrame frame{std::string(Unread().substr(0, length)), {}};
            Consume(length);
            FInBody = false;
            ForgetHeader();
            return frame;
        }
        // NextHeaderLine gives none both for a line it took and for a line that is not whole yet;
        // only the moved offset tells them apart.
        const std::size_t before = FRead;
        if (std::optional<TFrame> frame = NextHeaderLine())
            return frame;
        // Nothing was read: the rest of the line has not come yet.
        if (FRead == before)
            return std::nullopt;
    }
}

std::optional<TFrame> TFrameReader::NextHeaderLine() {
    const std::string_view unread = Unread();
    if (FSkipLine) {
        // The rest of a line too long to read, reported when it began.
        const std::size_t end = unread.find('\n');
        Consume(end == std::string_view::npos ? unread.size() : end + 1);
        FSkipLine = end == std::string_view::npos;
        return std::nullopt;
    }
    // One byte beyond the limit is searched, so that a line of exactly 8192 bytes, its CR counted,
    // still finds its LF; 8193 bytes without one are a fault.
    const std::size_t end = unread.substr(0, MaxHeaderLine + 1).find('\n');
    if (end == std::string_view::npos) {
        if (unread.size() <= MaxHeaderLine)
            return std::nullopt;
        FSkipLine = true;
        ForgetHeader();
        return TFrame{{},
                      "a header line is longer than " + std::to_string(MaxHeaderLine) + " bytes"};
    }
    std::string_view line = unread.substr(0, end);
    if (line.ends_with('\r'))
        line.remove_suffix(1);
    if (line.empty()) {
        Consume(end + 1);
        return EndOfHeader();
    }
    const std::size_t colon = line.find(':');
    if (colon == std::string_view::npos || !IsFieldName(line.substr(0, colon))) {
        const std::size_t resumed = ContentLengthInside(line);
        // In {"a":1}Content-Length: 5 the field is found at 7, so the next call starts at that
        // header. Consume only moves the offset, so the line quoted below is still there.
        Consume(resumed == std::string_view::npos ? end + 1 : resumed);
        ForgetHeader();
        return TFrame{{}, "not a header line: " + std::string(line.substr(0, 80))};
    }
    Consume(end + 1);
    FInHeader = true;
    if (LowerCase(line.substr(0, colon)) != ContentLength)
        return std::nullopt;
    const std::string_view value = Trimmed(line.substr(colon + 1));
    std::uint64_t length = 0;
    // Parsing stops at the first character that is no digit, so 12x leaves last short of the end,
    // and a number over 64 bits sets error. The fault is kept rather than returned, so the lines
    // up to the empty one are still read as this header.
    const auto [last, error] = std::from_chars(value.data(), value.data() + value.size(), length);
    if (value.empty() || error != std::errc() || last != value.data() + value.size())
        FHeaderError =
            "the Content-Length is no number of bytes: " + std::string(value.substr(0, 80));
    else
        FLength = length;
    return std::nullopt;
}

std::optional<TFrame> TFrameReader::EndOfHeader() {
    // An empty line outside a header, such as one left after a fault, is passed over without an
    // error.
    if (!FInHeader)
        return std::nullopt;
    std::string error = FHeaderError;
    if (error.empty() && !FLength)
        error = "the header has no Content-Length";
    if (error.empty() && *FLength > MaxBodyLength) {
        error = "the body of " + std::to_string(*FLength) + " bytes is longer than " +
                std::to_string(MaxBodyLength) + ", and is passed over";
        FSkipBytes = *FLength;
    }
    if (!error.empty()) {
        ForgetHeader();
        return TFrame{{}, error};
    }
    FInBody = true;
    return std::nullopt;
}

std::string FrameHeader(std::size_t length) {
    return "Content-Length: " + std::to_string(length) + "\r\n\r\n";
}

std::string FramedMessage(std::string_view body) {
    return FrameHeader(body.size()) + std::string(body);
}
