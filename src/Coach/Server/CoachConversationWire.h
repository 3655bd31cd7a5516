/*
 * Gives the JSON form of a question and its answer, nested from the request through the context
 * and the public table down to single cards. CoachConversationRequestBuilder fills the request and
 * checks the reply against it. The context is also hashed as a fingerprint, so adding or renaming
 * a member in it or in a type it contains can change the fingerprint of an unchanged table.
 */
#pragma once

#include "Coach/Server/CoachText.h"
#include "Coach/Server/CoachUsageWire.h"

// A question to the conversational coach, and its answer. Members are written in the order of their names.

namespace burraco {

// Rank and suit are both worked out from the id. An id occurs once in a context, whether in the
// hand, the pile or a meld.
struct CoachCardWire {
    int id = 0;
    int rank = 0;
    std::string suit;

    static void Members(auto& self, auto& member) {
        member("id", self.id);
        member("rank", self.rank);
        member("suit", self.suit);
    }
};

struct CoachMeldWire {
    std::vector<CoachCardWire> cards;
    // A position in the observation's list of melds, counted from 0, and the number to which an
    // action's `targetMeldId` refers.
    int meldId = 0;
    int team = 0;

    static void Members(auto& self, auto& member) {
        member("cards", self.cards);
        member("meld_id", self.meldId);
        member("team", self.team);
    }
};

// The seat is stated because the viewer's own entry is left out, so the place in the list does not
// give it: with viewer 1, the entries are for seats 0, 2 and 3.
struct CoachHandCountWire {
    int count = 0;
    int seat = 0;

    static void Members(auto& self, auto& member) {
        member("count", self.count);
        member("seat", self.seat);
    }
};

struct CoachActionWire {
    std::string actionId;
    // Cards from the viewer's own hand, each named once; empty for drawing from the stock.
    std::vector<int> cardIds;
    std::string kind;
    // Set only when the move names an existing meld, which must belong to the viewer's team.
    std::optional<int> targetMeldId;

    static void Members(auto& self, auto& member) {
        member("action_id", self.actionId);
        member("card_ids", self.cardIds);
        member("kind", self.kind);
        member("target_meld_id", self.targetMeldId);
    }
};

struct CoachPublicTableWire {
    /// The size of the pile, of which `discardPile` is the visible part.
    std::optional<int> discardCount;
    // Holds at most one card when the profile has a closed discard.
    std::vector<CoachCardWire> discardPile;
    /// Of the three other seats.
    std::vector<CoachHandCountWire> handCounts;
    std::vector<CoachMeldWire> melds;
    int stockCount = 0;
    std::vector<int> teamScores;

    static void Members(auto& self, auto& member) {
        member.OmitDefault("discard_count", self.discardCount);
        member("discard_pile", self.discardPile);
        member("hand_counts", self.handCounts);
        member("melds", self.melds);
        member("stock_count", self.stockCount);
        member("team_scores", self.teamScores);
    }
};

struct CoachContextWire {
    int currentSeat = 0;
    // At most 20, as chosen by ChooseMoves. It is empty off the viewer's turn, and an answer can
    // then select no move.
    std::vector<CoachActionWire> legalActions;
    std::vector<CoachCardWire> ownHand;
    int ownSeat = 0;
    std::string phase;
    CoachPublicTableWire publicTable;
    std::string ruleProfile;

    static void Members(auto& self, auto& member) {
        member("current_seat", self.currentSeat);
        member("legal_actions", self.legalActions);
        member("own_hand", self.ownHand);
        member("own_seat", self.ownSeat);
        member("phase", self.phase);
        member("public_table", self.publicTable);
        member("rule_profile", self.ruleProfile);
    }
};

struct CoachRequestWire {
    CoachContextWire context;
    // Counts towards the size limit of the request but not towards the fingerprint, which covers
    // the context alone.
    CoachHistory history;
    std::string language;
    QString question;
    std::string requestId;

    static void Members(auto& self, auto& member) {
        member("context", self.context);
        member("history", self.history);
        member("language", self.language);
        member("question", self.question);
        member("request_id", self.requestId);
    }
};

struct CoachReplyWire {
    std::string requestId;
    std::string accountId;
    std::string language;
    QString text;
    // When present, it must equal the `actionId` of a move in the request's context.
    std::optional<std::string> selectedActionId;
    std::string provider;
    QString model;
    // Decides, together with provider and model, how long `text` may be; a combination that
    // AnswerLimit does not know gets 0.
    std::string mode;
    int chargedCredits = 0;
    std::string grounding;
    CoachUsageWire usage;

    static void Members(auto& self, auto& member) {
        member("account_id", self.accountId);
        member("charged_credits", self.chargedCredits);
        member("grounding", self.grounding);
        member("language", self.language);
        member("mode", self.mode);
        member("model", self.model);
        member("provider", self.provider);
        member("request_id", self.requestId);
        member.Optional("selected_action_id", self.selectedActionId);
        member("text", self.text);
        member("usage", self.usage);
    }
};

} // namespace burraco
