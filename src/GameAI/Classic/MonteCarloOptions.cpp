/*
 * Reads, checks and prints the settings of the Monte Carlo search. Parse splits a text such as
 * mc:20:top=8, has OptionReader store the options and ends with Validate, so parsed settings meet
 * the same limits as those set in code. Spec writes the settings back in the colon form, and
 * Version builds the agent's longer name; both always show the samples and leave out other counts
 * that have their usual value. Injected identities appear in both texts, but OptionReader knows no
 * prior option and no policies besides heuristic and explore.
 */
#include "GameAI/Classic/MonteCarloOptions.h"

#include "Contracts/Errors.h"
#include "Contracts/Utf8.h"
#include "GameAI/AgentSpecs.h"
#include "GameAI/Classic/ExploringHeuristicAgent.h"

#include <fmt/core.h>

#include <map>
#include <set>

namespace burraco {
namespace {

using Policy = MonteCarloRolloutPolicy;

// The message is a format pattern that gets the upper limit as its one argument. It is known only
// at run time, so the compiler does not check it.
void RequireRange(int value, int least, int most, std::string_view message, const char* parameter) {
    if (value < least || value > most) throw OutOfRangeError(fmt::format(fmt::runtime(message), most), parameter);
}

// With the separator ':' a top of 8 gives ":top=8", and a top of 0 gives an empty text. The cap
// passes its own usual value, as its default is not 0.
std::string Setting(char separator, std::string_view name, int value, int usual = 0) {
    return value == usual ? "" : fmt::format("{}{}={}", separator, name, value);
}

std::string Limits(const MonteCarloOptions& options, char separator) {
    return Setting(separator, "rollouts", options.maxRollouts) +
           Setting(separator, "ms", options.timeBudgetMilliseconds) +
           Setting(separator, "cap", options.rolloutMaxActions, MonteCarloOptions::DefaultRolloutMaxActions);
}

class OptionReader {
public:
    OptionReader(MonteCarloOptions& options, const AgentSpecs::Refuser& refuse) : options_(options), refuse_(refuse) {}

    void Read(std::string_view field) {
        // Maps an option's name to the member it sets, so a further count needs just an entry
        // here. The policy is a word and is handled apart.
        static const std::map<std::string_view, int MonteCarloOptions::*> Counts{
            {"top", &MonteCarloOptions::top},
            {"rollouts", &MonteCarloOptions::maxRollouts},
            {"ms", &MonteCarloOptions::timeBudgetMilliseconds},
            {"cap", &MonteCarloOptions::rolloutMaxActions}};

        // Without '=' the find returns npos and the name is the whole field, which is how the next
        // line notices a missing value: "top" gives "top", while "top=8" gives "top" and differs
        // from the field.
        const std::string_view name = field.substr(0, field.find('='));
        if (name == field || (name != "policy" && !Counts.contains(name)))
            refuse_.Malformed(fmt::format("unknown option '{}'", field));
        if (!seen_.insert(name).second) refuse_.Malformed(fmt::format("option '{}' repeats", name));

        const std::string_view value = field.substr(name.size() + 1);
        if (name == "policy") {
            if (value != "heuristic" && value != "explore") Needs(field, "heuristic or explore");
            options_.policy = value == "explore" ? Policy::Explore : Policy::Heuristic;
        } else if (const std::optional<int> count = AgentSpecs::Count(value)) {
            options_.*Counts.at(name) = *count;
        } else {
            Needs(field, "a positive integer");
        }
    }

private:
    [[noreturn]] void Needs(std::string_view field, std::string_view what) const {
        refuse_.Malformed(fmt::format("option '{}' needs {}", field, what));
    }

    MonteCarloOptions& options_;
    const AgentSpecs::Refuser& refuse_;
    // The views point into the text given to Parse, so the reader must not outlive it.
    std::set<std::string_view> seen_;
};

} // namespace

MonteCarloOptions MonteCarloOptions::Parse(std::string_view spec) {
    const AgentSpecs::Refuser refuse{"Monte Carlo", Grammar, spec};
    if (!spec.starts_with(Prefix)) refuse.Malformed("it must start with mc:");
    const std::vector<std::string_view> fields = AgentSpecs::Split(spec, ':');
    // The prefix ends in a colon, so the samples are the second field and the options start at the
    // third: mc:20:top=8 gives mc, 20 and top=8.
    const std::optional<int> samples = AgentSpecs::Count(fields[1]);
    if (!samples) refuse.Malformed("samples must be a positive integer");

    MonteCarloOptions options{.samples = *samples};
    OptionReader reader(options, refuse);
    for (std::string_view field : std::span(fields).subspan(2)) reader.Read(field);
    // Range errors are turned into a refusal that knows the whole spec. The checks on injected
    // identities cannot fail here, since parsing never sets them.
    try {
        options.Validate();
    } catch (const OutOfRangeError& error) {
        refuse.OutOfRange(error);
    }
    return options;
}

void MonteCarloOptions::Validate() const {
    RequireRange(samples, 1, MaxSamples, "Samples must be in 1..{}.", "samples");
    RequireRange(top, 0, MaxTop, "Top must be in 0..{} (0: every class).", "top");
    // Both settings would name the rollout player, so they exclude each other. The heuristic is
    // the value that stands beside an injected policy, so it is not refused.
    if (injectedPolicySpec && (policy == Policy::Explore || Utf8::IsBlank(*injectedPolicySpec)))
        throw ArgumentError("An injected policy needs a non-empty identity and cannot also select explore.",
                            "injectedPolicySpec");
    // Unlike the other counts, this one has no upper limit.
    if (maxRollouts < 0) throw OutOfRangeError("The rollout cap must not be negative (0: none).", "maxRollouts");
    RequireRange(timeBudgetMilliseconds, 0, MaxTimeBudget, "The time budget must be in 0..{} ms (0: none).",
                 "timeBudgetMilliseconds");
    RequireRange(rolloutMaxActions, 1, MaxRolloutCap, "The rollout action cap must be in 1..{}.", "rolloutMaxActions");
    if (injectedPriorSpec && Utf8::IsBlank(*injectedPriorSpec))
        throw ArgumentError("A prior needs a non-empty identity.", "injectedPriorSpec");
}

std::string MonteCarloOptions::Spec() const {
    std::string spec = fmt::format("{}{}{}", Prefix, samples, Setting(':', "top", top));
    // The heuristic is left out as the usual policy. An injected identity takes the place of the
    // built-in word.
    if (injectedPolicySpec || policy == Policy::Explore) spec += ":policy=" + injectedPolicySpec.value_or("explore");
    // The greedy setting is written only beside a prior and only when it is off, whereas Version
    // writes it beside a prior in either case.
    if (injectedPriorSpec) spec += ":prior=" + *injectedPriorSpec + (includeGreedy ? "" : ":include_greedy=false");
    return spec + Limits(*this, ':');
}

std::string MonteCarloOptions::Version() const {
    const std::string builtIn =
        policy == Policy::Explore ? ExploringHeuristicAgent::VersionAt(ExploreTau) : HeuristicAgent().Version();
    const std::string prior =
        injectedPriorSpec ? fmt::format(",prior={},include_greedy={}", *injectedPriorSpec, includeGreedy) : "";
    // The rollout policy is named even when it is the usual one: 20 samples with a top of 8 give
    // mc-v1(samples=20,top=8,rollout=heuristic-v1).
    return fmt::format("mc-v1(samples={}{},rollout={}{}{})", samples, Setting(',', "top", top),
                       injectedPolicySpec.value_or(builtIn), prior, Limits(*this, ','));
}

} // namespace burraco
