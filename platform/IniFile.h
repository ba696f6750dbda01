#pragma once
// The class library's INI file object over the profile functions. Booleans are written as "1" and
// "0"; any integer other than 0 reads as true.

#include <string>
#include <string_view>

class TIniFile {
public:
    explicit TIniFile(std::string_view fileName);

    const std::string& FileName() const { return FFileName; }

    std::string ReadString(std::string_view section, std::string_view key,
                           std::string_view defaultValue) const;
    int ReadInteger(std::string_view section, std::string_view key, int defaultValue) const;
    bool ReadBool(std::string_view section, std::string_view key, bool defaultValue) const;

    // Raise EFCreateError naming the file when it cannot be written.
    void WriteString(std::string_view section, std::string_view key, std::string_view value);
    void WriteInteger(std::string_view section, std::string_view key, int value);
    void WriteBool(std::string_view section, std::string_view key, bool value);

private:
    std::string FFileName;
};
