/*
 * Checks how the interface finds its words in the current language. Callers give the Italian and
 * the English text; Spanish and Portuguese are looked up in a table under the English one. Texts
 * that already have their values filled in are matched against templates, which carry the values
 * over into the translation. A LanguageScope sets the language for one block, and tests without
 * one run in Italian.
 */
#include "Contracts/Errors.h"
#include "Locale/TableLocale.h"
#include "Locale/TableTranslations.h"
#include "Support/Engines/Refusal.h"
#include "Support/Locale/LanguageScope.h"

#include <QRegularExpression>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace burraco {
namespace {

using enum Language;
using namespace TableLocale;

TEST(TableLocale, NormalizesCodesAndNames) {
    // Codes match in either case, with a hyphen or an underscore, with spaces around them and with
    // any region listed here, so "es-419" gives es. Names must match as a whole: "English" is
    // known, but "english (uk)" is not and falls back to Italian, as do blank and foreign codes.
    const std::pair<const char*, std::vector<const char*>> cases[] = {
        {"it", {"", "   ", "it-IT", "Italiano", "fr", "eng", "english (uk)", "spanish (mexico)"}},
        {"en", {" EN_us ", "English", "en"}},
        {"pt-BR", {"pt_BR", "PT", "pt-PT", "PORTUGUÊS", "Português (Brasil)", "Brazilian Portuguese"}},
        {"es", {"es-419", "ESPAÑOL", "Spanish"}},
    };
    for (const auto& [code, names] : cases) {
        for (const char* name : names) EXPECT_EQ(Code(Normalize(name)), code) << name;
    }
}

TEST(TableLocale, PicksTheTextOfTheCurrentLanguage) {
    const std::tuple<Language, const char*, const char*> cases[] = {
        {Italian, "Pozzetto 3", "-2 carte"},
        {English, "Pot 3", "-2 cards"},
        {Spanish, "Muerto 3", "-2 cartas"},
        {PortugueseBrazilian, "Morto 3", "-2 cartas"},
    };
    for (const auto& [language, pot, cards] : cases) {
        const LanguageScope scope(language);
        EXPECT_EQ(F("Pozzetto {0}", "Pot {0}", 3).toStdString(), pot);
        // This text arrives with its number already in it, so Spanish and Portuguese can't find it
        // as a plain key and have to go through the template for "Pot {0}".
        EXPECT_EQ(T("Pozzetto 3", "Pot 3").toStdString(), pot);
        EXPECT_EQ(Plural(-2, "carta", "carte", "card", "cards").toStdString(), cards);
    }
    // The scopes have ended, so the language is Italian again. Only the singular is left to check
    // here.
    EXPECT_EQ(Plural(1, "carta", "carte", "card", "cards").toStdString(), "1 carta");
}

TEST(TableLocale, AnUnknownTextStaysEnglishAndIsReported) {
    const LanguageScope scope(Spanish);
    // The space at the end makes this a different key from "Stock". The macro expects exactly one
    // failure, so the inner comparison must hold while the missing translation is reported.
    EXPECT_NONFATAL_FAILURE(EXPECT_EQ(T("Mazzo ", "Stock ").toStdString(), "Stock "), "No translation");
}

TEST(TableLocale, FillsEachPlaceholderOnce) {
    // The value for {0} is itself "{1}". Replacing one placeholder after another would turn it
    // into "è" too; a single pass leaves inserted values alone.
    EXPECT_EQ(F("{1} {0} {1} {2}", "", "{1}", std::string("è"), -1.5).toStdString(), "è {1} è -1.5");
    // Numbers are written without an exponent and with the fewest digits that identify them. The
    // float must be printed as a float, since widening it to double first would give
    // 0.10000000149011612.
    EXPECT_EQ(F("{0} {1} {2} {3}", "", 1234567.25, -0.0000125, 1e21, 0.1f).toStdString(),
              "1234567.25 -0.0000125 1000000000000000000000 0.1");
    EXPECT_THROW(F("{0} {1}", "", 1), ArgumentError);
}

/// What a translation must keep of its key: the placeholders, the line breaks and the white space at both ends.
std::string Skeleton(const QString& text) {
    static const QRegularExpression kept(R"(\{\d+\}|\n|\A\s+|\s+\z)");
    QStringList parts;
    for (const auto& match : kept.globalMatch(text)) parts << match.captured();
    // Sorting lets a translation move its placeholders about but not lose or repeat one: "{1} {0}"
    // and "{0} {1}" have the same skeleton.
    parts.sort();
    return parts.join(u'|').toStdString();
}

TEST(TableTranslations, EveryRowKeepsTheShapeOfItsKey) {
    // Without a lower bound the loop would pass on an empty table.
    ASSERT_GE(TableTranslations::Keys().size(), 588);
    for (const QString& key : TableTranslations::Keys()) {
        for (const Language language : {Spanish, PortugueseBrazilian}) {
            // A key that lacks either language has no value here, so value() throws and the test
            // fails.
            const QString text = TableTranslations::TryTranslate(language, key).value();
            EXPECT_FALSE(text.trimmed().isEmpty()) << key.toStdString();
            EXPECT_EQ(Skeleton(text), Skeleton(key)) << key.toStdString();
        }
    }
}

TEST(TableTranslations, TemplatesTranslateFilledTexts) {
    // Captured values pass through unchanged, even a word like "jogos" that was translated before.
    // "1 selected" must get its singular form, not the one used for 12. The last three fit no
    // template and come back as they were: x is not a number, the line break is one character too
    // many, and a hyphen is not an en dash.
    const std::pair<const char*, const char*> cases[] = {
        {"All melds · 4", "Todos os jogos · 4"},
        {"9 cards in the pile · only the top is visible", "9 cartas no monte · só a do topo está visível"},
        {"run 3–7", "sequência 3–7"},
        {"You 1 · Partner 2", "Você 1 · Parceiro 2"},
        {"Left 1 · Right 2", "Esquerda 1 · Direita 2"},
        {"12 selected", "12 selecionadas"},
        {"1 selected", "1 selecionada"},
        {"You selected 7♥. All of these moves are allowed.", "Você selecionou 7♥. Todas estas jogadas são permitidas."},
        {"3 jogos · Tap a fan to read it", "3 jogos · Toque em um leque para ver as cartas"},
        {"2 public cards, in their order", "2 cartas públicas, na ordem"},
        {"Us: -35 points · a\nOpponents: 5 points · b\n\nYou: c · Partner: 1\nLeft: 2 · Right: 3",
         "Nós: -35 pontos · a\nAdversários: 5 pontos · b\n\nVocê: c · Parceiro: 1\nEsquerda: 2 · Direita: 3"},
        {"Add 7♥ to meld #2", "Adicionar 7♥ ao jogo #2"},
        {"Meld a run 5–7: ", "Baixar uma sequência 5–7: "},
        {"Pot x", "Pot x"},
        {"Pot 1\n", "Pot 1\n"},
        {"run 3-7", "run 3-7"},
    };
    for (const auto& [english, portuguese] : cases) {
        EXPECT_EQ(T(PortugueseBrazilian, "", english).toStdString(), portuguese);
    }
}

// The constructor refuses a faulty template at once, naming the first placeholder without a
// pattern: one pattern for "Add {0} to meld #{1}" covers {0} and leaves {1}. A source that isn't
// in the table is refused even if its patterns are complete.
TEST(TableTranslations, ATemplateNeedsAKeyAndAPatternForEachPlaceholder) {
    const QString count = R"(\d+)";
    const std::tuple<QString, QStringList, std::string> mistakes[] = {
        {"Pot {0}", {}, "The translation template \"Pot {0}\" has no pattern for {0}."},
        {"Add {0} to meld #{1}", {".+?"}, "The translation template \"Add {0} to meld #{1}\" has no pattern for {1}."},
        {"Pots {0}", {count}, "The translation template \"Pots {0}\" is not a key of the table."},
    };
    for (const auto& [source, captures, message] : mistakes) {
        EXPECT_EQ(RefusalOf<InvalidOperationError>([&] { TableTranslations::Template(source, captures); }), message);
    }
    const TableTranslations::Template pot("Pot {0}", {count});
    EXPECT_EQ(pot.Translate(Spanish, "Pot 12"), "Muerto 12");
    // The text fits the words but not the pattern for digits. The empty result tells the caller
    // that this template doesn't apply.
    EXPECT_EQ(pot.Translate(Spanish, "Pot x"), std::nullopt);
}

} // namespace
} // namespace burraco
