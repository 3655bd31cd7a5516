/*
 * Holds the decks that the app knows without a store catalogue and turns them into `DeckInfo`
 * values. Constant tables keep the texts as C strings, and helpers copy a row into a deck; a World
 * row yields two decks, the second derived from the first. The list is built once, on the first
 * call, and `DeckCatalog` merges store entries into a copy of it, so the list itself stays
 * unchanged.
 */
#include "DeckStore/DeckCatalog.h"

#include <algorithm>

namespace burraco {

namespace {

// Both arrays hold the same four languages in the same order: Italian, English, Portuguese,
// Spanish. Nothing labels the texts and they are copied by position, so a row in another order
// would show the wrong language.
struct Design {
    const char* id;
    std::array<const char*, 4> names;
    std::array<const char*, 4> themes;
};

// The year is a number of its own because the second edition's theme is made from it, and the name
// does not always show it: `kyoto` is called "Kyoto · Edo", yet its year is 1680.
struct WorldDesign {
    int year;
    Design design;
};

// `DeckCatalog::Jumbo` and `DeckCatalog::Classic` repeat these two ids, so an id must be changed
// in both places.
constexpr Design FreeDesigns[] = {
    {"rosone-jumbo",
     {"Indici grandi", "Large indices", "Índices grandes", "Índices grandes"},
     {"Il mazzo più leggibile", "The most readable deck", "O baralho mais legível", "La baraja más legible"}},
    {"rosone-classico",
     {"Classico", "Classic", "Clássico", "Clásico"},
     {"La stampa originale", "The original print", "A impressão original", "La impresión original"}},
};

// Store entries that reuse an id from this table are ignored, because `Merge` in the catalogue
// replaces World decks only.
constexpr Design DesignerDesigns[] = {
    {"olimpo",
     {"Olimpo", "Olympus", "Olimpo", "Olimpo"},
     {"Dei dell'Olimpo", "Gods of Olympus", "Deuses do Olimpo", "Dioses del Olimpo"}},
    {"venezia",
     {"Venezia", "Venice", "Veneza", "Venecia"},
     {"Carnevale e Commedia dell'Arte", "Carnival and Commedia dell'Arte", "Carnaval e Commedia dell'Arte",
      "Carnaval y Commedia dell'Arte"}},
    {"brasil",
     {"Brasil", "Brasil", "Brasil", "Brasil"},
     {"Folclore e carnevale", "Folklore and carnival", "Folclore e carnaval", "Folclore y carnaval"}},
    {"amazonia",
     {"Amazzonia", "Amazonia", "Amazônia", "Amazonia"},
     {"Animali della foresta", "Animals of the rainforest", "Animais da floresta", "Animales de la selva"}},
    {"riodelaplata",
     {"Río de la Plata", "Río de la Plata", "Rio da Prata", "Río de la Plata"},
     {"Gaucho, candombe e tango", "Gaucho, candombe and tango", "Gaúcho, candombe e tango",
      "Gaucho, candombe y tango"}},
    {"celeste",
     {"Celeste 1930", "Celeste 1930", "Celeste 1930", "Celeste 1930"},
     {"Montevideo Art Déco e calcio", "Montevideo Art Deco and football", "Montevidéu art déco e futebol",
      "Montevideo art déco y fútbol"}},
    {"andes",
     {"Ande", "Andes", "Andes", "Andes"},
     {"Mapuche, huaso e Rapa Nui", "Mapuche, huaso and Rapa Nui", "Mapuche, huaso e Rapa Nui",
      "Mapuche, huaso y Rapa Nui"}},
    {"valparaiso",
     {"Valparaíso", "Valparaíso", "Valparaíso", "Valparaíso"},
     {"Porto, marinai e poesia", "Port, sailors and poetry", "Porto, marinheiros e poesia",
      "Puerto, marineros y poesía"}},
    {"nebula",
     {"Nebula", "Nebula", "Nebulosa", "Nebulosa"},
     {"Corti aliene", "Alien courts", "Cortes alienígenas", "Cortes alienígenas"}},
    {"egitto",
     {"Antico Egitto", "Ancient Egypt", "Egito Antigo", "Antiguo Egipto"},
     {"Dei e faraoni", "Gods and pharaohs", "Deuses e faraós", "Dioses y faraones"}},
};

// Each row gives two decks, so adding one also adds its second edition. The rows are not sorted by
// year; their order here is their order in the list.
constexpr WorldDesign WorldDesigns[] = {
    {1480,
     {"firenze",
      {"Firenze · 1480", "Florence · 1480", "Florença · 1480", "Florencia · 1480"},
      {"Bottega fiorentina: intarsio e malachite", "Florentine workshop: marquetry and malachite",
       "Ateliê florentino: marchetaria e malaquita", "Taller florentino: marquetería y malaquita"}}},
    {2077,
     {"brasilia",
      {"Brasília · 2077", "Brasília · 2077", "Brasília · 2077", "Brasília · 2077"},
      {"Modernismo, botanica e futuro ottimista", "Modernism, botany and an optimistic future",
       "Modernismo, botânica e futuro otimista", "Modernismo, botánica y futuro optimista"}}},
    {2090,
     {"patagonia",
      {"Patagonia · 2090", "Patagonia · 2090", "Patagônia · 2090", "Patagonia · 2090"},
      {"Ghiacciai, vento e rotte di navigazione", "Glaciers, wind and navigation routes",
       "Geleiras, vento e rotas de navegação", "Glaciares, viento y rutas de navegación"}}},
    {2120,
     {"atacama",
      {"Atacama · 2120", "Atacama · 2120", "Atacama · 2120", "Atacama · 2120"},
      {"Osservatori solari nel deserto", "Solar observatories in the desert", "Observatórios solares no deserto",
       "Observatorios solares en el desierto"}}},
    {1680,
     {"kyoto",
      {"Kyoto · Edo", "Kyoto · Edo", "Quioto · Edo", "Kioto · Edo"},
      {"Edo 1680: lacca maki-e e kimono", "Edo 1680: maki-e lacquer and kimono", "Edo 1680: laca maki-e e quimono",
       "Edo 1680: laca maki-e y kimono"}}},
    {1734,
     {"jaipur",
      {"Jaipur · Astrale", "Jaipur · Astral", "Jaipur · Astral", "Jaipur · Astral"},
      {"1734: strumenti astronomici e gemme", "1734: astronomical instruments and gems",
       "1734: instrumentos astronômicos e gemas", "1734: instrumentos astronómicos y gemas"}}},
    {1420,
     {"samarcanda",
      {"Samarcanda · 1420", "Samarkand · 1420", "Samarcanda · 1420", "Samarcanda · 1420"},
      {"Ikat di seta timuride e astronomia", "Timurid silk ikat and astronomy", "Ikat de seda timúrida e astronomia",
       "Ikat de seda timúrida y astronomía"}}},
    {2080,
     {"oaxaca",
      {"Oaxaca · Solare", "Oaxaca · Solar", "Oaxaca · Solar", "Oaxaca · Solar"},
      {"2080: copal artigianale e smalti botanici", "2080: artisan copal and botanical enamel",
       "2080: copal artesanal e esmalte botânico", "2080: copal artesanal y esmalte botánico"}}},
    {1350,
     {"fes",
      {"Fès · Andalusa", "Fez · Andalusi", "Fez · Andaluza", "Fez · Andalusí"},
      {"1350: zellige e astronomia in ottone", "1350: zellige and brass astronomy",
       "1350: zellige e astronomia em latão", "1350: zellige y astronomía en latón"}}},
    {1930,
     {"shanghai",
      {"Shanghai · 1930", "Shanghai · 1930", "Xangai · 1930", "Shanghái · 1930"},
      {"Art déco, sartoria e jazz", "Art Deco, tailoring and jazz", "Art déco, alfaiataria e jazz",
       "Art déco, sastrería y jazz"}}},
};

// Uses the language order of `Design`. The year takes the place of `%1`, so a text without that
// marker would lose it.
constexpr std::array SecondEditionThemes{"%1: edizione II, dorso ornato", "%1: edition II, ornate back",
                                         "%1: edição II, verso ornamental", "%1: edición II, reverso ornamental"};

// Copies four names and four themes by position. The copies do not check the size of their target,
// so the arrays in `DeckInfo` need at least four places each.
DeckInfo DeckOf(const Design& design, DeckCollection collection) {
    DeckInfo deck{design.id, collection};
    std::ranges::copy(design.names, deck.names.begin());
    std::ranges::copy(design.themes, deck.themes.begin());
    return deck;
}

// Starts from the first edition and changes its id, names and themes, while the collection stays
// World. The row for `kyoto` becomes `kyoto2`, in English "Kyoto · Edo II" with the theme "1680:
// edition II, ornate back".
DeckInfo SecondEditionOf(const WorldDesign& world) {
    DeckInfo deck = DeckOf(world.design, DeckCollection::World);
    // Lookups by id take the first match, so the two editions need different ids, and no row may
    // use the id of another row with a 2 at its end.
    deck.id += '2';
    for (QString& name : deck.names) name += " II";
    // Overwrites the themes that `DeckOf` has just copied, since the second edition does not share
    // them.
    std::ranges::transform(SecondEditionThemes, deck.themes.begin(),
                           [&](const char* theme) { return QString(theme).arg(world.year); });
    return deck;
}

// The order of the loops is the order in which the catalogue lists the decks: 2 free, 10 designer,
// 10 World and 10 second editions, 32 in all.
std::vector<DeckInfo> ListBuiltIn() {
    std::vector<DeckInfo> decks;
    for (const Design& design : FreeDesigns) decks.push_back(DeckOf(design, DeckCollection::Free));
    for (const Design& design : DesignerDesigns) decks.push_back(DeckOf(design, DeckCollection::Designer));
    for (const WorldDesign& world : WorldDesigns) decks.push_back(DeckOf(world.design, DeckCollection::World));
    // A loop of its own puts the second editions after all the first ones instead of pairing each
    // with its original.
    for (const WorldDesign& world : WorldDesigns) decks.push_back(SecondEditionOf(world));
    return decks;
}

} // namespace

const std::vector<DeckInfo>& DeckCatalog::BuiltIn() {
    // Built on the first call, even if several threads arrive together, and constant from then on.
    // That lets callers keep the reference and lets any thread read it.
    static const std::vector<DeckInfo> decks = ListBuiltIn();
    return decks;
}

} // namespace burraco
