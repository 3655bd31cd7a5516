#pragma once

#include "GameCore/Classic/Replay.h"
#include "Session/TableEngineBridge.h"

namespace burraco {

/// The classic engine at the table. Its documents need no projection, and its offers are plain classic moves, which
/// the engine itself judges.
class ClassicTableEngineBridge final : public ITableEngineBridge {
public:
    explicit ClassicTableEngineBridge(std::uint64_t seed);

    bool IsTerminal() const override { return State().IsTerminal(); }
    int CurrentPlayer() const override { return State().CurrentPlayer(); }
    int Turn() const override { return State().Turn(); }
    int MeldBonus(int index) const override;
    int MeldPoints(int index) const override;
    TablePotView GetPot(int index) const override;
    ObservationDto Observe(int viewer) const override { return State().Observe(viewer); }

    const std::vector<GameAction>& Offers() const override { return offers_; }
    GameAction Suggest() const override;
    void Apply(const GameAction& offer) override;

    std::string ExportReplay() const override;

private:
    const GameState& State() const { return recorder_.State(); }

    ReplayRecorder recorder_;
    std::vector<GameAction> offers_;
};

} // namespace burraco
