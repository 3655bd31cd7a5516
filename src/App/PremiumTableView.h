#pragma once

#include "App/BackNavigation.h"
#include "App/CardArtReview.h"
#include "App/Coach/CoachHooks.h"
#include "App/HandPager.h"
#include "App/PileDrag.h"
#include "App/Render/RenderSteps.h"
#include "App/TableActors.h"
#include "App/TablePages.h"

namespace burraco {

/// The table controller: it starts the app, owns the round and everything that shows it, and joins its parts to each
/// other, to the frame loop and to the root of the element tree. Any error that escapes a handler, a timer or a routine
/// anywhere in the app ends on its recovery page.
class PremiumTableView final : public TableHost {
public:
    PremiumTableView(const ui::ElementPtr& root, AppServices& services);
    ~PremiumTableView();

    void Render() override;
    void QueueRender() override;
    /// Ignored while a move plays or a card is held.
    void StartNewGame(std::string_view profile) override;
    void ShowRecovery() override;
    void Play(const GameAction& action) { playback_.Play(action); }

    const TableContext& Context() const { return table_; }

private:
    void StartUp();
    void ListenToRoot();
    void ListenToFrames();
    TableCommands MakeCommands();

    void RenderTable();
    void OpenDuePage();
    bool AtRest() const;

    void FrameTick();
    void LateFrameTick();
    void LogStatistics() const;
    void OnTouched();
    void OnPauseChanged(bool paused);
    void OnSizeChanged();
    void OnTableViewSettled();

    void Select(int id);
    void TapMeld(int index);
    void Offer(std::vector<GameAction> moves);
    /// Ends whatever is being dragged at once.
    void InterruptGesture();

    TableContext table_;
    TablePlayback playback_{table_};
    TableActors actors_{table_};
    CardArtReview review_{table_};
    HandPager handPager_{table_};
    CardDrag cardDrag_;
    PileDrag pileDrag_;
    BackNavigation back_;
    TablePages pages_{table_, playback_, back_};
    CoachHooks coach_{table_, playback_, cardDrag_};
    TableCommands commands_;
    bool renderQueued_ = false;
    Subscription idleHelpTimer_;
    Subscription memoryTidy_;
    std::vector<Subscription> subscriptions_;
};

} // namespace burraco
