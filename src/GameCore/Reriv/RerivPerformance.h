#pragma once

#include <array>
#include <string_view>

/// The timing hook of the RERIV engine and its neighbours. An operation worth measuring holds a scope while it works.
/// This build records nothing, and a scope costs nothing.
namespace burraco::RerivPerformance {

enum class Category {
    Legal,
    Extensions,
    ActionValidation,
    StateValidation,
    Facts,
    Observation,
    PublicLog,
    Classes,
    Encoding,
    Heuristic,
    ShardWriting,
    Beliefs,
    Apply,
    Actor,
    OpeningValidation,
    Other,
    OnnxMarshalling,
    OnnxRun,
    ModelPolicy,
    GameGzip,
};

/// By category.
inline constexpr std::array<std::string_view, 20> Names{"legal",
                                                        "extensions",
                                                        "action-validation",
                                                        "state-validation",
                                                        "facts",
                                                        "observation",
                                                        "public-log",
                                                        "classes",
                                                        "encoding",
                                                        "heuristic",
                                                        "shard-writing",
                                                        "beliefs",
                                                        "apply",
                                                        "actor",
                                                        "opening-validation",
                                                        "other",
                                                        "onnx-marshalling",
                                                        "onnx-run",
                                                        "model-policy",
                                                        "game-gzip"};

inline constexpr bool IsAvailable = false;

struct [[maybe_unused]] Scope {};

[[nodiscard]] constexpr Scope Measure(Category) {
    return {};
}

} // namespace burraco::RerivPerformance
