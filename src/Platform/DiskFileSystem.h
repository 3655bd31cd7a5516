#pragma once

#include "Platform/FileSystem.h"

namespace burraco {

/// The operating system's own files.
class DiskFileSystem : public FileSystem {
public:
    bool Exists(const Path& path) override;
    bool IsLink(const Path& path) override;
    std::optional<std::int64_t> FileSize(const Path& path) override;
    std::vector<FolderEntry> List(const Path& folder) override;
    std::unique_ptr<InputFile> Open(const Path& path) override;
    std::unique_ptr<OutputFile> Create(const Path& path, CreateMode mode) override;
    void CreateFolders(const Path& folder) override;
    void Move(const Path& from, const Path& to) override;
    void FlushFolder(const Path& folder) override;
    void Remove(const Path& path) override;

protected:
    /// `Move` without the flush.
    static void Rename(const Path& from, const Path& to);
    /// One folder of `CreateFolders`, without the flush. The parent exists; the folder may too.
    virtual void MakeFolder(const Path& folder);
};

} // namespace burraco
