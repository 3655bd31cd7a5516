/*
 * Holds the rules for passwords and e-mail addresses as functions without state. A password is
 * judged by its length and a list of common ones, and the strength also looks at the mix of
 * characters. Addresses are normalised before their shape is tested, so validity does not depend
 * on case or surrounding space.
 */
#include "Accounts/AccountRules.h"

#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <bitset>

namespace burraco {

namespace {

constexpr qsizetype MaxAddressLength = 254;

// Entries need at least `Minimum` characters to matter, as shorter passwords fail by length. They
// are compared as Latin-1.
constexpr std::array Common{"1234567890", "0123456789", "0987654321",    "12345678910",  "123456789012", "1111111111",
                            "0000000000", "qwertyuiop", "qwerty1234",    "qwerty123456", "1q2w3e4r5t",   "asdfghjkl1",
                            "abcdefghij", "abcd123456", "password12",    "password123",  "password1234", "iloveyou123",
                            "burraco123", "buraco1234", "contrasena123", "senha12345",   "ciaociao123"};

bool IsCommon(const QString& password) {
    // Spaces around a common password do not hide it, nor does case. The match is otherwise whole:
    // "password1234" is common, "password12345" is not.
    const QString trimmed = password.trimmed();
    return std::ranges::any_of(Common, [&](const char* common) {
        return trimmed.compare(QLatin1StringView(common), Qt::CaseInsensitive) == 0;
    });
}

/// How many of letters, digits, white space and other characters occur. A surrogate pair is one character.
std::size_t CharacterClasses(const QString& password) {
    std::bitset<4> present;
    for (const char32_t character : password.toUcs4()) {
        present.set(QChar::isLetter(character) ? 0 : QChar::isDigit(character) ? 1 : QChar::isSpace(character) ? 2 : 3);
    }
    return present.count();
}

} // namespace

std::optional<std::string> PasswordPolicy::Check(const QString& password) {
    if (password.size() < Minimum || password.size() > Maximum || IsCommon(password)) return "weak_password";
    return std::nullopt;
}

int PasswordPolicy::Strength(const QString& password) {
    if (password.isEmpty()) return 0;
    if (password.size() < Minimum || IsCommon(password)) return 1;
    // From 20 units on, length alone gives the top value, whatever the characters.
    if (password.size() >= 20) return 4;
    // Twelve units of letters and digits give 2, and 3 with a punctuation mark added as a third
    // class. From 14 units on the same mixes give 3 and 4.
    return (password.size() >= 14 ? 3 : 2) + (CharacterClasses(password) >= 3 ? 1 : 0);
}

QString EmailAddress::Normalize(const QString& value) {
    return value.trimmed().toLower();
}

bool EmailAddress::IsValid(const QString& value) {
    // The length is checked first, which bounds the time that the match can take.
    static const QRegularExpression shape(R"(^[^@\s]+@[^@\s]+\.[^@\s]{2,}$)",
                                          QRegularExpression::UseUnicodePropertiesOption);
    const QString address = Normalize(value);
    return address.size() <= MaxAddressLength && shape.match(address).hasMatch();
}

} // namespace burraco
