#pragma once

#include "Coach/Server/CoachAnalysisResult.h"
#include "Session/TableMoment.h"

namespace burraco {

/// An analysis request tied to the position for which it was made, so that a late reply is recognised.
class CoachAnalysisContext {
public:
    /// Absent off the person's turn and under rules that the server cannot analyse. The builder's errors pass through.
    static std::optional<CoachAnalysisContext> Capture(TableMoment moment, const CoachAnalysisOptions& options);

    const CoachAnalysisRequest& Request() const { return request_; }

    /// Whether the result answers this request, for this account, and still fits the table and its language.
    bool IsCurrent(const TableMoment& now, Language language, const std::string& accountId,
                   const CoachAnalysisResult& result) const;
    /// The legal move of the recommended class. Raises an error for a refusal and once the position has moved on.
    GameAction ResolveFresh(const LocalTableSession& current, const CoachAnalysisResult& result) const;

private:
    CoachAnalysisContext(TableMoment moment, CoachAnalysisRequest request)
        : moment_(std::move(moment)), request_(std::move(request)) {}

    TableMoment moment_;
    CoachAnalysisRequest request_;
};

} // namespace burraco
