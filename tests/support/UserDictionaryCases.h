#pragma once
// The files a user dictionary may be, for the tests of every program that saves one: those a save
// would destroy (the main dictionary, another .DCT, a binary, a list whose words end at a NUL, a
// password file, and a link to each), which must be refused and left as they were, and those it
// may write (a missing file, a word list, and a link to each), after the word "zzhelo" is added.

#include "tests/support/TempFolder.h"

#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace userdictionarytest {

inline const std::string AddedWord = "zzhelo";

struct TUserDictionaryCase {
    std::string Name;
    // Makes the file at `path`; a link's target goes into `folder`.
    std::function<void(const std::string& path, const std::string& folder)> Make;
    std::string Reason; // why a save is refused; empty when it goes through
    std::string Saved;  // the file after a save that went through
    bool Missing = false;
};

using TMake = std::function<void(const std::string& path, const std::string& folder)>;

// The file `make` makes, in `folder`, with a symbolic link to it at `path`.
inline TMake LinkTo(TMake make) {
    return [make = std::move(make)](const std::string& path, const std::string& folder) {
        make(folder + "/target", folder);
        std::filesystem::create_symlink(folder + "/target", path);
    };
}

inline TMake WithBytes(std::string bytes) {
    return [bytes = std::move(bytes)](const std::string& path, const std::string&) {
        TempFolder::WriteFile(path, bytes);
    };
}

// The cases, for a program whose main dictionary is the file `mainDictionary` (its full name,
// without links).
inline std::vector<TUserDictionaryCase> UserDictionaryCases(const std::string& mainDictionary) {
    namespace fs = std::filesystem;
    // A hard link where the temporary folder shares the dictionary's file system, else a link.
    const TMake theMainDictionary = [mainDictionary](const std::string& path, const std::string&) {
        std::error_code error;
        fs::create_hard_link(mainDictionary, path, error);
        if (error)
            fs::create_symlink(mainDictionary, path);
    };
    const TMake anotherDCT = [mainDictionary](const std::string& path, const std::string&) {
        fs::copy_file(mainDictionary, path);
    };
    const TMake binary = WithBytes(std::string("\x7F"
                                               "ELF\2\1\1\0\0\0\0\0\0\0\0\0\3\0>\0apple\r\n",
                                               27));
    const TMake nulInTheMiddle = WithBytes(std::string("apple\r\nbb\0x\r\ncherry\r\ndate\r\n", 27));
    const TMake passwords =
        WithBytes("root:x:0:0:root:/root:/bin/bash\n"
                  "daemon:x:1:1:daemon:/usr/sbin:/usr/sbin/nologin\n"
                  "nobody:x:65534:65534:nobody:/nonexistent:/usr/sbin/nologin\n");
    const TMake nothing = [](const std::string&, const std::string&) {};
    const std::string longLine(300, 'y');
    const TMake wordList = WithBytes("apple\r\nNew York\r\n" + longLine + "\r\nzebra\r\n");

    const std::string mainReason = "it is the dictionary " + mainDictionary + " itself";
    const std::string dctReason = "it is a .DCT dictionary, not a word list";
    const std::string binaryReason = "it is a binary file";
    const std::string nulReason = "its words end early, at a NUL byte at byte 9 of 27";
    const std::string passwordReason = "it is no word list: 3 of its 3 lines are no words";
    const std::string created = AddedWord + "\r\n";
    const std::string wordListSaved =
        "apple\r\nNew York\r\n" + longLine + "\r\nzebra\r\n" + AddedWord + "\r\n";
    return {
        {"the main dictionary, by another name", theMainDictionary, mainReason, ""},
        {"a link to the main dictionary",
         [mainDictionary](const std::string& path, const std::string&) {
             fs::create_symlink(mainDictionary, path);
         },
         mainReason, ""},
        {"another .DCT", anotherDCT, dctReason, ""},
        {"a link to another .DCT", LinkTo(anotherDCT), dctReason, ""},
        {"a binary file", binary, binaryReason, ""},
        {"a link to a binary file", LinkTo(binary), binaryReason, ""},
        {"a NUL in the middle", nulInTheMiddle, nulReason, ""},
        {"a link to a file with a NUL in the middle", LinkTo(nulInTheMiddle), nulReason, ""},
        {"a password file", passwords, passwordReason, ""},
        {"a link to a password file", LinkTo(passwords), passwordReason, ""},
        {"a missing file", nothing, "", created, true},
        {"a link to a missing file", LinkTo(nothing), "", created, true},
        {"a word list", wordList, "", wordListSaved},
        {"a link to a word list", LinkTo(wordList), "", wordListSaved},
    };
}

// The file at `path` as it stands: a link with its target's bytes, or the file's bytes.
inline std::string Standing(const std::string& path) {
    namespace fs = std::filesystem;
    std::string bytes = fs::exists(path) ? TempFolder::Read(path) : "(nothing)";
    if (fs::is_symlink(fs::symlink_status(path)))
        return "link to " + fs::read_symlink(path).string() + ": " + bytes;
    return bytes;
}

// The words a program tells the user when it refuses to save over `path` for `reason`.
inline std::string Refusal(const std::string& path, const std::string& reason) {
    return "Words added are not saved to the user dictionary " + path + ": " + reason;
}

} // namespace userdictionarytest
