/*
 * Parses JSON by recursive descent, with one cursor moving forward through the UTF-16 text.
 * `ReadValue` chooses a branch by the first character, and arrays and objects call it again one
 * level deeper. A failure at any level throws a `Refusal`, which `TryParse` turns into its result,
 * so callers need no handler for malformed text. Depth, item count, string length and number
 * length are all bounded.
 */
#include "DeckStore/DeckStoreJson.h"

#include "Platform/Characters.h"

#include <QSet>
#include <QStringDecoder>

#include <algorithm>
#include <cmath>

namespace burraco::DeckStoreJson {

namespace {

// The longest 64-bit integer, -9223372036854775808, has 20 characters and fits.
constexpr qsizetype MaxNumberLength = 24;

/// Throws `Refusal` at the first failure.
class Reader {
public:
    Reader(QStringView text, int maxString) : text_(text), maxString_(maxString) {}

    Value ReadDocument() {
        Value document = ReadValue(0);
        SkipSpace();
        if (!AtEnd()) Fail("unexpected data after the document");
        return document;
    }

private:
    Value ReadValue(int depth) {
        SkipSpace();
        // The outermost value has depth 0. Six arrays around a number put the number at depth 6,
        // which passes; a seventh array puts it at 7 and is refused.
        if (depth > MaxDepth) Fail("nesting is too deep");
        RequireMore();
        if (Take(u'"')) return {ReadString()};
        if (Take(u'[')) return {ReadArray(depth)};
        if (Take(u'{')) return {ReadObject(depth)};
        if (Peek() == u'-' || AtDigit()) return ReadNumber();
        if (Peek() == u't') return ReadLiteral(u"true", {true});
        if (Peek() == u'f') return ReadLiteral(u"false", {false});
        if (Peek() == u'n') return ReadLiteral(u"null", {nullptr});
        Fail("unexpected character");
    }

    Value ReadLiteral(QStringView spelling, Value value) {
        // Only the start is compared, so "truex" passes here; the leftover x is refused by
        // whichever check comes next, in `Continues` or `ReadDocument`.
        if (!text_.sliced(position_).startsWith(spelling)) Fail("unexpected literal");
        position_ += spelling.size();
        return value;
    }

    Array ReadArray(int depth) {
        Array elements;
        SkipSpace();
        if (Take(u']')) return elements;
        // A comma leads back to a full read of an element, so "[1,]" fails: a closing bracket
        // cannot start a value.
        do {
            SkipSpace();
            // Array elements and object members share one count for the whole document, and each
            // is counted before its value is read.
            CountItem();
            elements.push_back(ReadValue(depth + 1));
        } while (Continues(u']', "expected ',' or ']'"));
        return elements;
    }

    Object ReadObject(int depth) {
        Object members;
        QSet<QString> keys;
        SkipSpace();
        if (Take(u'}')) return members;
        do {
            const QString key = ReadKey();
            members.push_back({key, ReadValue(depth + 1)});
            if (keys.contains(key)) Fail("duplicate key " + Printable(key));
            keys.insert(key);
        } while (Continues(u'}', "expected ',' or '}'"));
        return members;
    }

    QString ReadKey() {
        SkipSpace();
        if (!Take(u'"')) Fail("an object key must be a string");
        QString key = ReadString();
        CountItem();
        SkipSpace();
        if (!Take(u':')) Fail("expected ':'");
        return key;
    }

    bool Continues(char16_t closer, std::string_view complaint) {
        SkipSpace();
        RequireMore();
        if (Take(u',')) return true;
        if (!Take(closer)) Fail(complaint);
        return false;
    }

    QString ReadString() {
        QString string;
        for (char16_t unit = NextInString(); unit != u'"'; unit = NextInString()) {
            if (unit < u' ') Fail("a control character inside a string");
            string += QChar(unit == u'\\' ? ReadEscape() : unit);
            if (string.size() > maxString_) Fail("a string is too long");
        }
        return string;
    }

    char16_t NextInString() {
        if (AtEnd()) Fail("a string is not closed");
        return text_[position_++].unicode();
    }

    char16_t ReadEscape() {
        // The two strings run in parallel: the letter n is at index 5, where the second string
        // holds the line feed.
        constexpr std::u16string_view Letters = u"\"\\/bfnrt";
        constexpr std::u16string_view Meanings = u"\"\\/\b\f\n\r\t";
        const char16_t letter = NextInString();
        if (letter == u'u') return ReadCodeUnit();
        const std::size_t index = Letters.find(letter);
        if (index == std::u16string_view::npos) Fail("an unknown escape");
        return Meanings[index];
    }

