#pragma once

#include <QByteArray>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <vector>

namespace burraco {

using Path = std::filesystem::path;

/// Storage failed or access was denied.
class IoError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The data ended before everything that was asked for had been read.
class EndOfStreamError : public IoError {
public:
    using IoError::IoError;
};

class InputFile {
public:
    virtual ~InputFile() = default;

    /// The length that the file had when it was opened.
    virtual std::int64_t Size() const = 0;
    /// Fills `buffer` from `offset` on and returns the count of bytes, which is short only at the end of the file.
    virtual std::size_t ReadAt(std::int64_t offset, std::span<char> buffer) = 0;

    /// Throws `EndOfStreamError` when the file ends first.
    QByteArray ReadExactly(std::int64_t offset, std::int64_t count);
};

/// Unbuffered, so that every failure is reported by the call that met it. The destructor closes the file.
class OutputFile {
public:
    virtual ~OutputFile() = default;

    virtual void Write(QByteArrayView bytes) = 0;
    /// Returns once the storage device holds what was written.
    virtual void Flush() = 0;
};

enum class CreateMode { Overwrite, Exclusive };

struct FolderEntry {
    Path path;
    /// False for a link, even one that points at a folder.
    bool isFolder = false;
};

/// The device's files. Every operation may be called from any thread and reports failure as `IoError`.
class FileSystem {
public:
    virtual ~FileSystem() = default;

    /// Whether anything has this name, be it a link that leads nowhere.
    virtual bool Exists(const Path& path) = 0;
    virtual bool IsLink(const Path& path) = 0;
    /// Absent when `path` names no regular file.
    virtual std::optional<std::int64_t> FileSize(const Path& path) = 0;
    /// Empty when the folder does not exist.
    virtual std::vector<FolderEntry> List(const Path& folder) = 0;
    virtual std::unique_ptr<InputFile> Open(const Path& path) = 0;
    /// The file is readable by its owner only.
    virtual std::unique_ptr<OutputFile> Create(const Path& path, CreateMode mode) = 0;
    /// Makes the folder and whichever folders above it are missing. Each one made is flushed into its parent, as by
    /// `FlushFolder`, before the next, so that what is later flushed inside survives a power cut with its folder.
    virtual void CreateFolders(const Path& folder) = 0;
    /// Renames a file or folder. A file at `to` is replaced atomically, and the rename survives a power cut.
    virtual void Move(const Path& from, const Path& to) = 0;
    /// Returns once the storage device holds the folder's list of names. Some file systems refuse, which is no error:
    /// the names are there all the same.
    virtual void FlushFolder(const Path& folder) = 0;
    /// Removes a file, a link or a whole folder, never following a link. A missing path is no error.
    virtual void Remove(const Path& path) = 0;

    /// The whole file; absent when there is none or it is longer than `maxBytes`.
    std::optional<QByteArray> Read(const Path& path, std::int64_t maxBytes = DefaultReadLimit);
    void Write(const Path& path, QByteArrayView bytes);
    /// As `Write`, and flushed to the storage device.
    void WriteDurably(const Path& path, QByteArrayView bytes, CreateMode mode = CreateMode::Overwrite);
    /// Writes `path` + ".tmp" and moves it into place, so that a reader finds the old content or the new.
    void WriteAtomically(const Path& path, QByteArrayView bytes);
    /// As `WriteAtomically`, keeping the replaced content as `backup`. After a failure both files are as they were.
    void WriteWithBackup(const Path& path, QByteArrayView bytes, const Path& backup);
    /// `Remove` for clearing up, where a failure changes nothing for the caller.
    bool TryRemove(const Path& path) noexcept;

    static constexpr std::int64_t DefaultReadLimit = std::int64_t{256} << 20;
};

/// `path` with `suffix` appended to its last name.
Path WithSuffix(Path path, std::string_view suffix);

} // namespace burraco
