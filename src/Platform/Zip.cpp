/*
 * Reads zip entries through libzip, which fetches the archive's bytes from an `InputFile` by
 * callbacks. `Serve` answers the library's commands, with one position shared by reading and
 * seeking. When the file throws, `Read` keeps the exception and reports a plain error; the library
 * call fails, and `Throw` raises the kept exception instead of the library's own. `ZipArchive`
 * owns the source and the library's handle, while each stream borrows the source for its errors.
 */
#include "Platform/Zip.h"

#include <zip.h>

namespace burraco {

/// Feeds the library from an `InputFile`. Exceptions cannot cross its C frames, so one waits here for `Throw`.
class ZipArchive::Source {
public:
    explicit Source(std::unique_ptr<InputFile> file) : file_(std::move(file)) { zip_error_init(&error_); }
    ~Source() { zip_error_fini(&error_); }

    zip* OpenArchive() {
        zip_source_t* source = zip_source_function_create(&Source::Serve, this, &error_);
        zip* archive = source ? zip_open_from_source(source, ZIP_RDONLY, &error_) : nullptr;
        // An opened archive takes over the library's source object. On failure it is still ours to
        // free, and freeing null does nothing.
        if (!archive) {
            zip_source_free(source);
            Throw(error_);
        }
        return archive;
    }

    [[noreturn]] void Throw(zip_error_t& error) const {
        // The file's own exception says more than the read error that the library made of it, so
        // it goes first.
        if (failure_) std::rethrow_exception(failure_);
        const std::string message = zip_error_strerror(&error);
        switch (zip_error_code_zip(&error)) {
            case ZIP_ER_EOF: throw EndOfStreamError(message);
            case ZIP_ER_COMPNOTSUPP:
            case ZIP_ER_ENCRNOTSUPP:
            case ZIP_ER_NOPASSWD:
            case ZIP_ER_MULTIDISK: throw ZipUnsupportedError(message);
            default: throw ZipDamagedError(message);
        }
    }

private:
    static zip_int64_t Serve(void* self, void* data, zip_uint64_t length, zip_source_cmd_t command) {
        auto& source = *static_cast<Source*>(self);
        switch (command) {
            // Rewinds, and the assigned 0 is also the answer for success.
            case ZIP_SOURCE_OPEN: return source.position_ = 0;
            case ZIP_SOURCE_READ: return source.Read({static_cast<char*>(data), length});
            case ZIP_SOURCE_SEEK: return source.Seek(data, length);
            case ZIP_SOURCE_TELL: return source.position_;
            case ZIP_SOURCE_STAT: return source.Describe(*static_cast<zip_stat_t*>(data));
            // After a -1 the library asks for the details with this command, so each failing path
            // must have filled `error_`.
            case ZIP_SOURCE_ERROR: return zip_error_to_data(&source.error_, data, length);
            case ZIP_SOURCE_SUPPORTS: return ZIP_SOURCE_SUPPORTS_SEEKABLE;
            case ZIP_SOURCE_CLOSE:
            // Nothing is freed here, as the object belongs to `ZipArchive` and not to the library.
            case ZIP_SOURCE_FREE: return 0;
            default: zip_error_set(&source.error_, ZIP_ER_OPNOTSUPP, 0); return -1;
        }
    }

    zip_int64_t Read(std::span<char> buffer) {
        try {
            const auto count = static_cast<zip_int64_t>(file_->ReadAt(position_, buffer));
            // Moves by what was really read, which may be less than the buffer holds.
            position_ += count;
            return count;
        } catch (...) {
            failure_ = std::current_exception();
            zip_error_set(&error_, ZIP_ER_READ, 0);
            return -1;
        }
    }

    zip_int64_t Seek(void* data, zip_uint64_t length) {
        // Resolves offsets from the start, the position or the end: -22 from the end of 1000 bytes
        // gives 978. A target outside the file gives -1 and fills `error_`.
        const zip_int64_t target = zip_source_seek_compute_offset(
            static_cast<zip_uint64_t>(position_), static_cast<zip_uint64_t>(file_->Size()), data, length, &error_);
        if (target < 0) return -1;
        position_ = target;
        return 0;
    }

    zip_int64_t Describe(zip_stat_t& status) const {
        zip_stat_init(&status);
        status.size = static_cast<zip_uint64_t>(file_->Size());
        // Only the size is marked as known, so the library ignores the other fields.
        status.valid = ZIP_STAT_SIZE;
        return sizeof status;
    }

    std::unique_ptr<InputFile> file_;
    zip_int64_t position_ = 0;
    zip_error_t error_;
    std::exception_ptr failure_;
};

ZipArchive::Stream::Stream(zip_file* file, Source& source) : file_(file, zip_fclose), source_(&source) {}

std::size_t ZipArchive::Stream::Read(std::span<char> buffer) {
    const zip_int64_t count = zip_fread(file_.get(), buffer.data(), buffer.size());
    if (count < 0) source_->Throw(*zip_file_get_error(file_.get()));
    return static_cast<std::size_t>(count);
}

ZipArchive::ZipArchive(std::unique_ptr<InputFile> file)
    : source_(std::make_unique<Source>(std::move(file))), archive_(source_->OpenArchive(), zip_discard) {}

// Defined here because `Source` is complete only in this file, and its `unique_ptr` needs that to
// delete it.
ZipArchive::~ZipArchive() = default;

std::uint64_t ZipArchive::EntryCount() const {
    return static_cast<std::uint64_t>(zip_get_num_entries(archive_.get(), 0));
}

std::vector<ZipEntry> ZipArchive::Entries() const {
    std::vector<ZipEntry> entries;
    for (std::uint64_t index = 0; index < EntryCount(); ++index) {
        zip_stat_t status;
        // The raw flag returns names as stored, without converting their character set.
        if (zip_stat_index(archive_.get(), index, ZIP_FL_ENC_RAW, &status) != 0) {
            source_->Throw(*zip_get_error(archive_.get()));
        }
        entries.push_back({status.name, status.size, index});
    }
    return entries;
}

ZipArchive::Stream ZipArchive::Open(const ZipEntry& entry) {
    // Opened by index and not by name, so that entries with the same name can each be reached.
    zip_file* file = zip_fopen_index(archive_.get(), entry.index, 0);
    if (!file) source_->Throw(*zip_get_error(archive_.get()));
    return {file, *source_};
}

} // namespace burraco
