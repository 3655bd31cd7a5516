#pragma once

#include "App/Coach/CoachMove.h"
#include "Coach/CoachMessage.h"
#include "Coach/Server/CoachConversationRequestBuilder.h"

namespace burraco {

/// Takes the person's questions to the backend: to the analysis on their own turn under rules that it knows, else to
/// the conversational coach. Its suggestions check the table again whenever they are shown or tapped.
class CoachQuestions {
public:
    CoachQuestions(TableContext& table, TablePlayback& playback, CoachMove& move)
        : table_(table), playback_(playback), move_(move) {}

    /// Fails with "coach_context_changed" when the table or the language changed while the server was answering.
    /// `token` must be stopped before this object goes.
    Task<CoachAnswer> Reply(QString question, CoachConversation history, std::stop_token token);

private:
    Task<CoachAnswer> Explain(CoachAnalysisContext context, std::stop_token token);
    Task<CoachAnswer> Converse(QString question, CoachHistory history, std::stop_token token);

    bool IsCurrent(const CoachAnalysisContext& context, const CoachAnalysisResult& result) const;
    std::optional<CoachSuggestion> AnalysisSuggestion(const CoachAnalysisContext& context,
                                                      const CoachAnalysisResult& result);
    CoachSuggestion ConversationSuggestion(const GameAction& move, const TableMoment& asked);
    QString Label(const GameAction& move) const;

    TableContext& table_;
    TablePlayback& playback_;
    CoachMove& move_;
};

} // namespace burraco
