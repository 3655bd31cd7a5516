/*
 * Fuzzes the reader of picture sizes, which may refuse an input but must not accept one with an
 * empty size.
 */
#include "DeckStore/DeckPng.h"
#include "Driver/FuzzTarget.h"

namespace burraco::fuzz {

std::vector<std::string> SeedInputs() {
    const char* const onePixel = "89504e470d0a1a0a0000000d49484452000000010000000108060000001f15c489"
                                 "0000000049454e44ae426082";
    // The decoded bytes include zeros, which survive because `toStdString` goes by the array's
    // length.
    return {QByteArray::fromHex(onePixel).toStdString()};
}

void Exercise(std::string_view input) {
    const auto size = DeckPng::TryRead(input);
    if (size && size->isEmpty()) throw std::logic_error("Accepted a picture without a size.");
}

} // namespace burraco::fuzz
