/*
 * Checks the contracts that decide whether a model may advise on a decision. Rules are reduced to
 * one canonical text and its hash, model metadata is compared with the requirements property by
 * property, and a coach context joins a decision, a locale and an approved model handle. A context
 * that may not use a model is still built, with a refusal code, while malformed arguments throw.
 * The tests share the default rules, whose hash goes into the fitting metadata.
 */
#include "GameAI/Models/TrustedCoachAnalysis.h"
#include "GameCore/Reriv/RerivCandidateFacts.h"
#include "Support/Engines/Refusal.h"

#include <gtest/gtest.h>

namespace burraco {
namespace {

const RuleIdentity DefaultRules = RuleIdentity::FromRulesV3({});

RuleIdentity WithExtra(RuleValue extra) {
    return RuleIdentity::Create({{"profile", "p"}, {"revision", "r"}, {"x", std::move(extra)}});
}

TEST(RuleIdentity, HasOneAsciiTextForTheSameRules) {
    // Pins both the default rules and their canonical text, since a change to either one gives
    // another hash.
    EXPECT_EQ(DefaultRules.Sha256(), "fd0f324e8974be2ace71eb8b776dd60af6c36f2afeb79d515cfe53531959a781");
    EXPECT_TRUE(DefaultRules.HasExecutableRules());

    // Keys are sorted by UTF-16 unit: the emoji's first surrogate, d83d, comes before fffd,
    // although its code point is higher. Characters beyond printable ASCII are escaped, but the
    // slash is not.
    const RuleIdentity other = WithExtra(RulePayload{{"\uFFFD", -7}, {"\U0001F600", "é/\x7f\t"}, {"a", true}});
    EXPECT_EQ(other.CanonicalJson(),
              R"({"rules":{"profile":"p","revision":"r","x":{"a":true,)"
              R"("\ud83d\ude00":"\u00e9/\u007f\t","\ufffd":-7}},"schema":"burraco-rules-identity/1"})");
    EXPECT_FALSE(other.HasExecutableRules());
}

TEST(RuleIdentity, RefusesAPayloadWithoutOneText) {
    RuleValue nested = 1;
    // The number is level 1 and the loop adds 62 lists, which makes 63 levels. One more list is
    // too many.
    for (int depth = 2; depth < 64; ++depth) nested = std::vector{nested};
    EXPECT_NO_THROW(WithExtra(nested));
    EXPECT_EQ(RefusalOf([&] { WithExtra(std::vector{nested}); }), "Rules payload is cyclic or too deeply nested.");
    EXPECT_EQ(RefusalOf([] { WithExtra("\xED\xA0\x80"); }), "Rules strings must contain valid Unicode scalar values.");
    // A blank profile counts as missing.
    EXPECT_EQ(RefusalOf([] { RuleIdentity::Create({{"profile", " "}}); }), "Missing explicit rule profile.");
}

RuleModelMetadata FittingMetadata() {
    return {1, "RERIV_2026", DefaultRules.Sha256(), 3, 1482, 198, RuleIdentity::RerivFreezeId, "verified"};
}

// Each case alters one property of metadata that otherwise fits, so the code can be traced to that
// property. A number may have leading zeros but no plus sign, and a hash in capitals is malformed,
// whereas a well-formed wrong one is a mismatch.
TEST(RuleModelCompatibility, NamesTheFirstPropertyThatDoesNotFit) {
    struct Case {
        std::string key, value, code;
    };
    const Case cases[] = {
        {"obs_dim", "01482", "compatible"},
        {"obs_dim", "+1482", "missing_metadata"},
        {"obs_dim", "889", "shape_mismatch"},
        {"compatibility_version", "2", "unsupported_metadata_version"},
        {"rule_profile", "OTHER", "profile_mismatch"},
        {"rules_sha256", std::string(64, 'A'), "invalid_rules_hash"},
        {"rules_sha256", std::string(64, 'a'), "rules_mismatch"},
        {"encoder_version", "2", "encoder_mismatch"},
        {"encoder_version", "4", "unsupported_encoder_version"},
        {"freeze_id", "other", "freeze_mismatch"},
        {"strategy_capability", "unverified", "unverified_strategy"},
    };
    for (const auto& [key, value, code] : cases) {
        RuleModelMetadata::Properties properties = FittingMetadata().ToProperties();
        // Uses at() so that a misspelt key throws instead of quietly adding a property.
        properties.at("burraco." + key) = value;
        const auto result = RuleModelCompatibility::Check(RuleModelRequirements::ForRerivCoach(DefaultRules),
                                                          RuleModelMetadata::FromProperties(properties));
        EXPECT_EQ(result.code, code) << key << "=" << value;
    }
}

class CoachContracts : public testing::Test {
protected:
    // Handles made here differ in their mode alone; the rules, encoder version and sizes match the
    // fitting metadata.
    static std::shared_ptr<TrustedCoachModelHandle> Handle(CoachAnalysisMode mode) {
        return std::make_shared<TrustedCoachModelHandle>(TrustedCoachModelHandle::Approval{
            "id", "sha", DefaultRules, RuleIdentity::RerivFreezeId, 3, 1482, 198, "lineage", "receipt", mode});
    }

