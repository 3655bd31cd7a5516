#include "Platform/FrameLoop.h"
#include "Ui/Render/Renderer.h"
#include "Ui/Ui.h"
#include "Ui/Viewport.h"

#include <benchmark/benchmark.h>

namespace burraco::ui {
namespace {

/// 400 elements like a crowded table's: 120 turned, clipped pictures and 40 labels.
struct TableLikeTree {
    TableLikeTree() {
        QImage face(384, 558, QImage::Format_RGB32);
        face.fill(Qt::white);
        for (int i = 0; i < 35; ++i) faces.push_back(Texture::FromImage(face, Texture::Mipmaps::Yes));
        Rebuild();
    }

    void Rebuild() {
        panel.Root()->Clear();
        for (int i = 0; i < 120; ++i) {
            const int row = i / 12;
            const auto card = panel.Root()->Add(Style().At(i % 12 * 80, row * 200, 170, 247).Rotate(i % 7 - 3.5));
            const auto holder = card->Add<Button>([] {}, "", Style().Fill().Radius(11).Clip());
            holder->Add<Picture>(faces[i % faces.size()], ScaleMode::Stretch, Style().Fill());
        }
        for (int i = 0; i < 40; ++i) {
            panel.Root()->Add<Label>(QString("Meld %1").arg(i), Style().FontSize(34).Radius(12).Background(Black));
        }
        panel.Update();
    }

    Viewport viewport{{430, 932}};
    Panel panel{viewport.LayoutSize()};
    std::vector<TexturePtr> faces;
};

void UiRebuildAndLayout(benchmark::State& state) {
    TableLikeTree tree;
    for (auto _ : state) tree.Rebuild();
}
BENCHMARK(UiRebuildAndLayout)->Unit(benchmark::kMillisecond);

/// With 0, the frame's triangles alone; with 1, their submission to GL too. The CPU column is the main thread's work.
void UiFrame(benchmark::State& state) {
    TableLikeTree tree;
    Renderer renderer;
    DrawList list;
    double shift = 0;
    const auto frame = [&] {
        tree.panel.Root()->Children().front()->Restyle().Left(std::fmod(++shift, 900));
        list.Begin(tree.viewport.surface, tree.viewport.pixels, tree.viewport.scale);
        tree.panel.Paint(list);
        if (state.range(0)) renderer.DrawOffscreen(list);
    };
    frame();
    for (auto _ : state) {
        frame();
        // Waits for the rasteriser as a buffer swap would; frames would otherwise pile up behind it.
        state.PauseTiming();
        if (state.range(0)) renderer.ReadPixels();
        state.ResumeTiming();
    }
}
BENCHMARK(UiFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void UiIdleMinute(benchmark::State& state) {
    TableLikeTree tree;
    auto& loop = FrameLoop::Current();
    loop.Advance(1);
    int frames = 0;
    const auto counter = loop.tick.Connect([&] { ++frames; });
    for (auto _ : state) loop.Advance(60);
    state.counters["frames"] = frames;
}
BENCHMARK(UiIdleMinute)->Iterations(1);

} // namespace
} // namespace burraco::ui
