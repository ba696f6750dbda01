#pragma once
// The framing of the language server protocol's messages: a header of "Name: value" lines ended
// by an empty line, whose Content-Length gives the length in bytes of the JSON body after it.
// Header lines end with CR LF, as the protocol writes them; a lone LF is taken too. Other
// header fields (Content-Type) are passed over.
//
// What cannot be a frame is reported as a frame with an error, and reading goes on after it,
// so that every fault gets its answer and none ends the session: a header line that is no
// "Name: value" or is longer than MaxHeaderLine, a header without a Content-Length or with one
// that is no number, and a body longer than MaxBodyLength, whose bytes are passed over as they
// come. So the reader never holds much more than MaxBodyLength bytes, whatever it is fed.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct TFrame {
    std::string Body;
    // Why no body could be read; empty for a frame with a body.
    std::string Error;
};

class TFrameReader {
public:
    static constexpr std::size_t MaxHeaderLine = 8192;
    static constexpr std::uint64_t MaxBodyLength = std::uint64_t(64) << 20;

    void Feed(std::string_view bytes);
    // The next frame of the bytes fed so far; none until it is whole.
    std::optional<TFrame> Next();

private:
    std::optional<TFrame> NextHeaderLine();
    std::optional<TFrame> EndOfHeader();
    std::string_view Unread() const { return std::string_view(FBytes).substr(FRead); }
    void Consume(std::size_t count);
    void ForgetHeader();

    std::string FBytes;
    std::size_t FRead = 0;
    // A header line is being read: a field or a fault has been met since the last empty line.
    bool FInHeader = false;
    std::optional<std::uint64_t> FLength;
    std::string FHeaderError;
    // Reading the body of FLength bytes.
    bool FInBody = false;
    // Bytes still to pass over: of a body too long to read, or of a header line too long.
    std::uint64_t FSkipBytes = 0;
    bool FSkipLine = false;
};

// The header of a body of `length` bytes, and a body framed for sending.
std::string FrameHeader(std::size_t length);
std::string FramedMessage(std::string_view body);
