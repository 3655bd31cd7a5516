#pragma once

#include "App/AppServices.h"
#include "App/PremiumTableView.h"
#include "Support/Device/FakeDevice.h"
#include "Support/Ui/UiHarness.h"
#include "Support/Video/FakeVideo.h"

namespace burraco {

/// The whole app on a fake device. Set up `device` first, then `Start`; starting again is a restart.
class AppHarness {
public:
    /// In the current language, unless a preference says otherwise.
    explicit AppHarness(UiHarness& host) : screen(host) {}
    ~AppHarness() { Stop(); }

    /// As a person would find it.
    void Start();
    /// Past every welcome, on the demonstration round played to `turn`.
    void StartOnTable(int turn = LocalTableSession::DefaultDemonstrationTurn);
    /// The same, on a new round dealt from `seed`.
    void StartRound(std::string_view profile, std::uint64_t seed);
    void Stop();

    PremiumTableView& View() { return *view_; }
    AppServices& Services() { return *services_; }
    const TableContext& Table() const { return view_->Context(); }
    const ObservationDto& Observation() const { return Table().round.Observation(); }

    /// Lets time pass until nothing plays or glides. Throws if that never happens.
    void Settle();
    /// Escape, and the time that a page takes to slide away.
    void Back();

    /// Turns the hand to the card's page, and gives a point of it that its neighbours do not cover.
    QPointF Reach(int card);
    QPointF PileCenter(Pile pile) const;
    void Select(const std::vector<int>& cards);
    /// Makes a legal move as a person would: by taps, or where it can by drags and swipes.
    void PlayByTaps(const GameAction& action);
    void PlayByDrags(const GameAction& action);

    UiHarness& screen;
    FakeDevice device;
    BackendConfiguration backend;
    DeckStoreTrust storeTrust;
    /// Takes the fake client's place when set.
    HttpClient* http = nullptr;
    FakeVideo video;
    /// The fake players show nothing by themselves, so the actors keep to their posters.
    VideoPlayer::Factory makeVideoPlayer = video.Factory();
    int timesLeft = 0;

private:
    void Choose(const std::vector<GameAction>& offered, const GameAction& action);

    std::unique_ptr<AppServices> services_;
    std::unique_ptr<PremiumTableView> view_;
    bool swipes_ = false;
};

} // namespace burraco
