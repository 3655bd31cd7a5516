#pragma once

#include <QImage>

namespace burraco::artwork {

/// The empty table in the evening, 1080 x 2400: the far walnut rail, and felt with a pool of light about the piles.
QImage DrawRoom();

} // namespace burraco::artwork
