// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <concepts>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

/// The translation lookup. The English text is the key; the table holds its Spanish, Italian,
/// French and German forms and is read once from the resource ":/tillory/translations.tsv".
/// The current language is one process-wide code; anything but the four translated languages
/// shows the English text.
class L10n
{
public:
    /// One row of the translations file as written: the key and the cells after it, escapes
    /// decoded. `line` is the row's 1-based line number in the file.
    struct Row
    {
        QString key;
        QStringList cells;
        int line = 0;
    };

    /// The supported codes in their fixed order: "en", "es", "it", "fr", "de".
    static const QStringList &supportedLanguages();

    static QString currentLanguage();
    /// Any code is accepted; one outside the supported list shows English.
    static void setCurrentLanguage(const QString &code);

    /// The text in the current language, or the text itself when the table has no (non-empty)
    /// translation for it.
    static QString translate(const QString &text);
    /// The translation in the current language, or a null string when there is none (English,
    /// no row, or an empty cell).
    static QString lookup(const QString &text);
    /// Translates a stored text that may be several keys joined by single blanks; gives the
    /// text back unchanged unless every part is a key.
    static QString translateData(const QString &text);
    static bool hasKey(const QString &text);

    /// Splits the translations file into rows: one row per line, cells separated by tabs,
    /// "\t", "\n" and "\\" decoded inside cells; blank lines and "## " lines are skipped.
    static QList<Row> parseTable(const QString &fileText);

private:
    static int _column();
};

/// The text in the current language (same as L10n::translate).
QString tr(const QString &text);

namespace l10n_detail {

QString formatDouble(double value);
QString replacePlaceholder(QString text, std::size_t index, const QString &value);

inline QString argText(const QString &value) { return value; }
inline QString argText(QStringView value) { return value.toString(); }
inline QString argText(QLatin1StringView value) { return QString(value); }
inline QString argText(const char *value) { return value ? QString::fromUtf8(value) : QStringLiteral("null"); }
inline QString argText(const std::string &value) { return QString::fromStdString(value); }
inline QString argText(std::string_view value)
{
    return QString::fromUtf8(value.data(), static_cast<qsizetype>(value.size()));
}
inline QString argText(QChar value) { return QString(value); }
inline QString argText(char value) { return QString(QChar::fromLatin1(value)); }
inline QString argText(bool value) { return value ? QStringLiteral("true") : QStringLiteral("false"); }
inline QString argText(std::nullptr_t) { return QStringLiteral("null"); }
inline QString argText(const QVariant &value)
{
    return value.isValid() && !value.isNull() ? value.toString() : QStringLiteral("null");
}
template<std::integral T>
    requires(!std::same_as<T, bool> && !std::same_as<T, char>)
QString argText(T value)
{
    return QString::number(value);
}
template<std::floating_point T>
QString argText(T value)
{
    return formatDouble(static_cast<double>(value));
}
template<class T>
QString argText(const std::optional<T> &value)
{
    return value ? argText(*value) : QStringLiteral("null");
}
inline QString argText(std::nullopt_t) { return QStringLiteral("null"); }

} // namespace l10n_detail

/// Translates `text`, then replaces every "{i}" by the text of argument i, for i = 0, 1, ...
/// in order. Placeholders without an argument stay; extra arguments are ignored. Absent values
/// (std::nullopt, an invalid QVariant) read "null". Numbers use their plain text form: format
/// money, dates and areas with FarmFormat before passing them.
template<class... A>
QString trf(const QString &text, const A &...args)
{
    QString result = L10n::translate(text);
    std::size_t index = 0;
    ((result = l10n_detail::replacePlaceholder(std::move(result), index++, l10n_detail::argText(args))), ...);
    return result;
}
