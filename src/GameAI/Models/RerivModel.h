#pragma once

/// The network that ships with the app and ranks the classes of a RERIV decision; tools/training makes it.
/// It takes the raw rows of `FeaturesV3` and gives each class a score, the higher the better.
namespace burraco::RerivModel {

inline constexpr char ResourcePath[] = "Models/reriv-beta";
inline constexpr char Extension[] = ".onnx";

/// One row.
inline constexpr char ObservationInput[] = "obs";
/// One row for each class.
inline constexpr char CandidateInput[] = "cand";
inline constexpr char ScoreOutput[] = "q";

} // namespace burraco::RerivModel
