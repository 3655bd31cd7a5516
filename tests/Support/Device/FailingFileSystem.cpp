/*
 * Sends file operations on to the real disk, but calls `Step` first, which counts down and throws
 * when the chosen one is reached. Open files are wrapped so that their reads, writes and flushes
 * share that count, whichever thread they run on. Landmarks go into a journal under its own lock.
 * The wrappers refer to their owner, which must outlive them.
 */
#include "Support/Device/FailingFileSystem.h"

namespace burraco {

class FailingFileSystem::Input final : public InputFile {
public:
    Input(FailingFileSystem& owner, std::unique_ptr<InputFile> file) : owner_(owner), file_(std::move(file)) {}

    // Not counted as an operation.
    std::int64_t Size() const override { return file_->Size(); }
    std::size_t ReadAt(std::int64_t offset, std::span<char> buffer) override {
        owner_.Step();
        return file_->ReadAt(offset, buffer);
    }

private:
    FailingFileSystem& owner_;
    std::unique_ptr<InputFile> file_;
};

class FailingFileSystem::Output final : public OutputFile {
public:
    Output(FailingFileSystem& owner, std::unique_ptr<OutputFile> file, Path path)
        : owner_(owner), file_(std::move(file)), path_(std::move(path)) {}

    void Write(QByteArrayView bytes) override {
        // Of 5 bytes, 2 are stored before the step and 3 after it, so a failure leaves the first
        // 2.
        const qsizetype half = bytes.size() / 2;
        file_->Write(bytes.first(half));
        owner_.Step();
        file_->Write(bytes.sliced(half));
    }
    // No test cuts the power, so the slow part is left out.
    void Flush() override {
        // A failed flush throws here and leaves no landmark.
        owner_.Step();
        owner_.Note(Landmark::Kind::FileFlushed, path_);
    }

private:
    FailingFileSystem& owner_;
    std::unique_ptr<OutputFile> file_;
    Path path_;
};

void FailingFileSystem::Fail(int nth, Mode mode) {
    countdown_ = nth;
    mode_ = mode;
    hasFailed_ = false;
    // Armed last, so that another thread cannot count down before the new count and mode are set.
    armed_ = true;
}

void FailingFileSystem::Heal() {
    // `hasFailed_` stays as it is, so a test can still ask after healing.
    armed_ = false;
}

std::vector<FailingFileSystem::Landmark> FailingFileSystem::Journal() const {
    const std::scoped_lock lock(journalGate_);
    return journal_;
}

void FailingFileSystem::Note(Landmark::Kind kind, const Path& path) {
    const std::scoped_lock lock(journalGate_);
    journal_.push_back({kind, path});
}

void FailingFileSystem::Step() {
    // After `Fail(3)` the count goes 2, 1, 0, and the third operation throws. With `FromThenOn` it
    // stays armed and sinks below zero, so every later operation fails until `Heal`.
    if (!armed_ || --countdown_ > 0) return;
    armed_ = mode_ == Mode::FromThenOn;
    hasFailed_ = true;
    throw IoError("The disk failed.");
}

std::unique_ptr<InputFile> FailingFileSystem::Open(const Path& path) {
    Step();
    return std::make_unique<Input>(*this, DiskFileSystem::Open(path));
}

std::unique_ptr<OutputFile> FailingFileSystem::Create(const Path& path, CreateMode mode) {
    Step();
    return std::make_unique<Output>(*this, DiskFileSystem::Create(path, mode), path);
}

bool FailingFileSystem::Exists(const Path& path) {
    Step();
    return DiskFileSystem::Exists(path);
}

bool FailingFileSystem::IsLink(const Path& path) {
    Step();
    return DiskFileSystem::IsLink(path);
}

std::optional<std::int64_t> FailingFileSystem::FileSize(const Path& path) {
    Step();
    return DiskFileSystem::FileSize(path);
}

std::vector<FolderEntry> FailingFileSystem::List(const Path& folder) {
    Step();
    return DiskFileSystem::List(folder);
}

void FailingFileSystem::CreateFolders(const Path& folder) {
    Step();
    DiskFileSystem::CreateFolders(folder);
}

void FailingFileSystem::MakeFolder(const Path& folder) {
    // Takes no step of its own, and is noted only once the folder is made.
    DiskFileSystem::MakeFolder(folder);
    Note(Landmark::Kind::FolderMade, folder);
}

void FailingFileSystem::Move(const Path& from, const Path& to) {
    // A failure comes before the rename, so the file stays where it was and nothing is noted.
    Step();
    Rename(from, to);
    Note(Landmark::Kind::Moved, to);
    FlushFolder(to.parent_path());
}

void FailingFileSystem::FlushFolder(const Path& folder) {
    // Only notes the flush; the disk is not asked for one.
    Note(Landmark::Kind::FolderFlushed, folder);
}

void FailingFileSystem::Remove(const Path& path) {
    Step();
    DiskFileSystem::Remove(path);
}

} // namespace burraco
