#pragma once

#include "Locale/Language.h"

#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

/// The Brazilian Portuguese and Spanish forms of the English interface texts. The rows are those of
/// translations.tsv, which is compiled in and read when it is first needed. Main thread only.
namespace burraco::TableTranslations {

/// Looks the exact text up, then tries the templates, which recognise texts such as "Pot 3" that were filled in
/// before they got here. Absent for a text that neither knows, and for Italian and English.
std::optional<QString> TryTranslate(Language language, const QString& english);

QStringList Keys();
bool ContainsKey(const QString& english);

/// Recognises the texts that one key gives when its placeholders are filled, and translates them.
class Template {
public:
    /// `captures` holds the pattern of each placeholder, by its number. The templates are fixed data, so a `source`
    /// that is no key, or a placeholder without a pattern, is a mistake in them: `InvalidOperationError`.
    Template(QString source, const QStringList& captures);

    std::optional<QString> Translate(Language language, const QString& english) const;

private:
    QString source_;
    qsizetype count_;
    QRegularExpression pattern_;
};

/// `listener` hears of each text that `TryTranslate` fails to put into Portuguese or Spanish. An empty function
/// removes it.
void SetMissingListener(std::function<void(const QString& english)> listener);

} // namespace burraco::TableTranslations
