// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The one JSON text form of a backup's values. The checksum of a backup is taken over the compact
// form of its tables, so every installation must write exactly the same bytes for the same
// values: strings escape only the quotation mark, the backslash and the control characters;
// integers are plain decimal; reals are the shortest text that reads back as the same number,
// with ".0" on whole values and exponent form from 1e21 up and below 1e-6. nlohmann's own dump
// differs in the exponent form ("1e-07"), so the text is written here.

#include <nlohmann/json.hpp>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace backupjson {

/// A value that has no JSON text of this form: a real that is not finite, a string that is not
/// UTF-8, nesting deeper than any backup has.
class FormError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

/// Nesting beyond this depth is refused: a backup's values lie four levels deep.
inline constexpr int maxDepth = 64;

void appendString(std::string &out, std::string_view utf8);
void appendInteger(std::string &out, std::int64_t value);
/// Throws FormError for a value that is not finite.
void appendReal(std::string &out, double value);
/// The shortest decimal text of a real as written above ("45.0", "24.99", "1e+21").
std::string realText(double value);

/// The compact form of a parsed value: no whitespace, members in their order, each number an
/// integer or a real as it was parsed.
void appendCompact(std::string &out, const nlohmann::ordered_json &value);
std::string compact(const nlohmann::ordered_json &value);

/// The lower-case hexadecimal SHA-256 digest of a text.
std::string sha256Hex(std::string_view bytes);

} // namespace backupjson
