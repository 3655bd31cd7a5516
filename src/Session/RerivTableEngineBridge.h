#pragma once

#include "GameAI/Reriv/RerivReplay.h"
#include "Session/TableEngineBridge.h"

namespace burraco {

/// A RERIV round at the table, under the default rules and with seat 0 to play first.
class RerivTableEngineBridge final : public ITableEngineBridge {
public:
    explicit RerivTableEngineBridge(std::uint64_t seed);

    bool IsTerminal() const override { return round_.State().IsTerminal(); }
    int CurrentPlayer() const override { return round_.State().CurrentPlayer(); }
    int Turn() const override { return round_.State().Turn(); }
    int MeldBonus(int index) const override;
    int MeldPoints(int index) const override;
    TablePotView GetPot(int index) const override;
    ObservationDto Observe(int viewer) const override;
    const std::vector<GameAction>& Offers() const override;
    GameAction Suggest() const override;
    void Apply(const GameAction& offer) override;
    std::string ExportReplay() const override;

    /// The decision of the seat to act, in card ids and in faces.
    DecisionV3Dto Decision() const;
    RerivFaceDecisionV3Dto FaceDecision() const;
    /// The hash of the face decision, by which an analysis is tied to its position.
    std::string FaceFingerprint() const;
    /// The offer that stands for a class. Raises `InvalidOperationError` when the fingerprint is another position's,
    /// and `ArgumentError` when the decision has no such class.
    GameAction ResolveClass(std::string_view classKey, std::string_view faceFingerprint) const;

private:
    struct Offered {
        std::shared_ptr<const std::vector<RerivMove>> moves;
        TableOffers offers;
    };

    const RerivTable& Table() const { return round_.State().Position().table; }
    const RerivMeld& MeldAt(int index) const;
    const Offered& Current() const;
    GameAction OfferOf(const RerivMove& move) const;

    RerivRecorder round_;
    std::string offerScope_ = NewOfferScope();
    mutable std::optional<Offered> offered_;
};

} // namespace burraco
