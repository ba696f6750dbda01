// The framing of messages: what a client sends, whole or a byte at a time, gives the same
// bodies, and each fault of a header is one error after which reading goes on.

#include "host/lsp/MessageFraming.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Each frame's body, or "!" and its error.
std::vector<std::string> Frames(const std::string& input, bool byteByByte) {
    TFrameReader reader;
    std::vector<std::string> frames;
    // One Feed can complete several frames, so this drains the reader until Next has nothing more.
    // The "!" keeps a fault apart from a body, even an empty one, which comes out as "".
    const auto take = [&] {
        while (std::optional<TFrame> frame = reader.Next())
            frames.push_back(frame->Error.empty() ? frame->Body : "!" + frame->Error);
    };
    if (byteByByte) {
        for (char c : input) {
            // The view points at the loop's own copy of the byte, which is gone by the next pass,
            // so the reader cannot lean on it after Feed returns.
            reader.Feed(std::string_view(&c, 1));
            take();
        }
    } else {
        reader.Feed(input);
        take();
    }
    return frames;
}

using TFrames = std::vector<std::string>;

TEST(MessageFramingTest, BodiesAndFaultsAsTheyCome) {
    // One byte over the limit. The case below doubles it to 16386 bytes without a line end, and
    // still expects a single error.
    const std::string longLine(TFrameReader::MaxHeaderLine + 1, 'x');
    // In the last case the "{}" counts as the first two bytes of the refused body, so no second
    // frame follows the error.
    const struct {
        std::string input;
        TFrames frames;
    } cases[] = {
        {"Content-Length: 2\r\n\r\n{}Content-Length: 3\r\n\r\n[1]", {"{}", "[1]"}},
        {"content-length:2\n"
         "Content-Type: application/vscode-jsonrpc; charset=utf-8\n\n{}",
         {"{}"}},
        {"\r\n\r\nContent-Length: 0\r\n\r\n", {""}},
        {"Content-Type: x\r\n\r\n", {"!the header has no Content-Length"}},
        {"Content-Length: 1e3\r\n\r\n", {"!the Content-Length is no number of bytes: 1e3"}},
        {"Content-Length: -1\r\n\r\n", {"!the Content-Length is no number of bytes: -1"}},
        // A body without a header, then the next message: reading finds its header again.
        {"{\"id\":1}\r\nContent-Length: 2\r\n\r\n{}", {"!not a header line: {\"id\":1}", "{}"}},
        {"{\"id\":1}Content-Length: 2\r\n\r\n{}",
         {"!not a header line: {\"id\":1}Content-Length: 2", "{}"}},
        {longLine + longLine + "\r\nContent-Length: 2\r\n\r\n{}",
         {"!a header line is longer than 8192 bytes", "{}"}},
        {"Content-Length: 67108865\r\n\r\n{}",
         {"!the body of 67108865 bytes is longer than 67108864, and is passed over"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Frames(c.input, false), c.frames) << c.input.substr(0, 80);
        EXPECT_EQ(Frames(c.input, true), c.frames) << c.input.substr(0, 80) << " (byte by byte)";
    }
}

TEST(MessageFramingTest, ABodyTooLongIsPassedOverAndTheNextOneRead) {
    TFrameReader reader;
    // 67108864 + 10 bytes: the loop below feeds 64 chunks of 1048576, and the 10 bytes left over
    // go in with the next header.
    const std::uint64_t length = TFrameReader::MaxBodyLength + 10;
    reader.Feed("Content-Length: " + std::to_string(length) + "\r\n\r\n");
    // The error comes on the header alone, before any body byte. Taking it here lets the loop
    // expect nothing from Next.
    ASSERT_TRUE(reader.Next().has_value());
    const std::string chunk(1 << 20, 'z');
    for (std::uint64_t fed = 0; fed + chunk.size() <= length; fed += chunk.size()) {
        reader.Feed(chunk);
        EXPECT_FALSE(reader.Next().has_value());
    }
    reader.Feed(std::string(length % chunk.size(), 'z') + "Content-Length: 2\r\n\r\n{}");
    const std::optional<TFrame> next = reader.Next();
    ASSERT_TRUE(next.has_value());
    EXPECT_EQ(next->Body, "{}");
}

TEST(MessageFramingTest, AFramedMessageReadsBack) {
    TFrameReader reader;
    // The é is two bytes in UTF-8, so the body has 16 characters but 17 bytes. A length counted in
    // characters would lose the closing brace.
    const std::string body = "{\"text\": \"caf\xC3\xA9\"}";
    reader.Feed(FramedMessage(body));
    const std::optional<TFrame> frame = reader.Next();
    ASSERT_TRUE(frame.has_value());
    EXPECT_EQ(frame->Body, body);
}

} // namespace
