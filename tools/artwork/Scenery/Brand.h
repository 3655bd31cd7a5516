#pragma once

#include <QImage>

namespace burraco::artwork {

/// The brass rose window, 384 square.
QImage DrawEmblem();

/// The name in brass capitals, 900 x 180.
QImage DrawWordmark(const QString& name);

} // namespace burraco::artwork
