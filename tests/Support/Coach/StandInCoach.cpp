/*
 * Answers coach requests with results worked out from the request itself, so that the same
 * decision gets the same ranking each time. A handler reads the body into its wire type, `Rank`
 * scores and orders the classes of a decision, and `Envelope` adds the details of the request and
 * the user and writes the JSON; a conversation skips the ranking. Every reply then passes through
 * `Tampered`, which applies the edits held at that moment.
 */
#include "Support/Coach/StandInCoach.h"

#include "Coach/Server/CoachAnalysisResponseValidator.h"
#include "Coach/Server/CoachConversationWire.h"
#include "GameCore/RuleProfile.h"
#include "Platform/Guid.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <algorithm>

namespace burraco {
namespace {

// Goes back to JSON text because the wire reader takes text. A value that is not an object is read
// as an empty one.
template <class Document>
Document Read(const QJsonValue& json) {
    return Wire::Read<Document>(QJsonDocument(json.toObject()).toJson(QJsonDocument::Compact).toStdString());
}

std::string Text(const QJsonValue& json) {
    return json.toString().toStdString();
}

// Highest `rawQ` first; the stable sort leaves ties in the order of the decision. `candidateCount`
// is taken before the list is cut, so it may exceed the number ranked. `classes` must not be
// empty, since its front becomes the recommendation.
template <class Facts>
CoachCpuResultV2Wire<Facts> Rank(std::string decisionKey, std::vector<CoachRankedWire<Facts>> classes) {
    CoachCpuResultV2Wire<Facts> analysis;
    analysis.decisionKey = std::move(decisionKey);
    analysis.candidateCount = static_cast<int>(classes.size());
    std::ranges::stable_sort(classes, std::greater(), &CoachRankedWire<Facts>::rawQ);
    classes.resize(std::min(classes.size(), CoachAnalysisResponseValidator::MaximumRanked));
    analysis.recommendation = {classes.front()};
    analysis.ranked = std::move(classes);
    analysis.forecast.status = "disabled";
    return analysis;
}

// Shedding 3 cards scores 0.3 and so ranks above shedding 1, which scores 0.1.
auto Rank(const RerivFaceDecisionV3Dto& decision) {
    std::vector<CoachRankedWire<RerivCandidateClassV3Dto>> classes;
    for (const auto& facts : decision.classes) classes.push_back({facts.Key(), 0.1 * facts.handReduction, facts});
    return Rank(Wire::Hash(decision), std::move(classes));
}

// Scores by the cards left, negated: 4 left gives -0.4, which beats 7 left with -0.7.
auto Rank(BrazilDecisionDto decision) {
    std::vector<CoachRankedWire<BrazilCandidateDto>> classes;
    for (const auto& facts : decision.candidates) classes.push_back({facts.key, -0.1 * facts.handCountAfter, facts});
    // The key sent by the client must not enter the hash that yields the key, so it is emptied in
    // this copy first.
    decision.decisionKey.clear();
    return Rank(Wire::Hash(decision), std::move(classes));
}

template <class Analysis>
std::string Envelope(Analysis analysis, const QJsonObject& request, const QString& userId) {
    analysis.schema = Analysis::Schema;
    analysis.traceId = Guid::New();
    analysis.status = "completed";
    analysis.profile = Text(request["profile"]);
    analysis.modelId = "stand-in";
    analysis.modelSha256 = Sha256Hex("stand-in");
    analysis.mode = "experimental_hint";
    analysis.sourceLineage = "tests";

    CoachAnalysisEnvelopeWire<Analysis> reply{.requestId = Text(request["request_id"]),
                                              .accountId = userId.toStdString(),
                                              .mode = "experimental_neural_beta",
                                              .grounding = "engine_validated_client_projection",
                                              .analysis = std::move(analysis)};
    if (request["explain"].toBool()) reply.explanation = {Text(request["language"]), StandInCoach::Explanation};
    return Wire::Json(reply);
}

// The legacy protocol names the older result type, to which the analysis is converted on the way
// into `Envelope`; the schema then comes from that type. A profile other than `Reriv2026Id` is
// read as a Brazil decision.
std::string Analyse(const QJsonObject& request, const QString& userId, CoachProtocol protocol) {
    const auto reply = [&]<class Facts>(const CoachCpuResultV2Wire<Facts>& analysis) {
        return protocol == CoachProtocol::Current ? Envelope(analysis, request, userId)
                                                  : Envelope<CoachCpuResultWire<Facts>>(analysis, request, userId);
    };
    if (Text(request["profile"]) == RuleProfile::Reriv2026Id)
        return reply(Rank(Read<RerivFaceDecisionV3Dto>(request["decision"])));
    return reply(Rank(Read<BrazilDecisionDto>(request["decision"])));
}

std::string Converse(const CoachRequestWire& request, const QString& userId) {
    const std::vector<CoachActionWire>& moves = request.context.legalActions;
    return Wire::Json(
        CoachReplyWire{.requestId = request.requestId,
                       .accountId = userId.toStdString(),
                       .language = request.language,
                       .text = StandInCoach::Answer,
                       .selectedActionId = moves.empty() ? std::nullopt : std::optional(moves.back().actionId),
                       .provider = "openai",
                       .model = "stand-in",
                       .mode = "local_preview_unmetered",
                       .grounding = "client_reported_visible_context"});
}

// Qt hands out JSON values as copies, so each level changes its own copy and returns it to be put
// back into its parent. "analysis/ranked/0/raw_q" goes through two objects, element 0 of an array
// and a last object. A missing object on the way is created, but an array index must exist.
QJsonValue Replaced(const QJsonValue& parent, QStringList path, const QJsonValue& value) {
    if (path.isEmpty()) return value;
    const QString step = path.takeFirst();
    if (parent.isArray()) {
        QJsonArray array = parent.toArray();
        array.replace(step.toInt(), Replaced(array[step.toInt()], path, value));
        return array;
    }
    QJsonObject object = parent.toObject();
    object.insert(step, Replaced(object.value(step), path, value));
    return object;
}

} // namespace

StandInCoach::StandInCoach(StandInBackend& backend) {
    const auto on = [&](const char* route, auto answer) {
        // The handler keeps `this`, so the coach must stay alive and in place while the backend
        // serves these routes.
        backend.On(route, StandInBackend::Access::Bearer, [this, answer](const QJsonObject& body, const QString& user) {
            return Tampered(answer(body, user));
        });
    };
    on("POST v1/coach/analyses", [](auto& body, auto& user) { return Analyse(body, user, CoachProtocol::Legacy); });
    on("POST v2/coach/analyses", [](auto& body, auto& user) { return Analyse(body, user, CoachProtocol::Current); });
    on("POST v1/coach/replies", [](auto& body, auto& user) { return Converse(Read<CoachRequestWire>(body), user); });
}

/// An edit goes in as a marker that is then replaced in the text, since it may be something that Qt would not write.
ServedReply StandInCoach::Tampered(const std::string& json) const {
    QByteArray body = QByteArray::fromStdString(json);
    // Each edit parses the text left by the one before. An edit that makes the text invalid JSON
    // must therefore come last, or the next would start from an empty object.
    for (const auto& [path, replacement] : edits_) {
        const QJsonValue marker = replacement.isEmpty() ? QJsonValue(QJsonValue::Undefined) : QJsonValue("TAMPERED");
        const QJsonValue edited = Replaced(QJsonDocument::fromJson(body).object(), path.split(u'/'), marker);
        // The quotes go with the marker, so a replacement of 7 arrives as a number and not as a
        // string.
        body = QJsonDocument(edited.toObject()).toJson(QJsonDocument::Compact).replace("\"TAMPERED\"", replacement);
    }
    return {.body = body};
}

} // namespace burraco
