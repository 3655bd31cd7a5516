#include "DeckStore/DeckStoreService.h"
#include "Platform/Http.h"
#include "ProcessMemory.h"
#include "Support/DeckStore/TestStore.h"
#include "Support/Device/Await.h"
#include "Support/Device/FakeDevice.h"

#include <QAbstractEventDispatcher>
#include <QTimer>

#include <benchmark/benchmark.h>
#include <malloc.h>

namespace burraco {
namespace {

const std::string Deck = "kyoto";

/// A pack the size of one with painted artwork: 65 pictures of a megabyte that does not compress.
TestPack HeavyPack() {
    TestPack pack = TestPack::Hollow(Deck);
    for (TestPack::Item& item : std::span(pack.items).first(pack.items.size() - 1)) {
        item.content = HollowPng({768, 1116}, Crypto::RandomBytes(1'000'000));
    }
    pack.Seal();
    return pack;
}

double HeapMegabytes() {
    const auto heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / 1e6;
}

/// Serves the store's files in pieces as the network does, but without a server's work and memory in this process.
class FolderClient final : public HttpClient {
public:
    explicit FolderClient(Path folder) : folder_(std::move(folder)) {}

    Task<HttpResponse> Send(HttpRequest request, std::stop_token token) override {
        constexpr std::int64_t PieceBytes = 512 * 1024;
        const auto file = DiskFileSystem().Open(folder_ / request.url.fileName().toStdString());
        HttpResponse response{HttpOutcome::Answered, 200};
        for (std::int64_t at = 0; at < file->Size(); at += PieceBytes) {
            const Latch turn;
            QTimer::singleShot(0, [turn] { turn.Set(); });
            auto nextTurn = turn.Wait(token);
            co_await nextTurn;
            const QByteArray piece = file->ReadExactly(at, std::min(PieceBytes, file->Size() - at));
            request.sink ? request.sink(piece) : void(response.body += piece);
        }
        co_return response;
    }

private:
    Path folder_;
};

/// The longest stretch of work, in CPU time, and the most heap, between the turns of the main thread's event loop.
class MainThreadWatch {
public:
    MainThreadWatch() {
        QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::awake, &listener_, [this] {
            longestMs = std::max(longestMs, CpuMs() - turnStart_);
            extraMegabytes = std::max(extraMegabytes, HeapMegabytes() - heapBefore_);
            turnStart_ = CpuMs();
        });
    }

    double longestMs = 0;
    double extraMegabytes = 0;

private:
    static double CpuMs() {
        timespec time{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
        return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
    }

    QObject listener_;
    double heapBefore_ = HeapMegabytes();
    double turnStart_ = CpuMs();
};

/// From the tap to the installed deck, on the real disk. With 0 a deck of the app's own artwork, with 1 a heavy one.
void DeckDownloadAndInstall(benchmark::State& state) {
    TestStore store;
    const auto catalog = store.Publish(1, {state.range(0) ? HeavyPack() : TestPack::FromArtwork(Deck, "olimpo")});
    FolderClient client(store.Folder());
    const TempFolder data;
    const DesktopDevice desktop(data.Root());
    FakeDevice fake;

    DeckStoreRuntime runtime(desktop.Get(), store.Trust());
    DeckStoreService service(fake.Get(client), runtime);
    service.RefreshCatalog(DeckStoreService::Refresh::Now);
    WaitUntil([&] { return runtime.Preview(Deck) != nullptr; });

    ProcessMemory::ForgetPeakResident();
    const double residentBefore = ProcessMemory::ResidentMegabytes(getpid());
    MainThreadWatch watch;
    for (auto _ : state) {
        service.Download(Deck, MobileDataConsent::Given);
        WaitUntil([&] { return !runtime.StatusOf(Deck).Active(); });
        if (!runtime.HasInstall(Deck)) state.SkipWithError("The deck was not installed.");
    }
    state.counters["pack_MB"] = static_cast<double>(catalog.decks[0].packBytes) / 1e6;
    state.counters["extra_MB"] = watch.extraMegabytes;
    state.counters["peak_rss_extra_MB"] = ProcessMemory::PeakResidentMegabytes() - residentBefore;
    state.counters["longest_turn_ms"] = watch.longestMs;
}
BENCHMARK(DeckDownloadAndInstall)
    ->Arg(0)
    ->Arg(1)
    ->Iterations(1)
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace burraco
