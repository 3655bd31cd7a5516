#pragma once

#include "GameAI/Reriv/RerivChoices.h"

namespace burraco {

/// A computer player of RERIV rounds. It serves one caller at a time.
class IRerivAgent {
public:
    virtual ~IRerivAgent() = default;

    /// Names the agent and its settings.
    virtual std::string Version() const = 0;
    /// One of the legal moves.
    virtual RerivMove Choose(const RerivChoices& choices) = 0;
};

} // namespace burraco