    const DecisionV3Dto decision = RerivCandidateFacts::DecisionV3(RerivGameState::New(1));
};

TEST_F(CoachContracts, OnlyAnApprovedHandleEnablesAModel) {
    EXPECT_EQ(RerivCoachContext::Build(decision, "PT-br")->locale, "pt-BR");
    // The decision is empty too, so this message shows that the locale is checked first.
    EXPECT_EQ(RefusalOf([&] { RerivCoachContext::Build({}, "fr"); }), "A presentation locale is required.");
    EXPECT_EQ(RerivCoachContext::Build(decision, "it")->refusalCode, "missing_model_metadata");
    // Metadata that fits is not enough, because approval comes from a handle.
    EXPECT_EQ(RerivCoachContext::Build(decision, "it", FittingMetadata())->refusalCode,
              "model_approval_not_configured");
    // The same approval in Beta mode yields a usable result in the next test, so the mode alone
    // causes this refusal.
    EXPECT_EQ(
        RerivCoachContext::BuildWithModel(decision, "it", Handle(CoachAnalysisMode::VerifiedStrategy))->refusalCode,
        "model_rules_or_encoder_mismatch");
    EXPECT_THROW(CoachAnalysisLimits(std::chrono::milliseconds(5001), 1, 1), OutOfRangeError);
}

TEST_F(CoachContracts, AResultServesOnlyItsOwnContextWhileItsModelIsActive) {
    const auto model = Handle(CoachAnalysisMode::Beta);
    const RerivCoachContextPtr context = RerivCoachContext::BuildWithModel(decision, "en", model);
    const RerivCoachAnalysisResult result(CoachAnalysisStatus::Completed, "", context, model, 2, 1.5, {});
    CoachContextTracker tracker(context);
    EXPECT_TRUE(result.IsUsableFor(tracker.Current()));
    EXPECT_EQ(result.Claim(), "experimental_hint");

    // Built from equal inputs, yet it is a different context: a result is tied to the object it
    // was computed for, not to equal content.
    tracker.Update(RerivCoachContext::BuildWithModel(decision, "en", model));
    EXPECT_FALSE(result.IsUsableFor(tracker.Current()));
    // The handle is shared, so switching it off also withdraws results that were already issued,
    // even for their own context.
    model->Deactivate();
    EXPECT_FALSE(result.IsUsableFor(context));
    EXPECT_EQ(RerivCoachContext::BuildWithModel(decision, "en", model)->refusalCode, "inactive_model_handle");
    EXPECT_THROW(RerivCoachAnalysisResult(CoachAnalysisStatus::Completed, "", context, nullptr, 0, 0, {}),
                 ArgumentError);
}

} // namespace
} // namespace burraco
