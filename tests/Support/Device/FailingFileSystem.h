#pragma once

#include "Platform/DiskFileSystem.h"

#include <atomic>
#include <mutex>

namespace burraco {

/// Real files, of which a chosen operation fails. Reads, writes and flushes of open files count as operations, and a
/// failing write stores half of its bytes. Flushing a folder never fails, as on a disk that refuses it.
class FailingFileSystem final : public DiskFileSystem {
public:
    /// `Once` is a passing fault. `FromThenOn` leaves the disk as a crash at that moment would.
    enum class Mode { Once, FromThenOn };

    /// A step that decides what a power cut would leave: a folder made, a file or folder flushed, or a move done, to
    /// `path`.
    struct Landmark {
        enum class Kind { FolderMade, FileFlushed, FolderFlushed, Moved };

        Kind kind;
        Path path;
    };

    /// The `nth` operation from now, counted from 1, fails.
    void Fail(int nth, Mode mode = Mode::Once);
    void Heal();
    /// Whether an operation has failed since `Fail`.
    bool HasFailed() const { return hasFailed_; }
    /// Every landmark so far, in order, from whichever thread.
    std::vector<Landmark> Journal() const;

    bool Exists(const Path& path) override;
    bool IsLink(const Path& path) override;
    std::optional<std::int64_t> FileSize(const Path& path) override;
    std::vector<FolderEntry> List(const Path& folder) override;
    std::unique_ptr<InputFile> Open(const Path& path) override;
    std::unique_ptr<OutputFile> Create(const Path& path, CreateMode mode) override;
    void CreateFolders(const Path& folder) override;
    void Move(const Path& from, const Path& to) override;
    void Remove(const Path& path) override;
    void FlushFolder(const Path& folder) override;

private:
    class Input;
    class Output;

    void MakeFolder(const Path& folder) override;

    void Step();
    void Note(Landmark::Kind kind, const Path& path);

    std::atomic<bool> armed_ = false;
    std::atomic<bool> hasFailed_ = false;
    std::atomic<int> countdown_ = 0;
    std::atomic<Mode> mode_ = Mode::Once;
    mutable std::mutex journalGate_;
    std::vector<Landmark> journal_;
};

} // namespace burraco
