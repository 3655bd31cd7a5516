#pragma once

#include "Session/LocalTableSession.h"

namespace burraco {

/// One position of one game, for work that outlives a frame. Two are equal only if nothing has happened in between.
struct TableMoment {
    std::shared_ptr<const LocalTableSession> session;
    /// The controller's count of the changes of position.
    int decisionVersion = 0;

    bool operator==(const TableMoment&) const = default;
};

} // namespace burraco
