#pragma once

#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace burraco {

enum class Speaker { Person, Coach };

/// One line of the conversation, in the language in which it was shown.
struct CoachMessage {
    Speaker speaker = Speaker::Coach;
    QString content;

    bool operator==(const CoachMessage&) const = default;
};

/// Oldest line first. The table controller keeps it, so it outlives the panels that show it.
using CoachConversation = std::vector<CoachMessage>;

/// A move that the coach offers to play for the person.
struct CoachSuggestion {
    QString label;
    /// Whether the move can still be played exactly as suggested.
    std::function<bool()> stillValid;
    /// Closes the coach and plays it.
    std::function<void()> execute;
};

struct CoachAnswer {
    QString text;
    std::optional<CoachSuggestion> suggestion;
};

} // namespace burraco
