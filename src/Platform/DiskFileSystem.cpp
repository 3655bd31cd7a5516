/*
 * Carries out file operations with POSIX calls for contents and `std::filesystem` for names, and
 * reports failures as `IoError`, except where a folder cannot be flushed. An opened or created
 * file owns its descriptor; its reads, writes and flushes go through one helper that repeats
 * interrupted calls and throws on failure. Questions about a path first settle whether a link
 * itself or its target is meant. Contents and names reach the storage device separately, so a new
 * file survives a power cut for certain only when its folder is flushed too.
 */
#include "Platform/DiskFileSystem.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <ranges>

namespace burraco {

namespace {

namespace fs = std::filesystem;

// The default `error` is evaluated at each call that omits it, so nothing that could change
// `errno` may come between the failed system call and this one.
[[noreturn]] void Fail(std::string_view action, const Path& path,
                       std::error_code error = {errno, std::generic_category()}) {
    throw IoError(fmt::format("Could not {} {}: {}", action, path.string(), error.message()));
}

// A signal can end a system call with EINTR, which is no failure, so the call is made again.
// `errno` means something only after a negative result, hence the order of the test.
template <typename Call>
auto Uninterrupted(Call call) {
    auto result = call();
    while (result < 0 && errno == EINTR) result = call();
    return result;
}

class Descriptor {
public:
    // `path_` is declared before `number_`, since opening reads it. When opening fails, the
    // constructor throws and the destructor does not run, so no invalid number is closed.
    Descriptor(Path path, int flags)
        : path_(std::move(path)),
          number_(Uninterrupted([&] { return ::open(path_.c_str(), flags | O_CLOEXEC, S_IRUSR | S_IWUSR); })) {
        if (number_ < 0) Fail("open", path_);
    }
    // A copy would close the same number twice, by then perhaps that of another file.
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() { ::close(number_); }

    /// Runs a system call on the descriptor and throws when it fails.
    template <typename SystemCall>
    std::size_t Run(std::string_view action, SystemCall call) const {
        const auto result = Uninterrupted([&] { return call(number_); });
        if (result < 0) Fail(action, path_);
        return static_cast<std::size_t>(result);
    }

private:
    Path path_;
    int number_;
};

class DiskInputFile final : public InputFile {
public:
    explicit DiskInputFile(const Path& path) : file_(path, O_RDONLY) {
        struct stat status {};
        // Asks the descriptor, not the path, so the size belongs to the opened file even if the
        // path is replaced meanwhile.
        file_.Run("examine", [&](int file) { return ::fstat(file, &status); });
        size_ = status.st_size;
    }

    std::int64_t Size() const override { return size_; }

    std::size_t ReadAt(std::int64_t offset, std::span<char> buffer) override {
        std::size_t filled = 0;
        // `pread` may return less than was asked for: of 10 bytes wanted, a first count of 4
        // leaves 6 to be read at `offset` + 4. A count of 0 means the end of the file.
        while (filled < buffer.size()) {
            const auto rest = buffer.subspan(filled);
            const auto position = offset + static_cast<std::int64_t>(filled);
            const auto count =
                file_.Run("read", [&](int file) { return ::pread(file, rest.data(), rest.size(), position); });
            if (count == 0) break;
            filled += count;
        }
        return filled;
    }

private:
    Descriptor file_;
    std::int64_t size_ = 0;
};

class DiskOutputFile final : public OutputFile {
public:
    DiskOutputFile(const Path& path, CreateMode mode)
        : file_(path, O_WRONLY | O_CREAT | O_NOFOLLOW | (mode == CreateMode::Exclusive ? O_EXCL : O_TRUNC)) {}

    void Write(QByteArrayView bytes) override {
        std::span rest(bytes.data(), static_cast<std::size_t>(bytes.size()));
        // `write` may take only a part: after 6 of 10 bytes, the loop goes on with the last 4.
        while (!rest.empty()) {
            rest = rest.subspan(file_.Run("write", [&](int file) { return ::write(file, rest.data(), rest.size()); }));
        }
    }

