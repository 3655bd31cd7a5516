/*
 * Picks moves by chance for RERiv computer players, with one representative move standing for each
 * class. The even pick calls its generator once. The weighted pick scores the representatives with
 * the heuristic agent, gathers classes into groups, weighs the groups, then draws a group and a
 * member of it. Its temperatures are parsed from text and written back into the agent's version.
 */
#include "GameAI/Reriv/RerivRandomAgents.h"

#include "GameAI/AgentSpecs.h"
#include "GameAI/Reriv/RerivHeuristicAgent.h"

#include <fmt/core.h>

#include <cmath>
#include <set>

namespace burraco {
namespace {

/// By `ActionKind`.
constexpr std::array<std::string_view, 5> KindNames{"draw", "collect", "create", "extend", "discard"};

double ParseTemperature(std::string_view text) {
    const std::optional<double> temperature = AgentSpecs::PositiveNumber(text);
    if (!temperature) throw ArgumentError("Temperature must be finite and positive.");
    return *temperature;
}

struct Group {
    double utility;
    double temperature;
    std::vector<int> classes;
    double scaled = 0;
    double weight = 0;
};

std::vector<Group> GroupClasses(const RerivChoices& choices, const RerivTemperatures& temperatures) {
    const std::vector<double> utilities = RerivHeuristicAgent::Utilities(choices.Turn(), choices.Representatives());
    std::vector<Group> groups;
    for (int index = 0; index < choices.ClassCount(); ++index) {
        const double utility = utilities[index];
        const double temperature = temperatures.For(choices.Representatives()[index].kind);
        // Equality is exact, so utilities that differ only in the last bit form two groups, each
        // with its own weight.
        const auto group = std::ranges::find_if(
            groups, [&](const Group& other) { return other.utility == utility && other.temperature == temperature; });
        if (group == groups.end())
            groups.push_back({utility, temperature, {index}});
        else
            group->classes.push_back(index);
    }
    return groups;
}

/// Weighs the groups, heaviest first, and returns their total. Scaling by the lowest temperature avoids overflow.
double Weigh(std::vector<Group>& groups) {
    // Needs at least one group, as the minimum is dereferenced unchecked.
    const double coldest = std::ranges::min_element(groups, {}, &Group::temperature)->temperature;
    for (Group& group : groups) group.scaled = group.utility * (coldest / group.temperature);
    // Distinct groups differ in utility or temperature, so there are no ties and the order of the
    // classes has no influence.
    std::ranges::sort(groups, {},
                      [](const Group& group) { return std::tuple(-group.scaled, -group.utility, group.temperature); });
    double total = 0;
    for (Group& group : groups) {
        // The heaviest group weighs 1 and the others at most 1, so the total cannot be zero. At
        // temperature 5, utilities 10 and 5 weigh 1 and exp(-1), about 0.37.
        group.weight = std::exp((group.scaled - groups.front().scaled) / coldest);
        total += group.weight;
    }
    return total;
}

} // namespace

RerivMove RerivRandomAgent::Choose(const RerivChoices& choices) {
    return choices.Representatives()[random_.NextInt(choices.ClassCount())];
}

RerivTemperatures RerivTemperatures::Parse(std::string_view spec) {
    RerivTemperatures temperatures;
    if (spec.find('=') == spec.npos) {
        temperatures.values_.fill(ParseTemperature(spec));
        return temperatures;
    }

    std::set<std::string_view> seen;
    for (std::string_view field : AgentSpecs::Split(spec, ',')) {
        const std::vector<std::string_view> parts = AgentSpecs::Split(field, '=');
        const auto kind = std::ranges::find(KindNames, parts.front());
        // The insertion comes last, so `kind` is dereferenced only after it is known to be valid.
        // "draw=1,draw=2" fails on its second field.
        if (parts.size() != 2 || kind == KindNames.end() || !seen.insert(*kind).second)
            throw ArgumentError("Expected distinct kind=temperature fields.");
        temperatures.values_[kind - KindNames.begin()] = ParseTemperature(parts.back());
    }
    return temperatures;
}

std::string RerivTemperatures::Spec() const {
    std::string spec;
    for (std::size_t kind = 0; kind < KindNames.size(); ++kind)
        spec += fmt::format("{}{}={}", kind == 0 ? "" : ",", KindNames[kind], values_[kind]);
    return spec;
}

RerivExploringHeuristicAgent::RerivExploringHeuristicAgent(double tau, SeededRandom random)
    : RerivExploringHeuristicAgent(RerivTemperatures::Parse(fmt::format("{}", tau)), std::move(random)) {}

std::string RerivExploringHeuristicAgent::Version() const {
    return fmt::format("reriv-heuristic-explore-v1(tau={})", temperatures_.Spec());
}

RerivMove RerivExploringHeuristicAgent::Choose(const RerivChoices& choices) {
    std::vector<Group> groups = GroupClasses(choices, temperatures_);
    const double total = Weigh(groups);

    double rest = random_.NextUnit() * total;
    auto group = groups.begin();
    // With weights 1 and 0.37 and a unit draw of 0.8, the rest of 1.096 passes the first group and
    // leaves 0.096 for the second. The last group takes whatever remains, so rounding cannot run
    // past the end.
    for (; group + 1 != groups.end() && rest >= group->weight; ++group) rest -= group->weight;

    const int members = static_cast<int>(group->classes.size());
    // A lone member is taken without another call to the generator; adding one could shift the
    // later choices of a seeded game.
    return choices.Representatives()[group->classes[members == 1 ? 0 : random_.NextInt(members)]];
}

} // namespace burraco
