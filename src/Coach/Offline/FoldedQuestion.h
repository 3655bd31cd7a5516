#pragma once

#include <QString>

#include <initializer_list>

namespace burraco {

/// Keyword stems. A space before a stem ties it to the start of a word, a space after it to the end.
using Stems = std::initializer_list<const char*>;

/// A question in lower case, with a space at both ends and in place of everything but letters and digits.
class FoldedQuestion {
public:
    /// Drops only the accents that Italian vowels take.
    static FoldedQuestion WithoutItalianAccents(const QString& question);
    static FoldedQuestion WithoutAnyAccents(const QString& question);

    bool IsBlank() const { return text_.trimmed().isEmpty(); }
    bool Has(Stems stems) const;

private:
    explicit FoldedQuestion(const QString& lowered);

    QString text_;
};

} // namespace burraco
