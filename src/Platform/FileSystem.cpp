/*
 * Builds whole-file reads and writes from the primitive operations that a concrete file system
 * supplies. The safer writes stack up: a durable write flushes the content, an atomic one does so
 * under a temporary name before moving it into place, and a backed-up one does that twice.
 */
#include "Platform/FileSystem.h"

namespace burraco {

namespace {

constexpr std::string_view TemporarySuffix = ".tmp";

} // namespace

QByteArray InputFile::ReadExactly(std::int64_t offset, std::int64_t count) {
    QByteArray bytes(count, Qt::Uninitialized);
    const std::span buffer(bytes.data(), static_cast<std::size_t>(count));
    if (ReadAt(offset, buffer) != buffer.size()) throw EndOfStreamError("Unexpected end of the file.");
    return bytes;
}

std::optional<QByteArray> FileSystem::Read(const Path& path, std::int64_t maxBytes) {
    if (!FileSize(path)) return std::nullopt;
    const auto file = Open(path);
    // The size is taken again from the open file, since the path may have changed after the first
    // look.
    if (file->Size() > maxBytes) return std::nullopt;
    return file->ReadExactly(0, file->Size());
}

void FileSystem::Write(const Path& path, QByteArrayView bytes) {
    Create(path, CreateMode::Overwrite)->Write(bytes);
}

void FileSystem::WriteDurably(const Path& path, QByteArrayView bytes, CreateMode mode) {
    const auto file = Create(path, mode);
    file->Write(bytes);
    file->Flush();
}

void FileSystem::WriteAtomically(const Path& path, QByteArrayView bytes) {
    const Path temporary = WithSuffix(path, TemporarySuffix);
    // The content is flushed before the rename; otherwise a power cut could leave the final name
    // on incomplete data.
    WriteDurably(temporary, bytes);
    Move(temporary, path);
}

void FileSystem::WriteWithBackup(const Path& path, QByteArrayView bytes, const Path& backup) {
    // The backup changes last: while `path` is damaged, the backup is the only good copy.
    const auto previous = Read(path);
    WriteAtomically(path, bytes);
    // Without previous content, or when it exceeds the default read limit, an existing backup
    // stays as it is.
    if (!previous) return;
    try {
        WriteAtomically(backup, *previous);
    } catch (const IoError&) {
        // The new content is in place, and an older backup still serves.
        TryRemove(WithSuffix(backup, TemporarySuffix));
    }
}

bool FileSystem::TryRemove(const Path& path) noexcept {
    try {
        Remove(path);
        return true;
    } catch (const IoError&) {
        return false;
    }
}

Path WithSuffix(Path path, std::string_view suffix) {
    return path += suffix;
}

} // namespace burraco
