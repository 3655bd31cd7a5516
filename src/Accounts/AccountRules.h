#pragma once

#include <QString>

#include <optional>
#include <string>

namespace burraco {

/// Lengths count UTF-16 units, white space included.
namespace PasswordPolicy {

inline constexpr int Minimum = 10;
inline constexpr int Maximum = 128;

/// "weak_password" for a password that is too short, too long or common.
std::optional<std::string> Check(const QString& password);
/// 0 for none, then 1 (weak) to 4 (strong).
int Strength(const QString& password);

} // namespace PasswordPolicy

namespace EmailAddress {

/// Trimmed and in lower case: the form in which addresses are stored, compared and sent.
QString Normalize(const QString& value);
bool IsValid(const QString& value);

} // namespace EmailAddress

} // namespace burraco
