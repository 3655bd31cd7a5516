/*
 * Runs the lab's command line inside the test process and checks its output, its error text and
 * its exit status. A helper splits one command line at spaces, runs it on string streams and hands
 * back all three results. A second helper builds on it for matches and parses the printed JSON
 * back into a summary. The move budget test goes round both and calls Play with a hand-made round.
 */
#include "Contracts/Wire.h"
#include "GameAI/AgentSpecs.h"
#include "GameAI/Matches/DuplicateSummary.h"
#include "Support/DeckStore/TestStore.h"
#include "lab/CommandLine.h"
#include "lab/Play.h"

#include <gmock/gmock.h>

#include <sstream>

namespace burraco::lab {
namespace {

struct Finished {
    int status;
    std::string out;
    std::string errors;
};

// The words are views into commandLine, so they hold only while it lives, which covers the call to
// Run. The audit test passes its own store; the other tests take the shipped one.
Finished Lab(const std::string& commandLine, const DeckStoreTrust& store = DeckStoreTrust::Shipped()) {
    const std::vector<std::string_view> words = AgentSpecs::Split(commandLine, ' ');
    std::ostringstream out, errors;
    const int status = Run({words.begin(), words.end()}, {out, errors}, store);
    return {status, out.str(), errors.str()};
}

// The prefix ends in "--profile ", so arguments must begin with a profile id, as in "RERIV_2026
// --a policy --b reriv-heuristic --pairs 4".
DuplicateSummary Match(const std::string& arguments) {
    return Wire::Read<DuplicateSummary>(Lab("match --json --profile " + arguments).out);
}

// These cover every state, move count, decision and feature row of their rounds: no refactoring may change them.
TEST(Lab, PrintsTheKnownRoundsOfSeed42) {
    const std::pair<std::string, std::string> signatures[] = {
        {"RERIV_2026 --print trace", "09948433bbb30cbf"},
        {"RERIV_2026 --print trace --random 7", "8b5ec6f2a2d1cbf4"},
        {"RERIV_2026 --print features", "318d09d8468f49eb"},
        {"EXPERIMENTAL_BR_JDR_ABERTO_PAIRS_V1 --print trace", "284786ab57fd14b1"},
        {"EXPERIMENTAL_BR_JDR_ABERTO_PAIRS_V1 --print trace --random 7", "0ac124c15f1aab10"},
        {"EXPERIMENTAL_BR_JDR_FECHADO_PAIRS_V1 --print trace", "6f6a77850e0c3539"},
        {"EXPERIMENTAL_BR_JDR_FECHADO_PAIRS_V1 --print trace --random 7", "87c2b7912b22b2ce"},
        {"EXPERIMENTAL_BR_JDR_STBL_PAIRS_V1 --print trace", "59eb4954b320375f"},
        {"EXPERIMENTAL_BR_JDR_STBL_PAIRS_V1 --print trace --random 7", "a08d6d6305a525b6"},
        {"EXPERIMENTAL_BURRACO_V1 --print trace", "adf8ececabf3983d"},
        {"EXPERIMENTAL_BURRACO_V1 --print trace --random 7", "118efd62eed7f257"},
    };
    // The whole output is hashed and the first 16 hex digits, 64 bits, are compared, so one
    // changed byte anywhere in a round fails its row.
    for (const auto& [arguments, hash] : signatures)
        EXPECT_EQ(Sha256Hex(Lab("play --seed 42 --profile " + arguments).out).substr(0, 16), hash) << arguments;
}

// The round never ends by itself and has one move to offer at any time, so only the budget can
// stop Play. Both ways of playing raise the same counter, so it doesn't matter which one Play
// picks.
TEST(Lab, ReportsARoundThatOutlastsTheMoveBudget) {
    struct EndlessRound final : Round {
        bool IsTerminal() const override { return false; }
        int ListMoves() override { return 1; }
        void PlayListed(int) override { ++moves; }
        void PlayHeuristic() override { ++moves; }
        Outcome Standing() const override { return {moves}; }
        std::string ReplayJson() const override { return {}; }

        int moves = 0;
    };
    // Only the deal is given, so Play must get through this path without the profile's other
    // members. The seed is ignored by the round and appears only in the output.
    const Profile endless{.deal = [](std::uint64_t) { return std::make_unique<EndlessRound>(); }};
    std::ostringstream out, errors;
    Play(endless, {.seed = 5, .print = Print::Result}, out, errors);
    EXPECT_THAT(out.str(), testing::StartsWith("5\t10000\t"));
    EXPECT_EQ(errors.str(), "Seed 5 was truncated after 10000 moves.\n");
}

TEST(Lab, VerifiesTheReplaysThatItPrints) {
    for (const Profile& profile : Profiles()) {
        // The seed is 2^64 - 1, the largest that fits 64 bits, so reading it through a signed or
        // narrower type would break this test. Without --print the command writes a replay, which
        // is what verify takes; the result line for the same seed must end in the same
        // fingerprint.
        const std::string play = "play --seed 18446744073709551615 --profile " + profile.id;
        const Outcome outcome = profile.verify(Lab(play).out);
        EXPECT_THAT(Lab(play + " --print result").out, testing::EndsWith(outcome.fingerprint + "\n"));
    }
}

// ExitUsage marks a command line that can't be accepted, ExitFailure one that was understood but
// could not be carried out, such as a replay read from an empty file or from a folder.
TEST(Lab, AnswersAMistakeWithOneLineAndAStatus) {
    const std::pair<std::string, int> mistakes[] = {
        {"dance", ExitUsage},
        {"play --profile other --seed 1", ExitUsage},
        {"play --profile RERIV_2026 --seed -1", ExitUsage},
        {"play --profile RERIV_2026 --seed 1 --rounds 0", ExitUsage},
        {"play --profile EXPERIMENTAL_BURRACO_V1 --seed 1 --print features", ExitUsage},
        {"match --profile RERIV_2026 --a reriv-mc:0 --b policy --pairs 1", ExitUsage},
        {"match --profile RERIV_2026 --a reriv-random --b reriv-random --pairs 3 --first-seed 1", ExitFailure},
        {"replay --profile RERIV_2026 /dev/null", ExitFailure},
        {"replay --profile RERIV_2026 /", ExitFailure},
        {"audit-decks", ExitUsage},
        {"audit-decks /no/such/folder", ExitUsage},
        {"audit-decks / /", ExitUsage},
    };
    for (const auto& [commandLine, status] : mistakes) {
        const Finished finished = Lab(commandLine);
        EXPECT_EQ(finished.status, status) << commandLine;
        // Exactly one line break rules out silence as well as a long usage text. Standard output
        // must stay empty, so that a script reading it never takes an error for a result.
        EXPECT_EQ(std::ranges::count(finished.errors, '\n'), 1) << finished.errors;
        EXPECT_EQ(finished.out, "");
    }
}

TEST(Lab, FindsNoDifferenceBetweenATeamAndItself) {
    for (const char* teams : {"RERIV_2026 --a reriv-random --b reriv-random",
                              "EXPERIMENTAL_BURRACO_V1 --a random/mc:1:top=1:cap=1 --b random/mc:1:top=1:cap=1"}) {
        const DuplicateSummary summary = Match(std::string(teams) + " --pairs 2");
        // The comparison is exact, with no tolerance. A mean of 0 alone could come from pairs of
        // +50 and -50; a deviation of 0 as well means that each pair came out at 0.
        EXPECT_EQ(std::tie(summary.pairsUsed, summary.meanDifference, summary.standardDeviation), std::tuple(2, 0, 0));
    }
}

// A spread can't be estimated from one value, since the sample deviation divides by n - 1, here 0.
// The report must say so in words, and a zero mean still carries its sign.
TEST(Lab, GivesNoIntervalForASinglePair) {
    const std::string out = Lab("match --profile RERIV_2026 --a reriv-random --b reriv-random --pairs 1").out;
    EXPECT_THAT(out, testing::HasSubstr("+0.0 points a round, from too few pairs for an interval\nGames of A"));
}

TEST(Lab, RanksTheHeuristicsAboveRandomPlayWithAnyNumberOfJobs) {
    for (const char* teams :
         {"RERIV_2026 --a reriv-heuristic --b reriv-random", "EXPERIMENTAL_BURRACO_V1 --a heuristic --b random"}) {
        const DuplicateSummary summary = Match(std::string(teams) + " --pairs 8 --jobs 3");
        // This asks more than a positive mean: the whole confidence interval must lie above zero.
        EXPECT_GT(summary.confidenceLow, 0) << teams;
        // The summaries are compared as JSON text, so each value written there must be the same
        // with one job as with three, whatever order the pairs finish in.
        EXPECT_EQ(Wire::Json(Match(std::string(teams) + " --pairs 8 --jobs 1")), Wire::Json(summary));
    }
}

TEST(Lab, RanksTheShippedNetworkAboveTheHeuristic) {
    EXPECT_GT(Match("RERIV_2026 --a policy --b reriv-heuristic --pairs 4").meanDifference, 0);
}

TEST(Lab, AuditsACopyOfTheDeckStoresFolderAsADeviceWouldReadIt) {
    TestStore store;
    const DeckStoreCatalogData catalog = store.Publish(1, {TestPack::Hollow("kyoto"), TestPack::Hollow("fes")});
    const std::string audit = "audit-decks " + store.Folder().string();
    const Finished sound = Lab(audit, store.Trust());
    EXPECT_EQ(std::tie(sound.status, sound.out, sound.errors), std::tuple(0, "", ""));

    // The catalog still lists this preview, so the audit has to notice a file that is absent, not
    // just check those that are present.
    std::filesystem::remove(store.Folder() / "kyoto.png");
    // Two bytes are overwritten with two others, so the archive keeps its length and only its
    // digest can give the change away.
    store.SetFile("fes.zip", store.File("fes.zip").replace(100, 2, "xx"));
    const Finished faulty = Lab(audit, store.Trust());
    EXPECT_EQ(faulty.status, ExitFailure);
    EXPECT_EQ(faulty.out, "kyoto preview: " + catalog.decks[0].previewUrl +
                              " is not in the folder\nfes pack: Corrupt: the archive does not match its digest\n");
    EXPECT_EQ(faulty.errors, "The folder is not ready to publish: 2 problems.\n");

    // Another store's trust doesn't fit this folder, so the audit already stops at the catalog.
    // The temporary store lives until the call to Lab has returned.
    const Finished untrusted = Lab(audit, TestStore().Trust());
    EXPECT_EQ(untrusted.status, ExitFailure);
    EXPECT_THAT(untrusted.out, testing::StartsWith("catalog.json: "));
}

} // namespace
} // namespace burraco::lab
