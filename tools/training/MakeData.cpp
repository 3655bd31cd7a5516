/*
 * Plays rounds in parallel and writes the labelled decisions of one team to a binary file. `main`
 * reads the options, and `MakeData` works through the seeds in batches. Within a batch each thread
 * fills the slots of its own rounds, and the file is written only after the whole batch is done.
 * Errors travel as exceptions up to `main`, which prints them and returns 1.
 */
#include "GameAI/Reriv/RerivHeuristicAgent.h"
#include "GameAI/Reriv/RerivSimulator.h"
#include "GameAI/Seeds.h"
#include "Labeller.h"
#include "lab/Parallel.h"
#include "lab/Play.h"

#include <CLI/CLI.hpp>

#include <fstream>
#include <iostream>

namespace burraco::training {
namespace {

/// Rounds are written in the order of their seeds, a batch at a time, so the file does not depend on the threads.
constexpr int BatchSize = 256;

struct Options {
    /// Too narrow to reach the seeds that are kept for evaluation.
    std::uint32_t firstSeed = 0;
    int rounds = 0;
    int jobs = lab::DefaultJobs();
    std::string model;
    std::string output;
};

/// One team is labelled while the heuristic plays the other.
std::vector<std::int16_t> LabelRound(std::uint64_t seed, const lab::PolicyAgent* policy) {
    std::vector<std::int16_t> records;
    // Which team is labelled depends on the seed alone, and changes from one seed to the next.
    const int labelledSeat = static_cast<int>(seed % TeamCount);
    Seating<IRerivAgent> agents;
    agents.fill(std::make_shared<RerivHeuristicAgent>());
    // Both partners are the same `Labeller` object, so their decisions land in `records` in the
    // order of play. It holds a reference to `records`, which therefore has to outlive the
    // simulation.
    agents[labelledSeat] = agents[PartnerOf(labelledSeat)] =
        std::make_shared<Labeller>(policy, Seeds::Mix(seed), records);
    RerivSimulator::Run(seed, agents, lab::MoveBudget);
    return records;
}

void MakeData(const Options& options) {
    // The model is loaded once, before the output is opened, so a model that cannot be read leaves
    // an existing output file untouched. The threads share the policy through a const pointer.
    std::optional<lab::PolicyAgent> policy;
    if (!options.model.empty()) policy.emplace(LoadOnnxModel(lab::ReadFile(options.model)));

    std::ofstream file(options.output, std::ios::binary);
    if (!file) throw std::runtime_error("Cannot write " + options.output + ".");
    // Set only after the check above, which has its own message. From here on a failed write
    // throws.
    file.exceptions(std::ios::failbit | std::ios::badbit);
    for (int done = 0; done < options.rounds; done += BatchSize) {
        // The last batch may be smaller: 600 rounds make batches of 256, 256 and 88.
        std::vector<std::vector<std::int16_t>> batch(std::min(BatchSize, options.rounds - done));
        lab::ForEachInParallel(static_cast<int>(batch.size()), options.jobs, [&](int index) {
            // Added in 64 bits, so a first seed near the 32-bit limit runs on past it and does not
            // wrap to 0.
            batch[index] = LabelRound(std::uint64_t{options.firstSeed} + done + index, policy ? &*policy : nullptr);
        });
        for (const std::vector<std::int16_t>& records : batch)
            file.write(reinterpret_cast<const char*>(records.data()), std::span(records).size_bytes());
    }
    // Closing flushes what is still buffered and throws if that fails; the destructor would hide
    // the error.
    file.close();
}

} // namespace
} // namespace burraco::training

int main(int argc, char** argv) try {
    burraco::training::Options options;
    CLI::App app("Plays RERIV rounds and writes their decisions, valued by rollouts, as training records.");
    app.add_option("--first-seed", options.firstSeed, "The first round's seed")->required();
    app.add_option("--rounds", options.rounds, "How many consecutive seeds to play")->required();
    app.add_option("--jobs", options.jobs, "How many threads play")->check(CLI::PositiveNumber);
    app.add_option("--model", options.model, "The network whose play is to be labelled");
    app.add_option("output", options.output, "The file of records")->required();
    // On `--help` or bad arguments, this macro prints the message and returns from `main`.
    CLI11_PARSE(app, argc, argv);
    MakeData(options);
    return 0;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
