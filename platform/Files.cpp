#include "platform/Files.h"

#include "platform/Exceptions.h"
#include "platform/FileNames.h"

#include <dirent.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace {

// Closes the descriptor on every way out of a function, exceptions included. A negative Fd means
// there is nothing to close.
struct FileDescriptor {
    int Fd;
    ~FileDescriptor() {
        if (Fd >= 0)
            close(Fd);
    }
};

std::optional<struct stat> StatOf(const std::string& path) {
    struct stat info;
    if (stat(path.c_str(), &info) != 0)
        return std::nullopt;
    return info;
}

// The file a save replaces: `path`, or the file its chain of symbolic links ends at (which need
// not exist yet), so that a link stays a link and its target gets the new bytes. None for a chain
// that loops.
std::optional<std::filesystem::path> FileBehindLinks(const std::string& path) {
    std::filesystem::path current = path;
    // The kernel's own limit for following links.
    for (int hops = 0; hops < 40; ++hops) {
        std::error_code error;
        if (!std::filesystem::is_symlink(std::filesystem::symlink_status(current, error)))
            return current;
        const std::filesystem::path target = std::filesystem::read_symlink(current, error);
        if (error)
            return current;
        current = target.is_absolute() ? target : current.parent_path() / target;
    }
    return std::nullopt;
}

mode_t NewFileMode() {
    // The mask can only be read by setting it, so it is swapped for 0 and put back at once. A mask
    // of 022 gives 0666 & ~022 = 0644.
    mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

std::atomic<std::int64_t> CurrentMaxFileSize = DefaultMaxFileSize;

TFileType TypeOfMode(mode_t mode) {
    if (S_ISREG(mode))
        return ftRegular;
    if (S_ISDIR(mode))
        return ftFolder;
    if (S_ISFIFO(mode))
        return ftPipe;
    if (S_ISSOCK(mode))
        return ftSocket;
    return ftDevice;
}

// Why a reader refuses a file of this type; none for a regular file.
std::optional<std::string> TypeRefusal(TFileType type) {
    switch (type) {
    case ftRegular:
        break;
    case ftMissing:
        return "no such file";
    case ftFolder:
        return "it is a folder";
    case ftPipe:
        return "it is a named pipe (FIFO), not a file";
    case ftDevice:
        return "it is a device, not a file";
    case ftSocket:
        return "it is a socket, not a file";
    }
    return std::nullopt;
}

std::string TooLarge() {
    return "it is larger than the limit of " + FileSizeText(MaxFileSize());
}

// Why a reader refuses the file `info` tells of; none when it may read it.
std::optional<std::string> RefusalOf(const struct stat& info, TSizeLimit limit) {
    if (std::optional<std::string> refusal = TypeRefusal(TypeOfMode(info.st_mode)))
        return refusal;
    if (limit == slMaxFileSize && info.st_size > MaxFileSize())
        return TooLarge();
    return std::nullopt;
}

[[noreturn]] void RaiseRefusal(std::string_view fileName, const std::string& refusal) {
    throw EFOpenError("Cannot read " + std::string(fileName) + ": " + refusal);
}

struct TOpenedFile {
    FileDescriptor File;
    std::int64_t Size;
};

// The file opened as OpenFileForReading says. Its type is looked at before it is opened, so that
// no device is opened at all, and again once it is open, for a file put in its place meanwhile.
TOpenedFile OpenChecked(std::string_view fileName, TSizeLimit limit) {
    const std::string path = ResolveFileName(fileName);
    if (const auto info = StatOf(path))
        if (const std::optional<std::string> refusal = RefusalOf(*info, limit))
            RaiseRefusal(fileName, *refusal);
    TOpenedFile opened{{open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)}, 0};
    struct stat info;
    if (opened.File.Fd < 0 || fstat(opened.File.Fd, &info) != 0)
        throw EFOpenError("Cannot open file " + std::string(fileName));
    if (const std::optional<std::string> refusal = RefusalOf(info, limit))
        RaiseRefusal(fileName, *refusal);
    // A regular file reads as ever; only the open had to be kept from waiting.
    fcntl(opened.File.Fd, F_SETFL, fcntl(opened.File.Fd, F_GETFL) & ~O_NONBLOCK);
    opened.Size = info.st_size;
    return opened;
}

// The start of the names of a save's temporary files beside `target`.
std::string TemporaryPrefix(const std::filesystem::path& target) {
    return "." + target.filename().string() + ".save-";
}

