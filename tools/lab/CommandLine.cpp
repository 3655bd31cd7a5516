/*
 * Turns command-line arguments into one of the lab's commands, runs it and maps the result to an
 * exit status. Commands declares the subcommands; parsing fills its fields, and the chosen
 * subcommand's callback then stores a function in `chosen_`. Run calls that function only after
 * parsing has succeeded, which keeps usage errors apart from failures of the work itself. The
 * stored functions read the fields through `this`, so the Commands object must stay in place and
 * outlive them.
 */
#include "lab/CommandLine.h"

#include "Contracts/Errors.h"
#include "Contracts/Wire.h"
#include "lab/AuditDecks.h"
#include "lab/Match.h"
#include "lab/Play.h"

#include <CLI/CLI.hpp>

#include <charconv>

namespace burraco::lab {
namespace {

/// The parser's own conversion wraps negative numbers around and reads a leading zero as octal.
CLI::Option* AddSeed(CLI::App& command, const std::string& name, auto& seed, const std::string& description) {
    // Captures the name by value and the seed by reference, because the parser calls this later,
    // when AddSeed has returned. The seed must therefore live as long as the command.
    const auto read = [name, &seed](const std::string& text) {
        std::uint64_t value = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        // The whole text must be consumed, so "12x" is refused, as are "-1" and numbers beyond 64
        // bits; "010" is ten.
        if (error != std::errc() || end != text.data() + text.size())
            throw CLI::ValidationError(name, "expected a number from 0 to 2^64 - 1");
        seed = value;
    };
    return command.add_option_function<std::string>(name, read, description)->type_name("SEED");
}

CLI::Option* AddCount(CLI::App& command, const std::string& name, int& count, const std::string& description) {
    // The empty description keeps the long numeric range out of the help text. Zero and negative
    // counts are refused.
    const CLI::Validator positive = CLI::Range(1, std::numeric_limits<int>::max()).description("");
    return command.add_option(name, count, description)->type_name("N")->check(positive);
}

/// Reads the arguments into the command that they ask for.
class Commands {
public:
    Commands(const Console& console, const DeckStoreTrust& store) : console_(console), store_(store) {
        app_.require_subcommand(1);
        DeclarePlay();
        DeclareReplay();
        DeclareMatch();
        DeclareAuditDecks();
    }

    /// Raises for bad arguments.
    std::function<void()> Parse(std::vector<std::string> arguments) {
        // CLI11 takes a vector of arguments from its back, so the first one must come last.
        std::ranges::reverse(arguments);
        try {
            app_.parse(arguments);
        } catch (const CLI::CallForHelp&) {
            // Help becomes an ordinary command, so it goes to the normal output and ends with
            // status 0.
            return [this] { console_.out << app_.help(); };
        }
        return chosen_;
    }

private:
    CLI::App& Declare(const std::string& name, const std::string& description) {
        CLI::App& command = *app_.add_subcommand(name, description);
        // Runs during parsing, so an unknown id is a usage error. The option is required, so
        // `profile_` is set by the time a subcommand's callback reads it.
        const auto find = [this](const std::string& id) { profile_ = &FindProfile(id); };
        command.add_option_function<std::string>("--profile", find, "The rule profile")->type_name("ID")->required();
        return command;
    }

    void DeclarePlay() {
        static const std::map<std::string, Print> Forms{{"replay", Print::Replay},
                                                        {"trace", Print::Trace},
                                                        {"result", Print::Result},
                                                        {"features", Print::Features}};
        // `Forms` is static, so this function can use it after DeclarePlay has returned. The check
        // below admits only its keys, so at() finds the name.
        const auto choose = [this](const std::string& name) { play_.print = Forms.at(name); };

        CLI::App& command = Declare("play", "Plays rounds with four computer players");
        AddSeed(command, "--seed", play_.seed, "The first round's seed")->required();
        AddCount(command, "--rounds", play_.rounds, "How many consecutive seeds to play");
        AddSeed(command, "--random", play_.randomSeed, "Play random moves drawn from this seed");
        command.add_option_function<std::string>("--print", choose, "What to print; replay by default")
            ->check(CLI::IsMember(Forms));
        // The callback runs once the subcommand's options are read, so the print form and the
        // profile can be checked together, in whichever order they were given.
        command.callback([this] {
            if (play_.print == Print::Features && !profile_->encode)
                throw ArgumentError("Features are not printed for " + profile_->id + ".");
            chosen_ = [this] { Play(*profile_, play_, console_.out, console_.errors); };
        });
    }

