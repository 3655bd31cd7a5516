/*
 * Fuzzes the parser of pack markers and throws when a marker is accepted without a usable digest
 * for each required artwork.
 */
#include "DeckStore/DeckCatalog.h"
#include "DeckStore/DeckPackMarker.h"
#include "Driver/FuzzTarget.h"

#include <stdexcept>

namespace burraco::fuzz {

std::vector<std::string> SeedInputs() {
    // The first line ends in CRLF and the others in LF, so the seed holds both endings.
    std::string marker = fmt::format("{}\r\nkyoto\n", DeckPackMarker::Schema);
    for (const std::string& name : DeckCatalog::RequiredArtwork())
        marker += name + '|' + DeckPackHash::Hex(name) + '\n';
    return {marker};
}

void Exercise(std::string_view input) {
    const auto marker = DeckPackMarker::TryParse(QString::fromUtf8(input), "kyoto");
    // Called only once `marker` is known to be set. A missing name makes `at` throw, which is a
    // finding too.
    const auto listed = [&](const std::string& name) { return IsSha256(marker->digests.at(name)); };
    if (marker && DeckCatalog::FirstMissingArtwork(listed)) throw std::logic_error("Accepted an incomplete marker.");
}

} // namespace burraco::fuzz
