#pragma once

#include "Platform/Signal.h"
#include "Table/Ambient/AmbientSlot.h"

namespace burraco {

/// The two actors at the table, the person's hand and the opponent, each of which now and then plays a short take
/// over its still poster. It outlives redraws, which bind it again, and wakes the frame loop when it needs to.
class AmbientTableMotion {
public:
    /// Gives the trimmed text of the review file, such as "hand 3", which forces that take whenever it changes.
    using ReadProbe = std::function<std::optional<QString>()>;

    /// Throws `InvalidOperationError` when the shader or a poster is missing.
    AmbientTableMotion(const VideoPlayer::Factory& makePlayer, ReadProbe readProbe, std::uint64_t seed);

    const AmbientSlot& Of(AmbientRole role) const { return role == AmbientRole::Hand ? hand_ : opponent_; }

    /// Appends the opponent to `scene`.
    void BindScene(const ui::ElementPtr& scene, QSizeF screen);
    /// Appends the hand to `parent`; after `BindScene`.
    void BindHand(const ui::ElementPtr& parent);

    /// The person has touched the screen.
    void Interact();
    void Pause(bool paused);
    /// Late in every frame. `stage.paused` is filled in here.
    void Tick(AmbientStage stage);

private:
    AmbientSlot& Slot(AmbientRole role) { return role == AmbientRole::Hand ? hand_ : opponent_; }
    void Begin(AmbientRole role, int index);
    void End(AmbientRole role, AmbientEnd reason);
    void EndBoth(AmbientEnd reason);
    void PollProbe(const AmbientStage& stage);
    void LogStatistics(const AmbientStage& stage) const;

    SeededRandom seeds_;
    AmbientSlot hand_, opponent_;
    AmbientSchedule schedule_;
    ReadProbe readProbe_;
    QSizeF screen_;
    bool paused_ = false;
    bool wasHalted_ = false;
    QString lastProbe_;
    double nextProbe_ = 0, nextStats_ = 0;
    int overlaps_ = 0;
    Subscription wakeUp_;
};

} // namespace burraco
