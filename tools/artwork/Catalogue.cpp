/*
 * Lists what is to be drawn, folder by folder, without drawing it. Each picture pairs a name with
 * a function that makes the image when called. CardsOf gives a deck's basic set, PackOf adds worn
 * backs and a marker, and Catalogue gathers both kinds with the single pictures.
 */
#include "Catalogue.h"

#include "Actors/Actors.h"
#include "Cards/Backs.h"
#include "Cards/Faces.h"
#include "Decks/Decks.h"
#include "Scenery/Brand.h"
#include "Scenery/Room.h"

namespace burraco::artwork {
namespace {

// Position plus one is the rank given to DrawFace.
constexpr std::array RankNames = {"ace", "2", "3", "4", "5", "6", "7", "8", "9", "10", "jack", "queen", "king"};
// In the order of the Suit enum, whose value is the index here.
constexpr std::array SuitNames = {"clubs", "diamonds", "hearts", "spades"};
// In the order of the Joker enum, since the position is cast to it.
constexpr std::array JokerNames = {"black_joker", "red_joker", "black_joker_botanical", "red_joker_heraldic"};
constexpr int WornBacks = 8;

std::vector<Picture> CardsOf(const DeckDesign& deck) {
    // The deck is captured by value because these functions outlive the reference. With 52 faces
    // and 4 jokers the set comes to 57 pictures.
    std::vector<Picture> pictures = {{"back@2x", [=] { return DrawBack(deck); }}};
    for (const Suit suit : Suits) {
        for (int rank = 1; const char* rankName : RankNames) {
            const QString name = QString("%1_of_%2").arg(rankName, SuitNames.at(static_cast<std::size_t>(suit)));
            // Copies the current rank, so the increment that follows does not change this picture.
            pictures.push_back({name, [=] { return DrawFace(deck, suit, rank); }});
            ++rank;
        }
    }
    for (int joker = 0; const char* name : JokerNames) {
        pictures.push_back({name, [=] { return DrawJoker(deck, static_cast<Joker>(joker)); }});
        ++joker;
    }
    return pictures;
}

Folder PackOf(const DeckDesign& deck) {
    const QString id = QString::fromUtf8(deck.id);
    // The third value is markedDeck, so this folder gets a pack marker.
    Folder folder{"Decks/" + id, CardsOf(deck), id};
    for (int variant = 0; variant < WornBacks; ++variant) {
        folder.pictures.push_back({QString("back-worn-%1").arg(variant), [=] { return DrawWornBack(deck, variant); }});
    }
    return folder;
}

} // namespace

std::vector<Folder> Catalogue() {
    std::vector<Folder> folders = {
        {".", {{"table-room-clean-v1", DrawRoom, true}}},
        {"Brand",
         {{"emblem", DrawEmblem},
          {"wordmark-burraco", [] { return DrawWordmark("BURRACO"); }},
          {"wordmark-buraco", [] { return DrawWordmark("BURACO"); }}}},
        {"Actors",
         {{"hand-home", [] { return DrawPoster(Role::Hand); }},
          {"opponent-home", [] { return DrawPoster(Role::Opponent); }}}},
        {"Cards", CardsOf(decks::RosoneClassico())},
    };
    using namespace decks;
    for (const auto design :
         {RosoneJumbo, Olimpo, Venezia, Brasil, Amazonia, RioDeLaPlata, Celeste, Andes, Valparaiso, Nebula, Egitto}) {
        // The design is a temporary that lasts only for this call, which is enough because the
        // pictures hold copies.
        folders.push_back(PackOf(design()));
    }
    return folders;
}

} // namespace burraco::artwork
