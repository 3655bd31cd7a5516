"""The network that ranks the classes of a RERIV decision.

It takes the encoder's raw rows, so whatever it needs beyond them is worked out inside the graph, by stages without
weights (`Position`, `Moves`). Training runs those once and keeps their results. All stages treat the four suits alike,
and use only the operators that the app's runtime has.
"""

import torch
from torch import nn

OBSERVATION_SIZE = 1482
CANDIDATE_SIZE = 198

FACES = 53
JOKER = 52
RANKS = 13
MELDS = 36
SLOTS = 14
PLANES = 14  # The observation begins with this many counts by face; the first two are the hand and the pile.
MELD_TRAITS = 10  # Four bands of length and "has a wild", for each team.
NEIGHBOURS = 8  # A face, the four within two ranks of it, and its rank in the three other suits.


def columns(rows, start, size):
    return rows[:, :, start:start + size]


def one_hot_table(count, classes, class_of):
    return torch.eye(classes)[[class_of(value) for value in range(count)]]


def at_most_one(values):
    return values + torch.relu(values + -1.0) * -1.0


def picker(size, scaled_spans):
    """A matrix that picks spans (start, length, divisor) out of a row."""
    return torch.cat([torch.eye(size)[:, start:start + length] / divisor for start, length, divisor in scaled_spans], 1)


