#pragma once

#include "Locale/Language.h"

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

/// `listener` hears of each text that `TryTranslate` fails to put into Portuguese or Spanish. An empty function
/// removes it.
void SetMissingListener(std::function<void(const QString& english)> listener);

} // namespace burraco::TableTranslations
