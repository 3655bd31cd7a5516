/*
 * Keeps settings in memory as strings and stores them in a file of key=value lines. Values set in
 * this run win over stored ones, and Save writes only when something changed. While the file could
 * not be read, saving first tries to read and merge it again, so that unseen entries are not
 * overwritten.
 */
#include "Platform/Preferences.h"

#include "Platform/Log.h"

#include <QList>

#include <charconv>

namespace burraco {

namespace {

/// Percent-encodes just what would break the line format.
QByteArray Escaped(std::string_view text) {
    // The percent sign goes first, or the codes added after it would be encoded again. "5%" and a
    // line feed become "5%25%0A".
    return QByteArray(text.data(), std::ssize(text)).replace('%', "%25").replace('\n', "%0A").replace('\r', "%0D");
}

bool IsText(const QByteArray& bytes) {
    return !bytes.contains('\0') && QByteArrayView(bytes).isValidUtf8();
}

} // namespace

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    const auto found = values_.find(key);
    return found != values_.end() ? found->second : std::string(fallback);
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    const std::string text = GetString(key);
    const char* end = text.data() + text.size();
    int value = 0;
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // The whole text must be a number that fits: "12a", an empty text and an overflow all give the
    // fallback.
    return error == std::errc() && stop == end ? value : fallback;
}

void Preferences::SetString(std::string_view key, std::string value) {
    // Noted even when the value stays the same, so that a later KeepStored leaves it alone.
    setKeys_.emplace(key);
    const auto [entry, added] = values_.try_emplace(std::string(key));
    // A new key counts as a change even if its value is empty.
    changed_ = changed_ || added || entry->second != value;
    entry->second = std::move(value);
}

void Preferences::SetInt(std::string_view key, int value) {
    SetString(key, std::to_string(value));
}

bool Preferences::Save() {
    // CanStore comes first because it may still merge stored entries into the values. After a
    // failure the change stays pending for the next Save.
    if (changed_ && CanStore()) changed_ = !Store(values_);
    return !changed_;
}

void Preferences::KeepStored(const Values& stored) {
    for (const auto& [key, value] : stored) {
        if (!setKeys_.contains(key)) values_.insert_or_assign(key, value);
    }
}

FilePreferences::FilePreferences(FileSystem& files, const Path& dataFolder)
    : files_(files), path_(dataFolder / FileName) {
    ReadStored();
}

std::optional<Preferences::Values> FilePreferences::TryLoad() const {
    QByteArray content;
    try {
        content = files_.Read(path_).value_or(QByteArray());
    } catch (const IoError& error) {
        Log::Warning("[Preferences] not read: {}", error.what());
        return std::nullopt;
    }
    // Unlike a failed read, this counts as a file without entries, so saving may replace it.
    if (!IsText(content)) return Values();

    auto lines = content.replace('\r', "").split('\n');
    lines.removeLast(); // What follows the last line feed is nothing, or a line cut short.
    Values values;
    for (const QByteArray& line : lines) {
        const qsizetype separator = line.indexOf('=');
        // Skips lines with no separator or an empty key. Only the first '=' separates, so a value
        // may contain more.
        if (separator <= 0) continue;
        values[line.first(separator).toStdString()] =
            QByteArray::fromPercentEncoding(line.sliced(separator + 1)).toStdString();
    }
    return values;
}

bool FilePreferences::ReadStored() {
    const auto stored = TryLoad();
    if (stored) KeepStored(*stored);
    // Stays set after a failed read, which makes CanStore try again before anything is written.
    unread_ = !stored;
    return stored.has_value();
}

bool FilePreferences::CanStore() {
    return !unread_ || ReadStored();
}

bool FilePreferences::Store(const Values& values) {
    QByteArray content;
    // Only values are escaped, so a key must not contain '=' or a line break.
    for (const auto& [key, value] : values) content += QByteArray::fromStdString(key) + '=' + Escaped(value) + '\n';
    try {
        files_.WriteAtomically(path_, content);
        return true;
    } catch (const IoError& error) {
        Log::Warning("[Preferences] not saved: {}", error.what());
        return false;
    }
}

} // namespace burraco
