#pragma once

#include <cstdint>
#include <optional>

namespace burraco {

/// What an answer cost the backend. It is taken as it comes.
struct CoachUsageWire {
    std::optional<std::int64_t> inputTokens;
    std::optional<std::int64_t> outputTokens;
    std::optional<std::int64_t> totalTokens;
    std::optional<double> estimatedCostUsd;

    static void Members(auto& self, auto& member) {
        member.Optional("estimated_cost_usd", self.estimatedCostUsd);
        member.Optional("input_tokens", self.inputTokens);
        member.Optional("output_tokens", self.outputTokens);
        member.Optional("total_tokens", self.totalTokens);
    }
};

} // namespace burraco
