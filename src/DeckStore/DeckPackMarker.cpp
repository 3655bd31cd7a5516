/*
 * Parses the text marker of a deck pack into a map from artwork name to digest, and tells whether
 * a built-in deck is complete. `TryParse` splits the text into lines, checks the two header lines
 * and the line count, then records one artwork per line; the first refusal ends the work and
 * reaches the caller unchanged. Because the line count is checked beforehand and unknown or
 * repeated names are refused, a parsed marker covers the whole required list.
 */
#include "DeckStore/DeckPackMarker.h"

#include "DeckStore/DeckCatalog.h"
#include "DeckStore/DeckStoreLimits.h"
#include "Platform/Characters.h"
#include "Platform/Crypto.h"

#include <QList>

#include <algorithm>

namespace burraco {

namespace {

constexpr qsizetype HeaderLines = 2;

std::string Utf8(QStringView text) {
    return text.toUtf8().toStdString();
}

// Quotes text from the marker for a refusal, shortened so that a huge line cannot flood the
// message. The ellipsis appears once the text exceeds 40 UTF-16 units.
std::string Show(std::string_view text) {
    constexpr qsizetype Shown = 40;
    const QString whole = QString::fromUtf8(text.data(), std::ssize(text));
    return '\'' + Utf8(CutBetweenCharacters(whole, Shown)) + (whole.size() > Shown ? "…'" : "'");
}

// The views returned point into `text`, which must outlive them. One final newline is allowed:
// "a\n" gives one line, while "a\n\n" keeps a blank second line and is refused.
Checked<QList<QStringView>> SplitLines(QStringView text) {
    if (text.startsWith(QChar(QChar::ByteOrderMark))) text = text.sliced(1);
    QList<QStringView> lines = text.split(u'\n');
    if (lines.last().isEmpty()) lines.removeLast();

    for (qsizetype index = 0; index < lines.size(); ++index) {
        QStringView& line = lines[index];
        // Accepts CRLF endings. This must precede the check below, which would refuse the carriage
        // return.
        if (line.endsWith(u'\r')) line.chop(1);
        if (line.isEmpty() || HasSpaceOrControlCharacter(line)) {
            return Refuse("line {} is blank or holds whitespace or control characters", index + 1);
        }
    }
    return lines;
}

Verdict CheckHeader(const QList<QStringView>& lines, std::string_view expectedDeckId) {
    // `value` yields an empty view past the end, so a marker with too few lines is refused here
    // instead of being read out of bounds.
    if (const std::string schema = Utf8(lines.value(0)); schema != DeckPackMarker::Schema) {
        return Refuse("unsupported schema {}, expected {}", Show(schema), DeckPackMarker::Schema);
    }
    if (const std::string deckId = Utf8(lines.value(1)); deckId != expectedDeckId) {
        return Refuse("the marker is for deck {}, expected {}", Show(deckId), Show(expectedDeckId));
    }
    const auto required = std::ssize(DeckCatalog::RequiredArtwork());
    if (lines.size() != HeaderLines + required) {
        return Refuse("the marker lists {} artworks, expected {}", lines.size() - HeaderLines, required);
    }
    return Accepted;
}

Verdict RecordArtwork(QStringView line, qsizetype number, ArtworkDigests& digests) {
    const auto fields = line.split(u'|');
    if (fields.size() != 2 || fields[0].isEmpty()) return Refuse("line {} is not <name>|<sha256>", number);

    const std::string name = Utf8(fields[0]);
    const std::string digest = Utf8(fields[1]);
    if (std::ranges::count(DeckCatalog::RequiredArtwork(), name) == 0) {
        return Refuse("line {} names {}, which is not deck artwork", number, Show(name));
    }
    if (!IsSha256(digest)) return Refuse("the digest of {} is not 64 lowercase hex characters", name);
    // `emplace` leaves an existing entry alone and reports false, which is how a repeated name is
    // noticed. Without this a duplicate could hide a missing artwork behind a correct line count.
    if (!digests.emplace(name, digest).second) return Refuse("{} is listed twice", name);
    return Accepted;
}

} // namespace

bool IsDeckId(std::string_view text) {
    return !text.empty() && text.size() <= DeckStoreLimits::MaxIdLength && text[0] >= 'a' && text[0] <= 'z' &&
           text.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789-") == std::string_view::npos;
}

bool IsSha256(std::string_view text) {
    return text.size() == 64 && text.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

std::string DeckPackHash::Hex(QByteArrayView bytes) {
    return ToHex(Sha256::Of(bytes));
}

std::string DeckPackHash::ToHex(const QByteArray& bytes) {
    return bytes.toHex().toStdString();
}

Checked<DeckPackMarker> DeckPackMarker::TryParse(QStringView text, std::string_view expectedDeckId) {
    if (expectedDeckId.empty()) return Refuse("there is no deck id to check the marker against");
    if (text.isEmpty()) return Refuse("the marker is empty");

    const auto lines = SplitLines(text);
    if (!lines) return lines.Refused();
    if (const Verdict header = CheckHeader(*lines, expectedDeckId); !header) return header.Refused();

    DeckPackMarker marker{std::string(expectedDeckId)};
    for (qsizetype index = HeaderLines; index < lines->size(); ++index) {
        if (const Verdict line = RecordArtwork(lines->at(index), index + 1, marker.digests); !line)
            return line.Refused();
    }
    return marker;
}

// A marker that is present but invalid refuses the deck without falling back to the search; the
// callback runs only when there is no marker.
Verdict DeckPackMarker::IsReady(const std::optional<std::string>& markerText, std::string_view deckId,
                                const std::function<std::optional<std::string>()>& firstMissingArtwork) {
    if (markerText) {
        const auto marker = TryParse(QString::fromStdString(*markerText), deckId);
        if (!marker) return Refuse("invalid pack-ready.txt: {}", marker.Error());
    } else if (const auto missing = firstMissingArtwork()) {
        return Refuse("missing {}", *missing);
    }
    return Accepted;
}

} // namespace burraco