// Removes the temporary files that saves of `target` killed before their rename left behind. A
// save holds a lock on its temporary file until it is renamed, so a file whose lock can be had
// belongs to no save any more.
void RemoveStaleTemporaries(const std::filesystem::path& target) {
    const std::string folder = target.parent_path().string();
    const std::string prefix = TemporaryPrefix(target);
    DIR* entries = opendir(folder.c_str());
    if (!entries)
        return;
    while (const dirent* entry = readdir(entries)) {
        const std::string_view name = entry->d_name;
        if (name.size() != prefix.size() + 6 || !name.starts_with(prefix))
            continue;
        const std::string path = folder + "/" + std::string(name);
        FileDescriptor stale{open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC)};
        if (stale.Fd >= 0 && flock(stale.Fd, LOCK_EX | LOCK_NB) == 0)
            unlink(path.c_str());
    }
    closedir(entries);
}

// A new temporary file beside `target` under `temp` (filled in), locked for the life of the
// save. Another save's clean-up may take a file in the moment between its creation and its
// lock; the file then is gone from the folder, and another is made.
int CreateTemporary(const std::filesystem::path& target, std::string& temp) {
    for (int attempt = 0; attempt < 3; ++attempt) {
        temp = (target.parent_path() / (TemporaryPrefix(target) + "XXXXXX")).string();
        const int fd = mkstemp(temp.data());
        if (fd < 0)
            return -1;
        struct stat opened, named;
        if (flock(fd, LOCK_EX | LOCK_NB) == 0 && fstat(fd, &opened) == 0 &&
            stat(temp.c_str(), &named) == 0 && opened.st_ino == named.st_ino &&
            opened.st_dev == named.st_dev)
            return fd;
        close(fd);
    }
    return -1;
}

// The new file takes the old one's owner and group where the process may give them (root, or a
// group the user belongs to), then its permission bits, which a change of owner may clear.
bool TakeOwnerAndMode(int fd, const std::optional<struct stat>& old) {
    if (old && fchown(fd, old->st_uid, old->st_gid) != 0)
        (void)fchown(fd, static_cast<uid_t>(-1), old->st_gid);
    return fchmod(fd, old ? (old->st_mode & 07777) : NewFileMode()) == 0;
}

} // namespace

TFileType FileTypeOf(std::string_view fileName) {
    const auto info = StatOf(ResolveFileName(fileName));
    return info ? TypeOfMode(info->st_mode) : ftMissing;
}

std::int64_t MaxFileSize() {
    return CurrentMaxFileSize;
}

void SetMaxFileSize(std::int64_t bytes) {
    CurrentMaxFileSize = bytes;
}

std::optional<std::int64_t> ParseFileSize(std::string_view text) {
    std::int64_t number = 0;
    std::size_t i = 0;
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
        if (number > (INT64_MAX - 9) / 10)
            return std::nullopt;
        number = number * 10 + (text[i] - '0');
    }
    if (i == 0 || number == 0)
        return std::nullopt;
    std::string unit(text.substr(i));
    for (char& c : unit)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (unit.size() == 3 && unit.substr(1) == "IB")
        unit.resize(1);
    int shift = 0;
    if (unit == "K")
        shift = 10;
    else if (unit == "M")
        shift = 20;
    else if (unit == "G")
        shift = 30;
    else if (!unit.empty())
        return std::nullopt;
    if (number > (INT64_MAX >> shift))
        return std::nullopt;
    return number << shift;
}

std::string FileSizeText(std::int64_t bytes) {
    static constexpr std::pair<int, std::string_view> Units[] = {
        {30, " GiB"}, {20, " MiB"}, {10, " KiB"}};
    for (const auto& [shift, unit] : Units) {
        const std::int64_t size = std::int64_t(1) << shift;
        if (bytes >= size && bytes % size == 0)
            return std::to_string(bytes >> shift) + std::string(unit);
    }
    return std::to_string(bytes) + (bytes == 1 ? " byte" : " bytes");
}

std::optional<std::string> ReadRefusal(std::string_view fileName) {
    const auto info = StatOf(ResolveFileName(fileName));
    return info ? RefusalOf(*info, slMaxFileSize) : TypeRefusal(ftMissing);
}

int OpenFileForReading(std::string_view fileName, TSizeLimit limit) {
    TOpenedFile opened = OpenChecked(fileName, limit);
    const int fd = opened.File.Fd;
    opened.File.Fd = -1;
    return fd;
}