def slot_table():
    """For each packed meld slot: the rank 1..14 that it covers, then the same again if its card is wild."""
    table = torch.zeros(15 * 4 * FACES + 1, 2 * SLOTS)
    for packed in range(4 * FACES + 1, len(table)):
        rank, role = divmod((packed - 1) // FACES, 4)
        table[packed, rank - 1] = 1
        table[packed, SLOTS + rank - 1] = role >= 2
    return table


def neighbour_table():
    """For each face its neighbours; FACES stands for none. Here the Ace lies both below the Two and above the King."""
    def in_suit(suit, rank):
        return suit * RANKS + rank % RANKS if 0 <= rank <= RANKS else FACES

    table = []
    for face in range(JOKER):
        suit, rank = divmod(face, RANKS)
        below = rank or RANKS
        table.append([face, in_suit(suit, below - 2), in_suit(suit, below - 1), in_suit(suit, rank + 1),
                      in_suit(suit, rank + 2)] + [in_suit((suit + step) % 4, rank) for step in (1, 2, 3)])
    return torch.tensor(table + [[JOKER] + [FACES] * (NEIGHBOURS - 1)])


class Position(nn.Module):
    """From observations [B, 1482]: what is known of each face [B, 53, 24], and of the round [B, 1, 59]."""

    FACE_SIZE = PLANES + MELD_TRAITS
    ROUND_SIZE = 59

    def __init__(self):
        super().__init__()
        rank_of_face = torch.cat([torch.eye(RANKS)] * 4 + [torch.zeros(RANKS, 1)], 1)
        adjacent = torch.diag(torch.ones(SLOTS - 1), 1) + torch.diag(torch.ones(SLOTS - 1), -1)
        suits = torch.cat([torch.eye(4).repeat_interleave(RANKS, 1), torch.zeros(4, 1)], 1)
        self.slots = slot_table()
        self.slot_sum = torch.ones(SLOTS, 1)
        self.uncovered_beside = adjacent - 2 * torch.eye(SLOTS)
        self.rank_faces = torch.cat([rank_of_face, rank_of_face[:1]])
        self.run_faces = torch.cat([torch.zeros(1, FACES), suits])
        self.is_set = torch.tensor([[0.0], [1.0], [0.0]])
        self.length_band = one_hot_table(SLOTS + 1, 4, lambda length: min(max(length - 4, 0), 3))
        self.length_band[0] = 0
        self.hand_band = one_hot_table(109, 5, lambda count: sum(count > limit for limit in (1, 2, 4, 8)))
        self.stock_band = one_hot_table(109, 6, lambda count: sum(count > limit for limit in (2, 3, 5, 8, 14)))
        self.counts = picker(OBSERVATION_SIZE, [(749, 4, 11), (753, 1, 20), (754, 1, 11), (755, 2, 5), (757, 2, 2),
                                                (759, 2, 1), (761, 2, 500), (771, 4, 4), (779, 1, 150), (1464, 2, 2),
                                                (1468, 2, 11)])

    def forward(self, observation):
        row = observation.reshape(-1, 1, OBSERVATION_SIZE)
        planes = columns(row, 0, PLANES * FACES).reshape(-1, PLANES, FACES).transpose(1, 2)
        fits, traits = self.melds(row)
        faces = torch.cat([planes, fits.transpose(1, 2) @ traits], 2)
        return faces, torch.cat([row @ self.counts,
                                 (torch.full((1, MELDS), 0.5) @ traits),
                                 self.hand_band[columns(row, 749, 4).long()].reshape(-1, 1, 20),
                                 self.stock_band[columns(row, 753, 1).long()].reshape(-1, 1, 6)], 2)

    def melds(self, row):
        """For each meld: the natural faces that it can take, and its traits under its team."""
        def by_meld(start):
            return columns(row, start, MELDS).reshape(-1, MELDS)

        slots = self.slots[columns(row, 960, MELDS * SLOTS).reshape(-1, MELDS, SLOTS).long()]
        ranks = (slots.transpose(2, 3) @ self.slot_sum).reshape(-1, MELDS, 2 * SLOTS)
        covered, wild = columns(ranks, 0, SLOTS), columns(ranks, SLOTS, SLOTS)

        run = ((torch.relu(covered @ self.uncovered_beside) + wild) @ self.rank_faces) * self.run_faces[by_meld(888).long()]
        group = (at_most_one(covered) @ self.rank_faces) * self.is_set[by_meld(852).long()]

        length = (covered @ self.slot_sum).reshape(-1, MELDS).long()
        traits = torch.cat([self.length_band[length], wild @ self.slot_sum], 2)
        theirs = by_meld(816).reshape(-1, MELDS, 1)
        return run + group, torch.cat([traits * (theirs * -1.0 + 1.0), traits * theirs], 2)


class Moves(nn.Module):
    """From candidates [B, K, 198]: the faces laid down and the face discarded [B, K, 53], and the rest [B, K, 104]."""

    REST_SIZE = 104

    def __init__(self):
        super().__init__()
        self.discarded = torch.eye(FACES + 1)[:, 1:].contiguous()
        self.hand_band = one_hot_table(109, 8, lambda count: sum(count > limit for limit in (0, 1, 2, 3, 4, 6, 9)))
        self.rest = picker(CANDIDATE_SIZE, [(0, 5, 1), (60, 2, 1), (66, 14, 1), (94, 14, 3), (122, 14, 1), (150, 14, 3),
                                            (164, 14, 14), (178, 1, 100), (179, 1, 100), (180, 4, 1), (184, 3, 11),
                                            (187, 9, 1), (196, 1, 11)])

    def forward(self, candidates):
        hand_after = self.hand_band[candidates[:, :, 185].long()]
        return (columns(candidates, 5, FACES), self.discarded[candidates[:, :, 58].long()],
                torch.cat([candidates @ self.rest, hand_after], 2))


class Ranker(nn.Module):
    """The stage with weights. It describes each face in its surroundings, and scores a move by the faces it plays."""

    def __init__(self, face_width=48, width=128):
        super().__init__()
        self.neighbours = neighbour_table()
        self.rank_of_face = torch.tensor([face % RANKS for face in range(JOKER)] + [RANKS])
        self.padded = torch.eye(FACES + 1)[:, :FACES].contiguous()
        # The three other suits enter as one sum, so that no suit is special.
        merged = torch.eye(6)[[0, 1, 2, 3, 4, 5, 5, 5]]
        self.merge = torch.kron(merged, torch.eye(Position.FACE_SIZE))

        self.surroundings = nn.Parameter(0.1 * torch.randn(6 * Position.FACE_SIZE, face_width))
        self.rank = nn.Parameter(0.3 * torch.randn(RANKS + 1, face_width))
        self.round_for_faces = nn.Linear(Position.ROUND_SIZE, face_width)
        self.face = nn.Linear(face_width, face_width)
        self.context = nn.Linear(2 * face_width + Position.ROUND_SIZE, width)
        self.move = nn.Linear(2 * face_width + Moves.REST_SIZE, width)
        self.head = nn.Sequential(nn.ReLU(), nn.Linear(width, width // 2), nn.ReLU(), nn.Linear(width // 2, 1))

    def forward(self, faces, round_, added, discarded, rest):
        around = (self.padded @ faces).index_select(1, self.neighbours.flatten())
        around = around.reshape(-1, FACES, NEIGHBOURS * Position.FACE_SIZE)
        described = around @ (self.merge @ self.surroundings) + self.rank[self.rank_of_face]
        described = torch.relu(self.face(torch.relu(described + self.round_for_faces(round_))))

        hand_and_pile = (columns(faces, 0, 2).transpose(1, 2) * 0.125) @ described
        context = self.context(torch.cat([hand_and_pile.reshape(-1, 1, 2 * self.face.out_features), round_], 2))
        move = self.move(torch.cat([added @ described, discarded @ described, rest], 2))
        return self.head(move + context)


class Average(nn.Module):
    """The mean score of rankers fitted apart: their mistakes differ more than their judgements do."""

    def __init__(self, rankers):
        super().__init__()
        self.rankers = nn.ModuleList(rankers)

    def forward(self, *inputs):
        total = self.rankers[0](*inputs)
        for ranker in self.rankers[1:]:
            total = total + ranker(*inputs)
        return total * (1.0 / len(self.rankers))


class Network(nn.Module):
    """The whole graph, for one decision: obs [1, 1482] and cand [K, 198] give q [K]."""

    def __init__(self, ranker):
        super().__init__()
        self.position = Position()
        self.moves = Moves()
        self.ranker = ranker

    def forward(self, obs, cand):
        return self.ranker(*self.position(obs), *self.moves(cand.reshape(1, -1, CANDIDATE_SIZE))).reshape(-1)
