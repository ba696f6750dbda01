#include "platform/Files.h"

#include "platform/Exceptions.h"
#include "platform/FileNames.h"

#include <dirent.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace {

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
    mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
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

bool WriteAll(int fd, std::string_view bytes) {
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
    std::string path = ResolveFileName(fileName);
    FileDescriptor file{open(path.c_str(), O_RDONLY | O_CLOEXEC)};
    if (file.Fd < 0)
        throw EFOpenError("Cannot open file " + std::string(fileName));
    std::string bytes;
    char chunk[65536];
    for (;;) {
        ssize_t got = read(file.Fd, chunk, sizeof chunk);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            throw EInOutError("Read error on file " + std::string(fileName), errno);
        if (got == 0)
            break;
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
    if (!realpath(candidate, real))
        return "./";
    return ExtractFilePath(real);
}
