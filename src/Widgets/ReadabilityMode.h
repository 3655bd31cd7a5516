#pragma once

namespace burraco {

/// The card-size setting.
enum class ReadabilityMode { Standard, Comfort, XL };

} // namespace burraco
