#pragma once
// Building form bytes by hand for the form converter's tests.

#include <cstdint>
#include <string>
#include <string_view>

// "03 CA 00" as bytes.
inline std::string Hex(std::string_view hex) {
    std::string bytes;
    for (std::size_t i = 0; i < hex.size(); ++i) {
        if (hex[i] == ' ')
            continue;
        bytes.push_back(static_cast<char>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
        ++i;
    }
    return bytes;
}

// A short string: its length byte, then its bytes.
inline std::string Short(std::string_view text) {
    return std::string(1, static_cast<char>(text.size())) + std::string(text);
}

inline std::string Dword(std::uint32_t value) {
    std::string bytes;
    for (int i = 0; i < 4; ++i)
        bytes.push_back(static_cast<char>(value >> (8 * i)));
    return bytes;
}

// A binary form file: the resource header with `name` and `flags` over `stream`.
inline std::string Resource(std::string_view name, const std::string& stream,
                            std::string_view flags = "30 10") {
    return Hex("FF 0A 00") + std::string(name) + '\0' + Hex(flags) + Dword(stream.size()) + stream;
}

// A form TForm1 named Form1 with the given property bytes and no children.
inline std::string BinaryForm(const std::string& properties) {
    return Resource("TFORM1",
                    "TPF0" + Short("TForm1") + Short("Form1") + properties + Hex("00 00"));
}

inline std::string TextForm(const std::string& lines) {
    return "object Form1: TForm1\r\n" + lines + "end\r\n";
}
