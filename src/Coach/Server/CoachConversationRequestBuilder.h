#pragma once

#include "Coach/Server/CoachConversationWire.h"
#include "GameCore/Actions.h"
#include "Locale/Language.h"

namespace burraco {

class LocalTableSession;

/// The table as the person sees it: all that may leave the device with a question.
struct VisibleTable {
    ObservationDto observation;
    /// Empty off the person's turn.
    std::vector<GameAction> legalActions;
    std::optional<int> discardCount;

    static VisibleTable Of(const LocalTableSession& session);
};

/// An answer that has passed every check, with its text trimmed.
struct CoachConversationReply : CoachReplyWire {
    /// Of the table that the answer is about.
    std::string contextFingerprint;
};

/// Refusals are `CommerceClientException`s: nothing is sent when building fails, nothing shown when a reply does.
namespace CoachConversationRequestBuilder {

inline constexpr std::size_t MaximumActions = 20;
inline constexpr std::size_t MaximumRequestBytes = 22'000;

/// The opaque id under which a move is sent.
std::string ActionId(const GameAction& action);
bool SupportedProfile(std::string_view profile);

/// The bounded context that is sent: each card once, and the first move of each kind ahead of the other moves.
CoachContextWire Project(const VisibleTable& table);
/// Changes with any change of the projected table.
std::string ContextFingerprint(const VisibleTable& table);

CoachRequestWire Build(const QString& question, Language language, const VisibleTable& table,
                       const CoachHistory& history);
/// `accountId` is the user of the session under which the request was sent.
CoachConversationReply ValidateReply(CoachReplyWire reply, const CoachRequestWire& request,
                                     const std::string& accountId);

} // namespace CoachConversationRequestBuilder

} // namespace burraco
