#pragma once

#include "Coach/CoachMessage.h"

#include <span>
#include <string>

namespace burraco {

/// One turn of the chat as the coach services receive it.
struct CoachConversationTurn {
    /// "user" or "assistant".
    std::string role;
    QString text;

    bool operator==(const CoachConversationTurn&) const = default;

    static void Members(auto& self, auto& member) {
        member("role", self.role);
        member("text", self.text);
    }
};

using CoachHistory = std::vector<CoachConversationTurn>;

/// The rules for texts that go to the coach services or come from them. Lengths count UTF-16 units, and a refusal is a
/// `CommerceClientException`.
namespace CoachText {

inline constexpr int MaximumQuestionLength = 240;
inline constexpr int MaximumTurnLength = 2000;
inline constexpr int MaximumHistoryTurns = 6;

/// The trimmed text. Raises `code` when that is empty, too long, or has a character that cannot be seen other than a
/// line feed or a tab.
QString VisibleText(const QString& value, int maximumLength, const char* code);
/// Also refuses the characters that markup is made of.
QString PlainAnswer(const QString& value, int maximumLength, const char* code);
/// Raises "invalid_coach_question".
QString Question(const QString& value);

/// The last turns, as they are sent. Raises "invalid_coach_history" for a bad role or text among them.
CoachHistory RecentHistory(std::span<const CoachConversationTurn> history);
/// The lines that can be sent. One that cannot is left out, or it would fail every later question too.
CoachHistory HistoryOf(const CoachConversation& conversation);

} // namespace CoachText

} // namespace burraco
