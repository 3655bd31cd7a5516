/*
 * Turns a rules payload into one canonical JSON text and its SHA-256 digest, so that rule sets can
 * be compared by digest. `Create` checks the schema and the required texts, writes the document
 * and hashes it, then decides separately whether the engine can play the payload. `FromRulesV3`
 * takes the same path from typed rules, so both routes give the same digest for the same payload.
 */
#include "GameAI/Models/RuleIdentity.h"

#include "Contracts/Errors.h"
#include "Contracts/JsonWriter.h"
#include "Contracts/Sha256.h"
#include "Contracts/Utf8.h"
#include "GameCore/Reriv/RerivMeldRules.h"

#include <fmt/core.h>

namespace burraco {
namespace {

// The outer document is at depth 0, the rules map at 1 and its values at 2. A value at depth 64 is
// still written; one at 65 raises.
constexpr int MaximumDepth = 64;

class CanonicalWriter {
public:
    std::string Document(const RulePayload& payload) && {
        Write(payload, 0);
        return std::move(json_).Take();
    }

private:
    static const std::string& Checked(const std::string& text) {
        if (!Utf8::IsValid(text)) throw ArgumentError("Rules strings must contain valid Unicode scalar values.");
        return text;
    }

    void Value(const RuleValue& value, int depth) {
        if (depth > MaximumDepth) throw ArgumentError("Rules payload is cyclic or too deeply nested.");
        // The visit picks the `Write` for the held type. Lists and maps come back to `Value` for
        // their elements, which is how the depth grows and the limit ends the recursion.
        std::visit([&](const auto& held) { Write(held, depth); }, value);
    }

    void Write(const std::string& text, int) { json_.Text(Checked(text)); }
    void Write(bool flag, int) { json_.Boolean(flag); }
    void Write(std::signed_integral auto number, int) { json_.Signed(number); }

    void Write(const std::vector<RuleValue>& list, int depth) {
        json_.BeginArray();
        for (const RuleValue& element : list) Value(element, depth + 1);
        json_.EndArray();
    }

    /// Keys sort by their UTF-16 units, which is not quite the order of their UTF-8 bytes.
    void Write(const RulePayload& map, int depth) {
        // For example, U+1F600 starts with the unit D83D and so goes before U+FF5E, although its
        // first UTF-8 byte, F0, is above EF. The map holds pointers, so no payload value is
        // copied.
        std::map<std::u16string, const RulePayload::value_type*> sorted;
        for (const auto& entry : map) sorted[Utf8::ToUtf16(Checked(entry.first))] = &entry;
        json_.BeginObject();
        for (const auto& [units, entry] : sorted) {
            json_.Name(entry->first);
            Value(entry->second, depth + 1);
        }
        json_.EndObject();
    }

    JsonWriter json_{JsonEscapes::Ascii};
};

// Null means either a missing key or a value of another type. An `int64_t` is not found as an
// `int32_t`, even if the number would fit.
template <class T>
const T* Find(const RulePayload& rules, std::string_view key) {
    const auto entry = rules.find(key);
    return entry == rules.end() ? nullptr : std::get_if<T>(&entry->second);
}

const std::string& RequiredText(const RulePayload& rules, std::string_view key) {
    const auto* text = Find<std::string>(rules, key);
    if (!text || Utf8::IsBlank(*text)) throw ArgumentError(fmt::format("Missing explicit rule {}.", key), "rules");
    return *text;
}

// Key names and values here feed the digest: changing one gives the same rules a new identity,
// which no longer matches existing models. The casts matter as well, because payload equality also
// compares the held types.
RulePayload PayloadOf(const RulesV3Dto& rules) {
    return {{"profile", rules.profile},
            {"revision", rules.revision},
            {"nine_card_set_bonus", static_cast<std::int32_t>(rules.nineCardSetBonus)},
            {"scoring_provisional", rules.scoringProvisional},
            {"table_mode", rules.tableMode},
            {"stallo_scoring", static_cast<std::int32_t>(rules.stalloScoring)}};
}

// Rebuilds a full payload from the two options and the defaults of `RulesV3Dto`, then demands
// equality. An extra key, a missing one or another profile therefore makes the payload not
// executable, without raising.
bool IsExecutablePayload(const RulePayload& rules) {
    const auto* bonus = Find<std::int32_t>(rules, "nine_card_set_bonus");
    const auto* stallo = Find<std::int32_t>(rules, "stallo_scoring");
    if (!bonus || !stallo) return false;
    const RulesV3Dto withTheseOptions{.nineCardSetBonus = NineCardSetBonusV3{*bonus},
                                      .stalloScoring = StalloScoringV3{*stallo}};
    return RerivMeldRules::Accepts(withTheseOptions) && rules == PayloadOf(withTheseOptions);
}

} // namespace

RuleIdentity RuleIdentity::Create(const RulePayload& rules, std::string_view schema) {
    if (schema != Schema) throw ArgumentError("Unsupported rule identity schema.", "schema");
    RuleIdentity identity;
    identity.profile_ = RequiredText(rules, "profile");
    identity.revision_ = RequiredText(rules, "revision");
    // The schema is part of the hashed text, so the same rules under another schema name would
    // have another digest.
    identity.canonicalJson_ = CanonicalWriter().Document({{"rules", rules}, {"schema", Schema}});
    identity.sha256_ = Sha256Hex(identity.canonicalJson_);
    identity.executable_ = IsExecutablePayload(rules);
    return identity;
}

RuleIdentity RuleIdentity::FromRulesV3(const RulesV3Dto& rules) {
    return Create(PayloadOf(RerivMeldRules(rules).Settings()));
}

} // namespace burraco