    void Flush() override { file_.Run("flush", ::fsync); }

private:
    Descriptor file_;
};

/// Throws unless the status was read or there is simply nothing at `path`.
fs::file_status Checked(fs::file_status status, const std::error_code& error, const Path& path) {
    if (error && status.type() != fs::file_type::not_found) Fail("examine", path, error);
    return status;
}

// Describes a link itself, so one that leads nowhere still exists here, whereas `TargetStatus`
// follows it and finds nothing.
fs::file_status OwnStatus(const Path& path) {
    std::error_code error;
    return Checked(fs::symlink_status(path, error), error, path);
}

fs::file_status TargetStatus(const Path& path) {
    std::error_code error;
    return Checked(fs::status(path, error), error, path);
}

} // namespace

bool DiskFileSystem::Exists(const Path& path) {
    return fs::exists(OwnStatus(path));
}

bool DiskFileSystem::IsLink(const Path& path) {
    return fs::is_symlink(OwnStatus(path));
}

std::optional<std::int64_t> DiskFileSystem::FileSize(const Path& path) {
    if (!fs::is_regular_file(TargetStatus(path))) return std::nullopt;
    std::error_code error;
    const auto size = fs::file_size(path, error);
    if (error) Fail("examine", path, error);
    return static_cast<std::int64_t>(size);
}

std::vector<FolderEntry> DiskFileSystem::List(const Path& folder) {
    std::vector<FolderEntry> entries;
    if (!fs::is_directory(TargetStatus(folder))) return entries;
    std::error_code error;
    // A failed step ends the loop just as the last entry does, so `error` is examined after it.
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        entries.push_back({entry->path(), fs::is_directory(OwnStatus(entry->path()))});
    }
    if (error) Fail("list", folder, error);
    return entries;
}

std::unique_ptr<InputFile> DiskFileSystem::Open(const Path& path) {
    return std::make_unique<DiskInputFile>(path);
}

std::unique_ptr<OutputFile> DiskFileSystem::Create(const Path& path, CreateMode mode) {
    return std::make_unique<DiskOutputFile>(path, mode);
}

void DiskFileSystem::CreateFolders(const Path& folder) {
    std::vector<Path> missing;
    // Climbs to the first level that exists, collecting the missing ones innermost first. For
    // "/data/x/y/" with only "/data" present, the first level has no file name because of the
    // final slash and is skipped; then "/data/x/y" and "/data/x" are collected, and the reversed
    // loop makes x before y.
    for (Path level = folder; level.has_relative_path() && !fs::exists(OwnStatus(level)); level = level.parent_path()) {
        if (level.has_filename()) missing.push_back(level);
    }
    if (missing.empty() && !fs::is_directory(TargetStatus(folder))) {
        Fail("create", folder, std::make_error_code(std::errc::not_a_directory));
    }
    // A folder's name is kept in its parent: until that is flushed, a power cut can take the folder away with every
    // file that has been flushed into it since.
    for (const Path& level : std::views::reverse(missing)) {
        MakeFolder(level);
        FlushFolder(level.has_parent_path() ? level.parent_path() : Path("."));
    }
}

void DiskFileSystem::MakeFolder(const Path& folder) {
    std::error_code error;
    // A folder that is already there is no error, so another thread may have made it since the
    // check.
    fs::create_directory(folder, error);
    if (error) Fail("create", folder, error);
}

void DiskFileSystem::Move(const Path& from, const Path& to) {
    Rename(from, to);
    FlushFolder(to.parent_path());
}

void DiskFileSystem::Rename(const Path& from, const Path& to) {
    std::error_code error;
    fs::rename(from, to, error);
    if (error) Fail("move", from, error);
}

void DiskFileSystem::FlushFolder(const Path& folder) {
    // Calls `open` directly because `Descriptor` would throw, and a folder that cannot be flushed
    // must not fail the caller.
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return;
    ::fsync(descriptor);
    ::close(descriptor);
}

void DiskFileSystem::Remove(const Path& path) {
    std::error_code error;
    fs::remove_all(path, error);
    if (error) Fail("remove", path, error);
}

} // namespace burraco
