#pragma once

#include "Coach/CoachMessage.h"
#include "Ui/Element.h"

namespace burraco {

/// Offers the move that came with the last answer, for as long as it can be played.
class CoachSuggestionBar {
public:
    /// `beforePlaying` runs just before a suggestion is executed.
    CoachSuggestionBar(const ui::ElementPtr& column, ui::Action beforePlaying, double u);

    CoachSuggestionBar(const CoachSuggestionBar&) = delete;
    CoachSuggestionBar& operator=(const CoachSuggestionBar&) = delete;

    /// Replaces what the bar holds; nothing hides it.
    void Offer(std::optional<CoachSuggestion> suggestion);
    /// Hides the bar while its room is needed.
    void SetSuppressed(bool suppressed);

private:
    void Render();
    void Play();

    ui::ElementPtr bar_;
    ui::Action beforePlaying_;
    double u_;
    std::optional<CoachSuggestion> suggestion_;
    /// The suggestion turned out to be stale when it was tapped.
    bool outdated_ = false;
    bool suppressed_ = false;
};

} // namespace burraco
