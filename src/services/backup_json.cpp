// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/backup_json.h"

#include <QByteArray>
#include <QCryptographicHash>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <system_error>

namespace backupjson {

namespace {

/// The length of the UTF-8 sequence that starts at `at`, or 0 when it is not well formed
/// (overlong forms, surrogates and code points beyond U+10FFFF included).
size_t sequenceLength(std::string_view s, size_t at)
{
    // Reads bytes as unsigned so the range tests below compare 0x80..0xFF correctly.
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(s[i]); };
    // Continuation bytes (0x80..0xBF) and 0xC0, 0xC1 and 0xF5..0xFF never start a valid sequence;
    // 0xC0 and 0xC1 would only start overlong two-byte forms.
    const unsigned char lead = byte(at);
    size_t length = 0;
    unsigned char low = 0x80, high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF)
        length = 2;
    else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        // After 0xE0 the second byte must be at least 0xA0, else the form is overlong. After 0xED
        // it must be at most 0x9F, which keeps out the surrogates U+D800..U+DFFF.
        if (lead == 0xE0)
            low = 0xA0;
        else if (lead == 0xED)
            high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        // After 0xF0 the second byte must be at least 0x90, else the form is overlong. After 0xF4
        // it must be at most 0x8F, which caps code points at U+10FFFF.
        if (lead == 0xF0)
            low = 0x90;
        else if (lead == 0xF4)
            high = 0x8F;
    } else
        return 0;
    // A sequence cut off by the end of the text is refused.
    if (at + length > s.size())
        return 0;
    if (byte(at + 1) < low || byte(at + 1) > high)
        return 0;
    for (size_t i = 2; i < length; ++i)
        if (byte(at + i) < 0x80 || byte(at + i) > 0xBF)
            return 0;
    return length;
}

void appendValue(std::string &out, const nlohmann::ordered_json &value, int depth)
{
    using T = nlohmann::ordered_json::value_t;
    // Each array or object level adds one; top-level scalars are at depth 0.
    if (depth > maxDepth)
        throw FormError("The values are nested too deeply.");
    switch (value.type()) {
    case T::null:
        out += "null";
        return;
    case T::boolean:
        out += value.get<bool>() ? "true" : "false";
        return;
    case T::number_integer:
        appendInteger(out, value.get<std::int64_t>());
        return;
    // Unsigned values above the int64 range are written here without going through a signed
    // conversion.
    case T::number_unsigned: {
        char buffer[24];
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, value.get<std::uint64_t>());
        out.append(buffer, result.ptr);
        return;
    }
    case T::number_float:
        appendReal(out, value.get<double>());
        return;
    case T::string:
        appendString(out, value.get_ref<const std::string &>());
        return;
    case T::array: {
        out += '[';
        bool first = true;
        for (const auto &item : value) {
            if (!first)
                out += ',';
            first = false;
            appendValue(out, item, depth + 1);
        }
        out += ']';
        return;
    }
    case T::object: {
        out += '{';
        bool first = true;
        // ordered_json keeps members in the order they were parsed, so the compact form follows
        // the file's order.
        for (const auto &[key, item] : value.items()) {
            if (!first)
                out += ',';
            first = false;
            appendString(out, key);
            out += ':';
            appendValue(out, item, depth + 1);
        }
        out += '}';
        return;
    }
    case T::binary:
    // Binary and discarded values have no JSON text.
    case T::discarded:
        break;
    }
    throw FormError("A value has no JSON form.");
}

} // namespace

void appendString(std::string &out, std::string_view s)
{
    static const char hex[] = "0123456789abcdef";
    out += '"';
    size_t plainFrom = 0;
    size_t i = 0;
    while (i < s.size()) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        if (c >= 0x80) {
            const size_t length = sequenceLength(s, i);
            if (length == 0)
                throw FormError("A text is not valid UTF-8.");
            i += length;
            continue;
        }
        if (c >= 0x20 && c != '"' && c != '\\') {
            ++i;
            continue;
        }
        out.append(s.substr(plainFrom, i - plainFrom));
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\b': out += "\\b"; break;
        case '\f': out += "\\f"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            out += "\\u00";
            out += hex[c >> 4];
            out += hex[c & 0xF];
            break;
        }
        // The next plain run starts after the escaped byte.
        plainFrom = ++i;
    }
    out.append(s.substr(plainFrom));
    out += '"';
}

void appendInteger(std::string &out, std::int64_t value)
{
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr);
}

void appendReal(std::string &out, double value)
{
    if (!std::isfinite(value))
        throw FormError("A number is not finite.");
    // Zero is written directly, as to_chars would give "0e+00". The sign of -0.0 is kept.
    if (value == 0) {
        out += std::signbit(value) ? "-0.0" : "0.0";
        return;
    }
    // The shortest digits that read back as the value, and the power of ten of the first one.
    char buffer[40];
    // Scientific form without a precision gives the shortest digits that round-trip. For example,
    // 24.99 gives "2.499e+01" and 45 gives "4.5e+01".
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    const std::string_view text(buffer, size_t(result.ptr - buffer));
    const size_t e = text.find('e');
    std::string_view mantissa = text.substr(0, e);
    const int exponent = std::atoi(std::string(text.substr(e + 1)).c_str());
    if (mantissa.front() == '-') {
        out += '-';
        mantissa.remove_prefix(1);
    }
    std::string digits;
    digits.reserve(mantissa.size());
    for (char c : mantissa)
        if (c != '.')
            digits += c;

    const double magnitude = std::fabs(value);
    // From 1e21 up and below 1e-6 the exponent form is kept, with an explicit sign and no leading
    // zeros. For example, 1e-7 gives "1e-7" where to_chars wrote "1e-07".
    if (magnitude >= 1e21 || magnitude < 1e-6) {
        out += digits[0];
        if (digits.size() > 1) {
            out += '.';
            out.append(digits, 1);
        }
        out += 'e';
        out += exponent >= 0 ? '+' : '-';
        appendInteger(out, std::abs(exponent));
        return;
    }
    // Digits before the decimal point.
    const int point = exponent + 1;
    const int count = int(digits.size());
    if (count <= point) {
        out += digits;
        out.append(size_t(point - count), '0');
        out += ".0";
    } else if (point > 0) {
        out.append(digits, 0, size_t(point));
        out += '.';
        out.append(digits, size_t(point));
    } else {
        out += "0.";
        out.append(size_t(-point), '0');
        out += digits;
    }
}

std::string realText(double value)
{
    std::string out;
    appendReal(out, value);
    return out;
}

void appendCompact(std::string &out, const nlohmann::ordered_json &value)
{
    appendValue(out, value, 0);
}

std::string compact(const nlohmann::ordered_json &value)
{
    std::string out;
    appendCompact(out, value);
    return out;
}

std::string sha256Hex(std::string_view bytes)
{
    // fromRawData wraps the bytes without copying them; they only have to live for the hash call.
    const QByteArray digest = QCryptographicHash::hash(
        QByteArray::fromRawData(bytes.data(), qsizetype(bytes.size())), QCryptographicHash::Sha256);
    return digest.toHex().toStdString();
}

} // namespace backupjson
