#pragma once

#include <QImage>

namespace burraco::artwork {

/// The picture in at most 256 colours. Flat art loses nothing that shows: its areas keep their exact colours and
/// only the blends along edges move a little, while its file is a third the size and several times quicker to read.
QImage ReduceToPalette(const QImage& picture);

} // namespace burraco::artwork
