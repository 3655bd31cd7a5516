/*
 * Connects a fuzz target to libFuzzer through the hooks that the library calls by name. At the
 * start the target's seeds may be written to disk. Then the mutator changes inputs, either by
 * moving numbers about in the text or by the library's own byte edits, and each result goes to the
 * target's `Exercise`.
 */
#include "Driver/FuzzTarget.h"
#include "GameCore/SeededRandom.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>

// Supplied by libFuzzer. It edits `data` in place and returns the new size.
extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace burraco::fuzz {
namespace {

struct Span {
    std::size_t start;
    std::size_t length;
};

/// The numbers that are values in a JSON text.
std::vector<Span> FindNumbers(std::string_view text) {
    std::vector<Span> numbers;
    for (std::size_t at = 0; (at = text.find_first_of(":[,", at)) != text.npos;) {
        // `++at` steps over the separator, so the span starts at the number itself. In `[12,-3]`
        // the spans are {1, 2} and {4, 2}. The minimum covers a text that ends in digits, where
        // the search finds nothing.
        const std::size_t end = std::min(text.find_first_not_of("-0123456789", ++at), text.size());
        if (end > at) numbers.push_back({at, end - at});
    }
    return numbers;
}

/// Byte edits mostly break a document's syntax or lose a card. These keep both and so reach the rules behind them.
bool EditNumbers(std::string& text, SeededRandom& random) {
    static constexpr std::array Edges{"-1", "-2", "0",  "1",  "2",   "3",   "4",          "5",
                                      "11", "14", "52", "53", "107", "108", "2147483647", "-2147483648"};
    const std::vector<Span> numbers = FindNumbers(text);
    // The draws below need two numbers: with one, `NextInt` would be asked to choose from none.
    if (numbers.size() < 2) return false;

    const int count = static_cast<int>(numbers.size());
    const int firstIndex = random.NextInt(count - 1);
    const Span first = numbers[firstIndex];
    // Drawn from the numbers behind the first, so `second` is later in the text, which the edits
    // rely on. With two numbers the indices are 0 and 1.
    const Span second = numbers[firstIndex + 1 + random.NextInt(count - 1 - firstIndex)];
    const std::string firstText = text.substr(first.start, first.length);
    const std::string secondText = text.substr(second.start, second.length);
    switch (random.NextInt(3)) {
        case 0: text.replace(first.start, first.length, Edges[random.NextInt(Edges.size())]); break;
        case 1:
            // The later span is replaced first. The other way round, a first number of another
            // length would shift `second.start`.
            text.replace(second.start, second.length, firstText).replace(first.start, first.length, secondText);
            break;
        // Moves the first number to just before the second, again from the back. `[1,2,3]` with 1
        // and 3 becomes `[1,2,1,3]` and then `[2,1,3]`, as the erased length takes in the comma.
        default: text.insert(second.start, firstText + ",").erase(first.start, first.length + 1); break;
    }
    return true;
}

} // namespace
} // namespace burraco::fuzz

/// Puts the seeds into the folder that BURRACO_FUZZ_CORPUS names.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    const char* corpus = std::getenv("BURRACO_FUZZ_CORPUS");
    if (!corpus) return 0;
    for (int index = 0; const std::string& seed : burraco::fuzz::SeedInputs())
        std::ofstream(std::filesystem::path(corpus) / ("seed-" + std::to_string(index++)), std::ios::binary) << seed;
    return 0;
}

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned seed) {
    burraco::SeededRandom random(seed);
    std::string text(data, data + size);
    // One draw in four goes to the byte edits, and so does a text with too few numbers or one that
    // grew beyond `maxSize`. The edits were made on a copy, so `data` still holds the original
    // input.
    if (random.NextInt(4) == 0 || !burraco::fuzz::EditNumbers(text, random) || text.size() > maxSize)
        return LLVMFuzzerMutate(data, size, maxSize);
    std::ranges::copy(text, data);
    return text.size();
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    burraco::fuzz::Exercise({reinterpret_cast<const char*>(data), size});
    return 0;
}
