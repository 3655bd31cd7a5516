/*
 * Fuzzes the store's JSON reader in its two steps: decoding must give back the same bytes, and a
 * parser that refuses the text must say why.
 */
#include "DeckStore/DeckStoreJson.h"
#include "Driver/FuzzTarget.h"

#include <stdexcept>

namespace burraco::fuzz {

std::vector<std::string> SeedInputs() {
    // The second seed nests six arrays around the largest signed 64-bit integer.
    return {R"({"a":[1,-0,2.5e-3,true,false,null],"b":{"c":"é\u00e9\n\"\\"}})", "[[[[[[9223372036854775807]]]]]]"};
}

void Exercise(std::string_view input) {
    constexpr int MaxStringLength = 64;
    const auto text = DeckStoreJson::TryDecodeUtf8(input);
    if (!text) return;
    if (text->toStdString() != input) throw std::logic_error("Decoding changed the text.");
    const auto document = DeckStoreJson::TryParse(*text, MaxStringLength);
    if (!document && document.Error().empty()) throw std::logic_error("A refusal gives no reason.");
}

} // namespace burraco::fuzz
