#pragma once

#include "Support/Backend/StandInBackend.h"

#include <QJsonObject>

namespace burraco {

/// Adds the three coach paths to a stand-in backend. Like the real server it works out the keys of a decision and of
/// its classes from the decision alone. It recommends the class that sheds most cards, and in conversation names the
/// last move that it was sent.
class StandInCoach {
public:
    static constexpr const char* Explanation = "This frees your hand.";
    static constexpr const char* Answer = "Watch what your partner collects.";

    explicit StandInCoach(StandInBackend& backend);

    /// From now on every reply has this JSON text at a path such as "analysis/ranked/0/raw_q". An empty text removes
    /// the member.
    void Tamper(const QString& path, const QByteArray& json) { edits_.emplace_back(path, json); }
    void StopTampering() { edits_.clear(); }

private:
    ServedReply Tampered(const std::string& json) const;

    std::vector<std::pair<QString, QByteArray>> edits_;
};

} // namespace burraco
