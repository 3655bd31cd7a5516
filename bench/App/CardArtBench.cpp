#include "CardArt/PaperCardRenderer.h"
#include "CardArt/TableArt.h"
#include "Ui/Render/Renderer.h"
#include "Ui/Viewport.h"
#include "Widgets/TableWidgets.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace burraco {
namespace {

constexpr double MeldCardWidth = 170, HandCardWidth = 298;

struct CardTable {
    /// Software GL compiles its shaders at the first card, which is no part of what is measured here.
    CardTable() {
        Lay(TableArt(store).Load("Cards/back@2x"), MeldCardWidth);
        Draw();
        panel.Root()->Clear();
    }

    ui::ElementPtr Lay(const TexturePtr& face, double width) {
        const auto place = static_cast<int>(panel.Root()->Children().size());
        return TableWidgets::Card(panel.Root(), face,
                                  QRectF(place % 9 * 86, place / 9 * 240, width, width * CardAspect));
    }
    void Draw() {
        list.Begin(viewport.surface, viewport.pixels, viewport.scale);
        panel.Paint(list);
        renderer.DrawOffscreen(list);
    }

    QTemporaryDir folder;
    DesktopDevice device{folder.path().toStdString()};
    DeckStoreRuntime store{device.Get()};
    ui::Viewport viewport{{430, 932}};
    ui::Panel panel{viewport.LayoutSize()};
    ui::DrawList list;
    ui::Renderer renderer;
};

/// From nothing decoded to the 35 pictures of a mid-game table drawn.
void CardArtColdTable(benchmark::State& state) {
    CardTable table;
    for (auto _ : state) {
        TableArt art(table.store);
        for (int slot = 0; slot < 4; ++slot) table.Lay(art.Back(slot), MeldCardWidth);
        for (int id = 0; id < 31; ++id) table.Lay(art.Card(id), id < 7 ? HandCardWidth : MeldCardWidth);
        table.Draw();

        state.PauseTiming();
        table.panel.Root()->Clear();
        table.Draw();
        art.SetDeck(DeckCatalog::Classic);
        state.ResumeTiming();
    }
}
BENCHMARK(CardArtColdTable)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

/// What the renderer holds once every picture of a deck has been shown as large as a hand card.
void CardArtWholeDeckMemory(benchmark::State& state) {
    CardTable table;
    TableArt art(table.store);
    for (const int id : {52, 53, 106, 107, CardArtwork::BackId}) table.Lay(art.Card(id), HandCardWidth);
    for (int id = 0; id < 52; ++id) table.Lay(art.Card(id), HandCardWidth);
    for (int slot = 0; slot < DeckCatalog::WornBackVariants; ++slot) table.Lay(art.Back(slot), HandCardWidth);
    for (auto _ : state) table.Draw();
    state.counters["pictures"] = static_cast<double>(art.CachedTextureCount());
    state.counters["MB"] = static_cast<double>(art.CachedTextureNativeBytes()) / 1e6;
}
BENCHMARK(CardArtWholeDeckMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

/// A frame in which the dragged card is drawn again, until its pixels are there.
void PaperCardFrame(benchmark::State& state) {
    CardTable table;
    TableArt art(table.store);
    PaperCardRenderer paper(art.Card(CardArtwork::BackId));
    paper.Bind(37, art.Card(37), true);
    paper.Attach(table.Lay(paper.Texture(), HandCardWidth), 37, art.Card(37), 0);
    paper.Tick(0.5, false, true);
    table.Draw();
    for (auto _ : state) {
        paper.Invalidate();
        paper.Tick(1.0 / 60, false, true);
        table.Draw();
        benchmark::DoNotOptimize(table.renderer.ReadPixels());
    }
}
BENCHMARK(PaperCardFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

} // namespace
} // namespace burraco
