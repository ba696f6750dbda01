/*
 * Gives typed access to one INI file by handing its stored name to the profile functions on each
 * call, with integers and Booleans converted on top of the string methods; nothing is cached here.
 */
#include "platform/IniFile.h"

#include "platform/Conversions.h"
#include "platform/Exceptions.h"
#include "platform/Profile.h"

TIniFile::TIniFile(std::string_view fileName) : FFileName(fileName) {}

std::string TIniFile::ReadString(std::string_view section, std::string_view key,
                                 std::string_view defaultValue) const {
    return GetPrivateProfileString(section, key, defaultValue, FFileName);
}

int TIniFile::ReadInteger(std::string_view section, std::string_view key, int defaultValue) const {
    // The empty default marks a missing key; it is no number, so StrToIntDef falls back to
    // `defaultValue`.
    return StrToIntDef(ReadString(section, key, ""), defaultValue);
}

bool TIniFile::ReadBool(std::string_view section, std::string_view key, bool defaultValue) const {
    return ReadInteger(section, key, defaultValue ? 1 : 0) != 0;
}

void TIniFile::WriteString(std::string_view section, std::string_view key, std::string_view value) {
    // The message gives the resolved path, so a name without a folder shows where the write was
    // tried.
    if (!WritePrivateProfileString(section, key, value, FFileName))
        throw EFCreateError("Cannot create file " + ProfileFilePath(FFileName));
}

void TIniFile::WriteInteger(std::string_view section, std::string_view key, int value) {
    WriteString(section, key, IntToStr(value));
}

void TIniFile::WriteBool(std::string_view section, std::string_view key, bool value) {
    WriteString(section, key, value ? "1" : "0");
}
