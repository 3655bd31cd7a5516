#pragma once

#include <QByteArray>
#include <QSize>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace burraco {

/// The frame of a PNG around `filling`: enough for every check of the store, but no picture.
QByteArray HollowPng(QSize size, const QByteArray& filling = {});

/// A deck pack as a publisher, honest or not, would put it together.
struct TestPack {
    struct Item {
        std::string name;
        QByteArray content;
        /// What the archive claims, if not the truth.
        std::optional<std::uint32_t> declaredSize;
        /// 8 is deflate.
        std::uint16_t method = 8;
    };

    std::string deckId;
    /// The pictures, then the marker.
    std::vector<Item> items;
    QByteArray preview;

    /// Tiny, with hollow pictures that differ from those of every other edition.
    static TestPack Hollow(std::string deckId, const QByteArray& edition = "first");
    /// With plain pictures that decode, and cost far less to make than real artwork.
    static TestPack Plain(std::string deckId);
    /// With the pictures of a deck that the app ships.
    static TestPack FromArtwork(std::string deckId, const std::string& builtInDeck);
    static QByteArray PreviewOf(const std::string& builtInDeck);

    Item& Find(const std::string& name);
    const QByteArray& Marker() const;
    /// Writes the marker anew, for the pictures as they are now.
    void Seal();
    QByteArray Archive() const;
};

} // namespace burraco
