#pragma once

#include <QImage>
#include <QString>

#include <functional>
#include <vector>

namespace burraco::artwork {

struct Picture {
    QString name;
    std::function<QImage()> draw;
    /// Also written at half the size, as the app would halve it, for a picture that is mostly shown at less than that:
    /// the app then reads a quarter of the pixels.
    bool halfCopy = false;
};

/// The pictures of one resource folder.
struct Folder {
    /// Relative to the artwork's root.
    QString path;
    std::vector<Picture> pictures;
    /// The deck that the folder's pack marker names; empty when it gets no marker.
    QString markedDeck;
};

/// Everything that the app ships.
std::vector<Folder> Catalogue();

} // namespace burraco::artwork
