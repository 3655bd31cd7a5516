#pragma once

namespace burraco {

/// A card's height over its width.
inline constexpr double CardAspect = 1.453125;

/// The name of the picture that shows the face inside a card element.
inline constexpr const char* CardFaceName = "card-face";

} // namespace burraco
