#pragma once

#include "Platform/DiskFileSystem.h"

#include <atomic>

namespace burraco {

/// Real files, of which a chosen operation fails. Reads, writes and flushes of open files count as operations, and a
/// failing write stores half of its bytes.
class FailingFileSystem final : public DiskFileSystem {
public:
    /// `Once` is a passing fault. `FromThenOn` leaves the disk as a crash at that moment would.
    enum class Mode { Once, FromThenOn };

    /// The `nth` operation from now, counted from 1, fails.
    void Fail(int nth, Mode mode = Mode::Once);
    void Heal();
    /// Whether an operation has failed since `Fail`.
    bool HasFailed() const { return hasFailed_; }

    bool Exists(const Path& path) override;
    bool IsLink(const Path& path) override;
    std::optional<std::int64_t> FileSize(const Path& path) override;
    std::vector<FolderEntry> List(const Path& folder) override;
    std::unique_ptr<InputFile> Open(const Path& path) override;
    std::unique_ptr<OutputFile> Create(const Path& path, CreateMode mode) override;
    void CreateFolders(const Path& folder) override;
    void Move(const Path& from, const Path& to) override;
    void Remove(const Path& path) override;

private:
    class Input;
    class Output;

    void Step();

    std::atomic<bool> armed_ = false;
    std::atomic<bool> hasFailed_ = false;
    std::atomic<int> countdown_ = 0;
    std::atomic<Mode> mode_ = Mode::Once;
};

} // namespace burraco
