#pragma once

#include "Platform/FileSystem.h"

#include <string>

struct zip;
struct zip_file;

namespace burraco {

/// The archive breaks the zip format.
class ZipDamagedError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The archive needs something the reader lacks, such as a password or a compression method.
class ZipUnsupportedError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct ZipEntry {
    /// The bytes as stored, which may be any path at all.
    std::string name;
    /// What the archive claims. The stream may be shorter or longer.
    std::uint64_t declaredSize = 0;
    std::uint64_t index = 0;
};

/// Reads a zip archive entry by entry, without holding it in memory. Failures are `ZipDamagedError`,
/// `ZipUnsupportedError`, `EndOfStreamError` for data that ends early, and the file's own `IoError`.
class ZipArchive {
    class Source;

public:
    /// The uncompressed bytes of one entry. It must not outlive its archive.
    class Stream {
    public:
        /// The count of bytes put in `buffer`; 0 at the end.
        std::size_t Read(std::span<char> buffer);

    private:
        friend class ZipArchive;
        Stream(zip_file* file, Source& source);

        std::unique_ptr<zip_file, int (*)(zip_file*)> file_;
        Source* source_;
    };

    explicit ZipArchive(std::unique_ptr<InputFile> file);
    ~ZipArchive();

    std::uint64_t EntryCount() const;
    /// In archive order, repeated names included.
    std::vector<ZipEntry> Entries() const;
    Stream Open(const ZipEntry& entry);

private:
    std::unique_ptr<Source> source_;
    std::unique_ptr<zip, void (*)(zip*)> archive_;
};

} // namespace burraco
