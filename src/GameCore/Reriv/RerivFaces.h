#pragma once

#include "Contracts/RerivDocuments.h"

#include <span>

/// Turns card ids into faces, so that the two copies of a card can no longer be told apart.
/// An id that is no card raises `ArgumentError`.
namespace burraco::RerivFaces {

void RequireCards(std::span<const int> cards);

void Project(std::span<int> cards);
void ProjectSorted(std::span<int> cards);
/// A run keeps its order; a set is ordered by face, each role moving with its card. The lists are equally long.
void ProjectMeld(MeldKind kind, std::span<int> layout, std::span<CardRoleV3Dto> roles);

} // namespace burraco::RerivFaces