bool WriteAll(int fd, std::string_view bytes) {
    // One write may take only part of the bytes: with 10 offered and 4 written, the next pass
    // offers the last 6.
    while (!bytes.empty()) {
        ssize_t written = write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

bool FileExists(std::string_view fileName) {
    auto info = StatOf(ResolveFileName(fileName));
    return info && !S_ISDIR(info->st_mode);
}

std::optional<std::int64_t> FileSizeOf(std::string_view fileName) {
    auto info = StatOf(ResolveFileName(fileName));
    if (!info || S_ISDIR(info->st_mode))
        return std::nullopt;
    return static_cast<std::int64_t>(info->st_size);
}

std::string ReadFileBytes(std::string_view fileName) {
    const TOpenedFile opened = OpenChecked(fileName, slMaxFileSize);
    std::string bytes;
    // Room for the whole file at once: grown step by step, a large file would be held twice.
    bytes.reserve(static_cast<std::size_t>(opened.Size));
    char chunk[65536];
    for (;;) {
        ssize_t got = read(opened.File.Fd, chunk, sizeof chunk);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            throw EInOutError("Read error on file " + std::string(fileName), errno);
        if (got == 0)
            break;
        // A file that grows while it is read is held to the limit too.
        if (static_cast<std::int64_t>(bytes.size()) + got > MaxFileSize())
            RaiseRefusal(fileName, TooLarge());
        bytes.append(chunk, static_cast<std::size_t>(got));
    }
    return bytes;
}

// A device or a pipe cannot be replaced by a new file (renaming over /dev/null would turn it
// into a plain file): the bytes are written into it instead.
void WriteIntoSpecialFile(std::string_view fileName, const std::string& path,
                          std::string_view bytes) {
    FileDescriptor file{open(path.c_str(), O_WRONLY | O_CLOEXEC)};
    if (file.Fd < 0)
        throw EFCreateError("Cannot create file " + std::string(fileName));
    if (!WriteAll(file.Fd, bytes))
        throw EInOutError("Write error on file " + std::string(fileName), errno);
}

std::optional<std::string> FileASaveReplaces(std::string_view fileName) {
    const auto target = FileBehindLinks(ResolveFileName(fileName));
    if (!target)
        return std::nullopt;
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::weakly_canonical(
        std::filesystem::absolute(*target, error).parent_path(), error);
    return ((error ? target->parent_path() : folder) / target->filename()).string();
}

void SaveFileAtomically(std::string_view fileName, std::string_view bytes) {
    const auto target = FileBehindLinks(ResolveFileName(fileName));
    if (!target)
        throw EFCreateError("Cannot create file " + std::string(fileName));
    const std::string path = target->string();
    if (auto existing = StatOf(path); existing && !S_ISREG(existing->st_mode)) {
        if (S_ISDIR(existing->st_mode))
            throw EFCreateError("Cannot create file " + std::string(fileName));
        return WriteIntoSpecialFile(fileName, path, bytes);
    }
    RemoveStaleTemporaries(*target);
    std::string temp;
    FileDescriptor file{CreateTemporary(*target, temp)};
    if (file.Fd < 0)
        throw EFCreateError("Cannot create file " + std::string(fileName));

    // The lock lives on in a second descriptor until the rename, so that no clean-up takes the
    // file once it is closed; closing the first still reports a late write error.
    const FileDescriptor lock{dup(file.Fd)};
    int savedErrno = 0;
    if (lock.Fd < 0 || !TakeOwnerAndMode(file.Fd, StatOf(path)) || !WriteAll(file.Fd, bytes) ||
        fsync(file.Fd) != 0)
        savedErrno = errno;
    int closeResult = close(file.Fd);
    file.Fd = -1;
    if (savedErrno == 0 && closeResult != 0)
        savedErrno = errno;
    if (savedErrno != 0) {
        unlink(temp.c_str());
        throw EInOutError("Write error on file " + std::string(fileName), savedErrno);
    }
    if (rename(temp.c_str(), path.c_str()) != 0) {
        unlink(temp.c_str());
        throw EFCreateError("Cannot create file " + std::string(fileName));
    }
}

void CopyFileKeepDate(std::string_view source, std::string_view target) {
    std::string bytes = ReadFileBytes(source);
    auto info = StatOf(ResolveFileName(source));
    SaveFileAtomically(target, bytes);
    // The times were taken before the save, so copying a file onto itself keeps its date. If the
    // source vanished after it was read, the copy just keeps its own date.
    if (!info)
        return;
    struct timespec times[2] = {info->st_atim, info->st_mtim};
    std::string targetPath = ResolveFileName(target);
    if (utimensat(AT_FDCWD, targetPath.c_str(), times, 0) != 0)
        throw EInOutError("Cannot set the date of file " + std::string(target), errno);
}

std::string ModuleFolder(const void* addressInModule) {
    std::string modulePath;
    Dl_info info;
    if (dladdr(addressInModule, &info) != 0 && info.dli_fname && info.dli_fname[0] != '\0')
        modulePath = info.dli_fname;
    char real[PATH_MAX];
    // The main program's own entry is reported by the name it was started with, which need not
    // be a path; /proc/self/exe always is.
    const char* candidate =
        modulePath.find('/') != std::string::npos ? modulePath.c_str() : "/proc/self/exe";
    // realpath gives an absolute path with links followed, so "/opt/app/lib.so" yields
    // "/opt/app/". The fallback keeps the trailing slash too.
    if (!realpath(candidate, real))
        return "./";
    return ExtractFilePath(real);
}

std::string LibraryFolder() {
    return ModuleFolder(reinterpret_cast<const void*>(&LibraryFolder));
}
