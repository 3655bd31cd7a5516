/*
 * Checks and trims the texts exchanged with the coach services. One visibility test serves two
 * policies: VisibleText and the functions built on it throw the caller's code on a bad text, while
 * HistoryOf skips the message and goes on.
 */
#include "Coach/Server/CoachText.h"

#include "Backend/CommerceClientException.h"

#include <QList>

#include <algorithm>

namespace burraco::CoachText {
namespace {

constexpr char UserRole[] = "user";
constexpr char AssistantRole[] = "assistant";

bool CanBeSeen(char32_t character) {
    switch (QChar::category(character)) {
        // A carriage return is refused as well, so a text with Windows line ends inside it does
        // not pass.
        case QChar::Other_Control: return character == U'\n' || character == U'\t';
        case QChar::Other_Format:
        case QChar::Other_PrivateUse:
        case QChar::Other_NotAssigned: return false;
        default: return true;
    }
}

bool IsVisible(const QString& text, int maximumLength) {
    // Validity comes before the conversion, which would turn a lone surrogate into a visible
    // replacement character.
    return !text.isEmpty() && text.size() <= maximumLength && text.isValidUtf16() &&
           std::ranges::all_of(text.toUcs4(), CanBeSeen);
}

} // namespace

QString VisibleText(const QString& value, int maximumLength, const char* code) {
    QString text = value.trimmed();
    if (!IsVisible(text, maximumLength)) throw CommerceClientException(code);
    return text;
}

QString PlainAnswer(const QString& value, int maximumLength, const char* code) {
    QString text = VisibleText(value, maximumLength, code);
    if (text.contains(u'<') || text.contains(u'>') || text.contains(u'`')) throw CommerceClientException(code);
    return text;
}

QString Question(const QString& value) {
    return VisibleText(value, MaximumQuestionLength, "invalid_coach_question");
}

CoachHistory RecentHistory(std::span<const CoachConversationTurn> history) {
    static constexpr char Code[] = "invalid_coach_history";
    CoachHistory recent;
    // last() may not be asked for more turns than exist, hence the minimum. Of 9 turns, the 4th to
    // the 9th are checked and sent; a bad role in the first three goes unnoticed.
    for (const CoachConversationTurn& turn : history.last(std::min<std::size_t>(history.size(), MaximumHistoryTurns))) {
        if (turn.role != UserRole && turn.role != AssistantRole) throw CommerceClientException(Code);
        recent.push_back({turn.role, VisibleText(turn.text, MaximumTurnLength, Code)});
    }
    return recent;
}

CoachHistory HistoryOf(const CoachConversation& conversation) {
    CoachHistory history;
    for (const CoachMessage& message : conversation) {
        if (!IsVisible(message.content.trimmed(), MaximumTurnLength)) continue;
        // The content is kept untrimmed; RecentHistory trims it.
        history.push_back({message.speaker == Speaker::Person ? UserRole : AssistantRole, message.content});
    }
    return history;
}

} // namespace burraco::CoachText
