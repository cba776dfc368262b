// SPDX-License-Identifier: GPL-3.0-or-later
#include "l10n/l10n.h"

#include <QFile>
#include <QHash>
#include <QLocale>
#include <QMutex>
#include <QMutexLocker>

#include <array>
#include <atomic>

namespace {

using Translations = std::array<QString, 4>;
using Table = QHash<QString, Translations>;

// There are four translation columns after the key. Column 0 is "es" and column 3 is "de",
// matching supportedLanguages() minus "en".
constexpr qsizetype translatedLanguages = 4;

// The current code is read far less often than the column, which every lookup reads; the
// column is kept apart as an atomic so that lookups take no lock.
QMutex languageMutex;
// The program starts in English: code "en", column -1.
QString currentCode = QStringLiteral("en");
std::atomic<int> currentColumn = -1;

QString decodeCell(QStringView cell)
{
    // A cell without a backslash is copied as it is.
    if (!cell.contains(u'\\'))
        return cell.toString();
    QString out;
    out.reserve(cell.size());
    for (qsizetype i = 0; i < cell.size(); ++i) {
        const QChar c = cell[i];
        // Ordinary characters, and a backslash at the very end, are copied unchanged.
        if (c != u'\\' || i + 1 == cell.size()) {
            out += c;
            continue;
        }
        const QChar next = cell[i + 1];
        if (next == u't') {
            out += u'\t';
        } else if (next == u'n') {
            out += u'\n';
        } else if (next == u'\\') {
            out += u'\\';
        } else {
            // Not one of our escapes: keep the backslash as written.
            out += c;
            continue;
        }
        // Skip the escaped character, which has already been written out.
        ++i;
    }
    return out;
}

Table loadTable()
{
    Table table;
    QFile file(QStringLiteral(":/tillory/translations.tsv"));
    // Without the resource the table stays empty, every lookup finds nothing, and the English
    // texts are shown.
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning("Translations resource is missing; showing English texts only.");
        return table;
    }
    const QList<L10n::Row> rows = L10n::parseTable(QString::fromUtf8(file.readAll()));
    table.reserve(rows.size());
    // Identical cells (and so identical rows) share one string buffer.
    QHash<QString, QString> pool;
    for (const L10n::Row &row : rows) {
        Translations translations;
        // Cells beyond the fourth are ignored. Missing or empty cells stay null strings.
        for (qsizetype i = 0; i < translatedLanguages && i < row.cells.size(); ++i) {
            const QString &cell = row.cells[i];
            if (cell.isEmpty())
                continue;
            auto pooled = pool.constFind(cell);
            if (pooled == pool.cend())
                pooled = pool.insert(cell, cell);
            translations[static_cast<std::size_t>(i)] = *pooled;
        }
        // A key that appears twice keeps the later row.
        table.insert(row.key, translations);
    }
    // The table is never changed after loading, so spare capacity is released.
    table.squeeze();
    return table;
}

const Table &table()
{
    // The file is read and parsed once, on the first lookup.
    static const Table instance = loadTable();
    return instance;
}

} // namespace

const QStringList &L10n::supportedLanguages()
{
    static const QStringList codes{QStringLiteral("en"), QStringLiteral("es"), QStringLiteral("it"),
                                   QStringLiteral("fr"), QStringLiteral("de")};
    return codes;
}

QString L10n::currentLanguage()
{
    QMutexLocker lock(&languageMutex);
    return currentCode;
}

void L10n::setCurrentLanguage(const QString &code)
{
    // "en" is index 0 and so column -1; an unknown code gives -2. Both mean English.
    const int column = static_cast<int>(supportedLanguages().indexOf(code)) - 1;
    QMutexLocker lock(&languageMutex);
    currentCode = code;
    // Code and column are written under one lock, so writers always change them together. Readers
    // of the column take no lock.
    currentColumn.store(column, std::memory_order_relaxed);
}

int L10n::_column()
{
    return currentColumn.load(std::memory_order_relaxed);
}

QString L10n::lookup(const QString &text)
{
    const int column = _column();
    // In English there is nothing to look up: the null result tells callers to keep the source
    // text.
    if (column < 0)
        return {};
    const Table &rows = table();
    const auto found = rows.constFind(text);
    if (found == rows.cend())
        return {};
    // An empty cell is stored as a null string, which already means "none".
    return (*found)[static_cast<std::size_t>(column)];
}

QString L10n::translate(const QString &text)
{
    QString translated = lookup(text);
    // A null result means no translation, so the English text is returned.
    return translated.isNull() ? text : translated;
}

bool L10n::hasKey(const QString &text)
{
    return table().contains(text);
}

QString L10n::translateData(const QString &text)
{
    // In English, or when the whole text is a key, the text is translated as a unit.
    if (_column() < 0 || hasKey(text))
        return translate(text);

    // Consecutive blanks give empty words; they take part in the matching like any word.
    const QStringList words = text.split(u' ');
    const qsizetype count = words.size();
    QStringList parts;
    qsizetype start = 0;
    while (start < count) {
        qsizetype end = count;
        QString phrase;
        // At each start, the longest run of words that is a key is tried first. With keys "Rhode
        // Island Red" and "hen", "Rhode Island Red hen" becomes the two translations joined by a
        // blank.
        for (; end > start; --end) {
            phrase = QStringList(words.begin() + start, words.begin() + end).join(u' ');
            if (hasKey(phrase))
                break;
        }
        // If even the single word at the start is not a key, the whole text is returned
        // untranslated.
        if (end == start)
            return text; // no key starts here: no partial translation
        parts.append(translate(phrase));
        start = end;
    }
    return parts.join(u' ');
}

QList<L10n::Row> L10n::parseTable(const QString &fileText)
{
    QList<Row> rows;
    const QList<QStringView> lines = QStringView(fileText).split(u'\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QStringView line = lines[i];
        // Files with CRLF line ends give the same rows.
        if (line.endsWith(u'\r'))
            line.chop(1);
        // Blank lines and lines beginning "## " are skipped.
        if (line.trimmed().isEmpty() || line.startsWith(u"## "))
            continue;
        const QList<QStringView> cells = line.split(u'\t');
        Row row;
        // The 1-based line number of the file is kept with each row.
        row.line = static_cast<int>(i + 1);
        // The first cell is the key. A line without a tab gives a row with a key and no cells.
        row.key = decodeCell(cells.first());
        for (qsizetype c = 1; c < cells.size(); ++c)
            row.cells.append(decodeCell(cells[c]));
        rows.append(std::move(row));
    }
    return rows;
}

QString tr(const QString &text)
{
    return L10n::translate(text);
}

namespace l10n_detail {

QString formatDouble(double value)
{
    // The shortest text that reads back to the same number: 0.1 gives "0.1" and 2.0 gives "2".
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

QString replacePlaceholder(QString text, std::size_t index, const QString &value)
{
    // Every occurrence is replaced, so "{0} of {0}" fills both.
    const QString placeholder = u'{' + QString::number(index) + u'}';
    return text.replace(placeholder, value);
}

} // namespace l10n_detail
