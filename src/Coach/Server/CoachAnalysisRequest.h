#pragma once

#include "Coach/Server/CoachText.h"
#include "Contracts/BrazilDocuments.h"
#include "Contracts/RerivDocuments.h"
#include "Locale/Language.h"

#include <map>

namespace burraco {

/// Both versions send the same body; they differ in the path and in the form of the reply.
enum class CoachProtocol { Legacy = 1, Current = 2 };

/// What the person wants of an analysis.
struct CoachAnalysisOptions {
    Language language = Language::Italian;
    /// Left out of the request when blank.
    QString question;
    CoachHistory history;
    /// Asks for the recommendation to be explained in words.
    bool explain = false;
    CoachProtocol protocol = CoachProtocol::Current;
};

/// A request to rank the move classes of one decision, with all that is needed to check the reply.
struct CoachAnalysisRequest {
    std::string requestId;
    Language language = Language::Italian;
    std::string profile;
    std::string decisionKey;
    bool brazilian = false;
    bool explain = false;
    std::string body;
    CoachProtocol protocol = CoachProtocol::Current;
    /// The JSON of each class's public facts, by its key.
    std::map<std::string, std::string> factsByClass;
};

/// Refusals are `CommerceClientException`s; nothing has been sent then.
namespace CoachAnalysisRequestBuilder {

inline constexpr std::size_t MaximumBodyBytes = 2'097'152;
inline constexpr std::size_t MaximumClassKeyBytes = 16'384;

/// The server's name for a rule profile; absent for one that it cannot analyse.
std::optional<std::string> WireProfile(std::string_view ruleProfile);

CoachAnalysisRequest BuildReriv(const RerivFaceDecisionV3Dto& face, const CoachAnalysisOptions& options);
CoachAnalysisRequest BuildBrazilian(const BrazilDecisionDto& decision, const CoachAnalysisOptions& options);

} // namespace CoachAnalysisRequestBuilder

} // namespace burraco