    char16_t ReadCodeUnit() {
        constexpr qsizetype Digits = 4;
        if (text_.size() - position_ < Digits) Fail("a truncated \\u escape");
        const QByteArray digits = text_.sliced(position_, Digits).toLatin1();
        if (!IsHexadecimal(digits.toStdString())) Fail("a bad \\u escape");
        // The cursor moves only after the four digits have passed, so a refusal points at the
        // first of them.
        position_ += Digits;
        return digits.toUShort(nullptr, 16);
    }

    Value ReadNumber() {
        const qsizetype start = position_;
        const bool whole = ScanNumber();
        const QStringView number = text_.sliced(start, position_ - start);
        if (number.size() > MaxNumberLength) Fail("a number is too long");

        // The spelling decides the kind, not the value: 3 becomes an integer, while 3.0 and 3e0
        // become doubles, for which `As<std::int64_t>` gives null.
        if (whole) {
            bool inRange = false;
            const std::int64_t integer = number.toLongLong(&inRange);
            if (!inRange) Fail("an integer is out of range");
            return {integer};
        }
        const double real = number.toDouble();
        // An overflowing number such as 1e999 converts to infinity and is caught here.
        if (!std::isfinite(real)) Fail("a number is out of range");
        return {real};
    }

    /// True when the number has neither fraction nor exponent.
    bool ScanNumber() {
        Take(u'-');
        if (AtEnd()) Fail("a number is cut short");
        // A leading zero stands alone. In "01" the number ends after the zero, and the 1 is
        // refused as unexpected by the caller.
        if (!Take(u'0')) ScanDigits("a number needs digits");
        const qsizetype integerEnd = position_;
        if (Take(u'.')) ScanDigits("a number needs digits after the point");
        if (Take(u'e') || Take(u'E')) {
            if (!Take(u'+')) Take(u'-');
            ScanDigits("a number needs exponent digits");
        }
        return position_ == integerEnd;
    }

    void ScanDigits(std::string_view complaint) {
        if (!AtDigit()) Fail(complaint);
        while (AtDigit()) ++position_;
    }

    void SkipSpace() {
        while (Take(u' ') || Take(u'\t') || Take(u'\r') || Take(u'\n')) {
        }
    }

    bool Take(char16_t unit) {
        if (Peek() != unit) return false;
        ++position_;
        return true;
    }

    bool AtEnd() const { return position_ == text_.size(); }
    bool AtDigit() const { return Peek() >= u'0' && Peek() <= u'9'; }
    // The zero returned at the end lets `Take` and `AtDigit` run without a bounds check. A zero
    // character can also occur in the text, so the end itself is tested with `AtEnd`.
    char16_t Peek() const { return AtEnd() ? u'\0' : text_[position_].unicode(); }

    void RequireMore() const {
        if (AtEnd()) Fail("unexpected end of the document");
    }

    void CountItem() {
        if (++items_ > MaxItems) Fail("too many values");
    }

    [[noreturn]] void Fail(std::string_view message) const { throw Refuse("{} at character {}", message, position_); }

    QStringView text_;
    int maxString_;
    qsizetype position_ = 0;
    int items_ = 0;
};

} // namespace

const Value* Value::Find(std::string_view key) const {
    const Object* members = As<Object>();
    if (!members) return nullptr;
    const QLatin1StringView wanted(key.data(), std::ssize(key));
    const auto found = std::ranges::find_if(*members, [&](const Member& member) { return member.key == wanted; });
    return found != members->end() ? &found->value : nullptr;
}

std::optional<QString> TryDecodeUtf8(QByteArrayView bytes) {
    if (!bytes.isValidUtf8()) return std::nullopt;
    // By default the decoder would drop a leading byte order mark. Here it is kept, and the parser
    // then refuses it, since it is neither white space nor the start of a value.
    return QString(QStringDecoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom).decode(bytes));
}

Checked<Value> TryParse(QStringView text, int maxStringLength) {
    try {
        return Reader(text, maxStringLength).ReadDocument();
    } catch (const Refusal& refusal) {
        return refusal;
    }
}

std::string Printable(QStringView text) {
    constexpr qsizetype Shown = 41;
    std::string quoted = "'";
    for (const QChar unit : text.left(Shown)) quoted += unit >= u' ' && unit <= u'~' ? unit.toLatin1() : '?';
    return quoted + (text.size() > Shown ? "…'" : "'");
}

} // namespace burraco::DeckStoreJson
