/*
 * Translates English interface texts by looking them up in a table read from an embedded resource.
 * An exact match is tried first; after that, templates recover the values from a text that was
 * already filled in and put them into the translated form. The table and the templates are both
 * built once, on first use, and a malformed row or template throws at that moment. A text that
 * neither step knows goes to the listener, if there is one.
 */
#include "Locale/TableTranslations.h"

#include "Contracts/Errors.h"
#include "Locale/TextFormat.h"

#include <QFile>
#include <QHash>
#include <QRegularExpression>

#include <utility>
#include <vector>

namespace burraco::TableTranslations {
namespace {

struct Entry {
    QString portuguese;
    QString spanish;

    // Whatever is not Spanish gets Portuguese, so callers have to filter out Italian and English
    // first, as `TryTranslate` does.
    const QString& In(Language language) const { return language == Language::Spanish ? spanish : portuguese; }
};

// Strips one enclosing pair of quotes, then turns a written \n into a real line break, since a row
// of the file cannot hold one. Quotes inside the cell stay as they are.
QString ReadCell(QString cell) {
    if (cell.size() >= 2 && cell.startsWith(u'"') && cell.endsWith(u'"')) cell = cell.sliced(1, cell.size() - 2);
    return cell.replace("\\n", "\n");
}

QHash<QString, Entry> ReadEntries() {
    QFile file(":/Locale/translations.tsv");
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) throw InvalidOperationError("The translations are missing.");

    QHash<QString, Entry> entries;
    for (const QString& row : QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts)) {
        // The space is part of the mark: a row that starts with # and something else is read as
        // data.
        if (row.startsWith("# ")) continue;
        const QStringList cells = row.split(u'\t');
        // The cells are the English key, Portuguese and Spanish, in that order. Empty cells count
        // here, unlike the empty rows skipped above.
        if (cells.size() != 3) throw InvalidOperationError("A translation needs three cells: " + row.toStdString());
        const QString key = ReadCell(cells[0]);
        // Inserting into a `QHash` would silently replace the earlier row, so a repeated key is
        // refused, compared after its quotes and line breaks are resolved.
        if (entries.contains(key)) throw InvalidOperationError("Duplicate translation: " + key.toStdString());
        entries.insert(key, {ReadCell(cells[1]), ReadCell(cells[2])});
    }
    return entries;
}

const QHash<QString, Entry>& Entries() {
    // If reading throws, the static stays uninitialised and the next call reads again.
    static const QHash<QString, Entry> entries = ReadEntries();
    return entries;
}

// The letter is needed because a group name in a regular expression may not begin with a digit.
QString GroupName(qsizetype placeholder) {
    return "p" + QString::number(placeholder);
}

// The first template that matches wins, so a broad pattern placed early can hide a later one.
// Neither `words` nor `line` matches across a line break, and `range` expects an en dash, not a
// hyphen.
std::vector<Template> MakeTemplates() {
    const QString count = R"(\d+)";
    const QString score = R"(-?\d+)";
    const QString range = R"(\d+–\d+)";
    const QString words = ".+?";
    const QString line = R"([^\n]+)";
    return {
        {"All melds · {0}", {count}},
        {"{0} cards in the pile · only the top is visible", {count}},
        {"Pot {0}", {count}},
        {"run {0}", {range}},
        {"You {0} · Partner {1}", {count, count}},
        {"Left {0} · Right {1}", {count, count}},
        {"{0} selected", {count}},
        {"You selected {0}. All of these moves are allowed.", {words}},
        {"{0} · Tap a fan to read it", {words}},
        {"{0} public cards, in their order", {count}},
        {"Us: {0} points · {1}\nOpponents: {2} points · {3}\n\nYou: {4} · Partner: {5}\nLeft: {6} · Right: {7}",
         {score, line, score, line, line, count, count, count}},
        {"Add {0} to meld #{1}", {words, count}},
        {"Meld a run {0}: ", {range}},
    };
}

std::function<void(const QString&)> missingListener;

} // namespace

Template::Template(QString source, const QStringList& captures) : source_(std::move(source)), count_(captures.size()) {
    const auto refuse = [this](const std::string& why) {
        throw InvalidOperationError("The translation template \"" + source_.toStdString() + "\" " + why);
    };
    if (!Entries().contains(source_)) refuse("is not a key of the table.");

    static const QRegularExpression placeholder(QStringLiteral(R"(\{(\d+)\})"));
    for (const QRegularExpressionMatch& match : placeholder.globalMatch(source_)) {
        bool number = false;
        const qsizetype index = match.capturedView(1).toLongLong(&number);
        if (!number || index >= count_) refuse("has no pattern for " + match.captured().toStdString() + ".");
    }

    // The placeholder is escaped like the source, or it would not be found in the escaped text.
    // "Pot {0}" with the pattern \d+ ends up matching "Pot " and a group p0 of digits. A number
    // may occur once per source, because two groups of one name make the pattern invalid.
    QString pattern = QRegularExpression::escape(source_);
    for (qsizetype i = 0; i < count_; ++i) {
        pattern.replace(QRegularExpression::escape(QString("{%1}").arg(i)),
                        "(?<" + GroupName(i) + ">" + captures[i] + ")");
    }
    // Anchoring makes the whole text match, so "Pot 3" is recognised but "Pot 3 is empty" is not.
    pattern_.setPattern(QRegularExpression::anchoredPattern(pattern));
}

std::optional<QString> Template::Translate(Language language, const QString& english) const {
    const QRegularExpressionMatch match = pattern_.match(english);
    if (!match.hasMatch()) return std::nullopt;
    QStringList arguments;
    // The captured values go into the translation unchanged, so words among them stay in the
    // language they came in. The translation may use the placeholders in another order.
    for (qsizetype i = 0; i < count_; ++i) arguments << match.captured(GroupName(i));
    return FillPlaceholders(Entries().value(source_).In(language), arguments);
}

std::optional<QString> TryTranslate(Language language, const QString& english) {
    if (language != Language::Spanish && language != Language::PortugueseBrazilian) return std::nullopt;
    if (const auto entry = Entries().find(english); entry != Entries().end()) return entry->In(language);

    static const std::vector<Template> templates = MakeTemplates();
    for (const Template& candidate : templates) {
        if (auto translated = candidate.Translate(language, english)) return translated;
    }
    // Called again for each failed lookup, even of the same text.
    if (missingListener) missingListener(english);
    return std::nullopt;
}

QStringList Keys() {
    return Entries().keys();
}

bool ContainsKey(const QString& english) {
    return Entries().contains(english);
}

void SetMissingListener(std::function<void(const QString&)> listener) {
    missingListener = std::move(listener);
}

} // namespace burraco::TableTranslations