    void DeclareReplay() {
        CLI::App& command = Declare("replay", "Verifies a replay document");
        command.add_option("file", path_, "The document")->required();
        command.callback([this] { chosen_ = [this] { VerifyReplay(*profile_, path_, console_.out); }; });
    }

    void DeclareMatch() {
        CLI::App& command = Declare("match", "Compares two teams over deals that each plays from both sides");
        command.add_option("--a", teamA_, "An agent spec, or two as first/partner")->type_name("TEAM")->required();
        command.add_option("--b", teamB_, "The other team")->type_name("TEAM")->required();
        AddCount(command, "--pairs", match_.pairs, "How many deals to play")->required();
        AddSeed(command, "--first-seed", match_.firstSeed, "The first deal's seed; 2^63 by default");
        AddCount(command, "--jobs", match_.jobs, "How many threads play; one for each core by default");
        command.add_flag("--json", json_, "Print the summary as one JSON object");
        command.callback([this] {
            if (!profile_->seat) throw ArgumentError("Matches are not played under " + profile_->id + ".");
            // The teams are seated here, while parsing, so that a bad team spec counts as a usage
            // error; the finished matchup is stored in the function.
            chosen_ = [this, matchup = profile_->seat(teamA_, teamB_)] { RunMatch(matchup); };
        });
    }

    void DeclareAuditDecks() {
        CLI::App& command = *app_.add_subcommand("audit-decks", "Checks a copy of the deck store's folder before it is "
                                                                "published, as a device would read it");
        command.add_option("folder", path_, "The folder, with catalog.json")->required()->check(CLI::ExistingDirectory);
        command.callback([this] { chosen_ = [this] { AuditDecks(path_, store_, console_.out); }; });
    }

    void RunMatch(const Matchup& matchup) const {
        // Progress goes to the error stream, and only for an interactive console, which keeps the
        // summary on the output clean for other programs.
        const DuplicateSummary summary = PlayMatch(matchup, match_, console_.interactive ? &console_.errors : nullptr);
        console_.out << (json_ ? Wire::Json(summary) + '\n' : Describe(matchup, summary));
    }

    Console console_;
    const DeckStoreTrust& store_;
    CLI::App app_{"Runs Burraco's engines and computer players without a window.", "burraco-lab"};
    const Profile* profile_ = nullptr;
    PlayOptions play_;
    // Shared by replay and audit-decks, which cannot meet because exactly one subcommand is
    // accepted.
    std::string path_;
    MatchOptions match_;
    std::string teamA_;
    std::string teamB_;
    bool json_ = false;
    std::function<void()> chosen_;
};

} // namespace

int Run(std::vector<std::string> arguments, const Console& console, const DeckStoreTrust& store) {
    // Tells the two phases apart: an exception from parsing returns ExitUsage, one from the
    // command itself returns ExitFailure.
    int statusOnError = ExitUsage;
    try {
        Commands commands(console, store);
        const std::function<void()> command = commands.Parse(std::move(arguments));
        statusOnError = ExitFailure;
        command();
        // Buffered output may fail only when it is flushed, so without this check a full disk
        // could still end with status 0.
        if (!console.out.flush()) throw std::runtime_error("Cannot write the output.");
        return 0;
    } catch (const std::exception& error) {
        console.errors << error.what() << '\n';
        return statusOnError;
    }
}

} // namespace burraco::lab
