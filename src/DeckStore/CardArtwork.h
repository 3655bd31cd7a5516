#pragma once

#include <string>

namespace burraco::CardArtwork {

/// The id that stands for the plain card back.
inline constexpr int BackId = -1;

/// The name of a card's picture in every deck, such as "ace_of_spades". Both packs share their faces but not their
/// jokers. Raises `OutOfRangeError` for an id that is neither a card nor `BackId`.
std::string Name(int id);

} // namespace burraco::CardArtwork
