// SPDX-License-Identifier: GPL-3.0-or-later
#include "utils/text_fold.h"

#include <QChar>

#include <algorithm>
#include <optional>

namespace {

bool isMark(char32_t c)
{
    const QChar::Category category = QChar::category(c);
    return category == QChar::Mark_NonSpacing || category == QChar::Mark_SpacingCombining
        || category == QChar::Mark_Enclosing;
}

/// Letters, digits, marks and private-use characters make words, as in the index.
bool isWordChar(char32_t c)
{
    return QChar::isLetterOrNumber(c) || isMark(c) || QChar::category(c) == QChar::Other_PrivateUse;
}

/// The combining accents the index's tokenizer drops where they stand apart from their letter:
/// a fixed set among U+0300..U+0331 (grave, acute, circumflex, tilde, macron, breve, dot,
/// diaeresis, ring, caron, cedilla, ogonek and a few more).
bool isDroppedAccent(char32_t c)
{
    constexpr quint32 low = 0x08029FDF;  // U+0300..U+031F
    constexpr quint32 high = 0x000361F8; // U+0320..U+0331
    if (c < 0x300 || c > 0x331)
        return false;
    return c < 0x320 ? (low >> (c - 0x300)) & 1 : (high >> (c - 0x320)) & 1;
}

/// The plain lower-case Latin letter of a Latin letter with accents ("É", "ǖ", "ệ"), or none.
/// Only letters of the Latin blocks are turned; a letter of another script keeps its marks.
std::optional<char16_t> plainLatinLetter(char32_t c)
{
    if (c < 0xC0 || c >= 0x1F00)
        return std::nullopt;
    // Two letters with two accents on "a" keep one in the index's table.
    if (c == 0x1E0 || c == 0x1E1)
        return std::nullopt;
    const QString decomposed = QString::fromUcs4(&c, 1).normalized(QString::NormalizationForm_D);
    if (decomposed.size() < 2 || decomposed.at(0).unicode() >= 0x80 || !decomposed.at(0).isLetter())
        return std::nullopt;
    for (qsizetype i = 1; i < decomposed.size(); ++i) {
        if (!isMark(decomposed.at(i).unicode()))
            return std::nullopt;
    }
    return QChar(decomposed.at(0)).toLower().unicode();
}

/// A text in its folded form, with the stretch of the original text each folded unit came from.
struct Folded
{
    QString text;
    QList<qsizetype> from;
    QList<qsizetype> to;
};

/// Appends the folded form of the code point `c`, as the index's tokenizer folds it.
void appendFolded(QString &out, char32_t c)
{
    if (c < 0x80) {
        out.append(QChar(char16_t(c)).toLower());
        return;
    }
    if (isDroppedAccent(c))
        return;
    if (const std::optional<char16_t> plain = plainLatinLetter(c)) {
        out.append(QChar(*plain));
        return;
    }
    // One letter folds to one letter, as in the index: where full folding would give more
    // ("ß" as "ss", "ᾌ" as "ἄι"), the simple lower-case letter is taken, else the letter itself.
    const QString letter = QString::fromUcs4(&c, 1);
    for (const QString &folded : {letter.toCaseFolded(), letter.toLower()}) {
        if (folded.toUcs4().size() == 1) {
            out.append(folded);
            return;
        }
    }
    out.append(letter);
}

/// The typed text with the German umlauts written out ("Müller" as "Mueller").
QString umlautsWrittenOut(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        switch (c.unicode()) {
        case u'ä': out += QLatin1String("ae"); break;
        case u'ö': out += QLatin1String("oe"); break;
        case u'ü': out += QLatin1String("ue"); break;
        case u'Ä': out += QLatin1String("Ae"); break;
        case u'Ö': out += QLatin1String("Oe"); break;
        case u'Ü': out += QLatin1String("Ue"); break;
        default: out += c;
        }
    }
    return out;
}

Folded foldWithPositions(const QString &text)
{
    Folded out;
    out.text.reserve(text.size());
    qsizetype i = 0;
    while (i < text.size()) {
        const qsizetype start = i;
        char32_t c = text.at(i).unicode();
        if (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text.at(i), text.at(i + 1));
            ++i;
        }
        ++i;
        const qsizetype before = out.text.size();
        appendFolded(out.text, c);
        if (out.text.size() == before && !out.to.isEmpty()) {
            // A combining mark of its own belongs to the character before it.
            out.to.last() = i;
            continue;
        }
        for (qsizetype k = before; k < out.text.size(); ++k) {
            out.from.append(start);
            out.to.append(i);
        }
    }
    return out;
}

bool startsWord(const QString &folded, qsizetype at)
{
    return at == 0 || !isWordChar(folded.at(at - 1).unicode());
}

/// The folded stretches [start, end) where a word of the folded text begins with one of `words`
/// in one of its spellings.
QList<std::pair<qsizetype, qsizetype>> foldedMatches(const QString &folded, const QStringList &words)
{
    QList<std::pair<qsizetype, qsizetype>> out;
    for (const QString &word : words) {
        for (const QString &spelling : textfold::variants(word)) {
            qsizetype at = folded.indexOf(spelling);
            while (at >= 0) {
                if (startsWord(folded, at))
                    out.append(std::pair<qsizetype, qsizetype>(at, at + spelling.size()));
                at = folded.indexOf(spelling, at + 1);
            }
        }
    }
    std::sort(out.begin(), out.end());
    return out;
}

QString escaped(QStringView text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        switch (c.unicode()) {
        case u'<': out += QLatin1String("&lt;"); break;
        case u'>': out += QLatin1String("&gt;"); break;
        case u'&': out += QLatin1String("&amp;"); break;
        case u'"': out += QLatin1String("&quot;"); break;
        case u'\n': out += QLatin1String("<br>"); break;
        default: out += c;
        }
    }
    return out;
}

} // namespace

namespace textfold {

const char *tokenizerOptions()
{
    return "unicode61 remove_diacritics 2 categories 'L* N* Co M*'";
}

QString fold(const QString &text)
{
    return foldWithPositions(text).text;
}

QStringList variants(const QString &word)
{
    if (word.isEmpty())
        return {};
    QStringList out{word};
    const auto add = [&out](const QString &spelling) {
        if (!out.contains(spelling))
            out.append(spelling);
    };
    QString umlauts = word;
    umlauts.replace(QLatin1String("ae"), QLatin1String("a"))
        .replace(QLatin1String("oe"), QLatin1String("o"))
        .replace(QLatin1String("ue"), QLatin1String("u"));
    add(umlauts);
    for (const QString &spelling : QStringList(out)) {
        add(QString(spelling).replace(u'ß', QLatin1String("ss")));
        add(QString(spelling).replace(QLatin1String("ss"), QString(u'ß')));
    }
    return out;
}

QStringList searchWords(const QString &text, int maxWords)
{
    const QString folded = fold(umlautsWrittenOut(text));
    QStringList out;
    qsizetype i = 0;
    while (i < folded.size() && out.size() < maxWords) {
        while (i < folded.size() && !isWordChar(folded.at(i).unicode()))
            ++i;
        const qsizetype start = i;
        while (i < folded.size() && isWordChar(folded.at(i).unicode()))
            ++i;
        if (i > start) {
            const QString word = folded.mid(start, i - start);
            if (!out.contains(word))
                out.append(word);
        }
    }
    return out;
}

QList<Range> matchRanges(const QString &text, const QStringList &words)
{
    const Folded folded = foldWithPositions(text);
    QList<Range> out;
    for (const auto &[start, end] : foldedMatches(folded.text, words)) {
        const qsizetype from = folded.from.at(start);
        const qsizetype to = folded.to.at(end - 1);
        if (!out.isEmpty() && from <= out.last().start + out.last().length)
            out.last().length = std::max(out.last().length, to - out.last().start);
        else
            out.append(Range{from, to - from});
    }
    return out;
}

bool matchesAll(const QString &text, const QStringList &words)
{
    const QString folded = fold(text);
    return std::all_of(words.cbegin(), words.cend(),
                       [&](const QString &word) { return !foldedMatches(folded, {word}).isEmpty(); });
}

bool matchesAny(const QString &text, const QStringList &words)
{
    return !foldedMatches(fold(text), words).isEmpty();
}

QString highlighted(const QString &text, const QStringList &words, const QString &color)
{
    QString out;
    qsizetype at = 0;
    const QString open = QStringLiteral("<b><font color=\"%1\">").arg(escaped(color));
    for (const Range &range : matchRanges(text, words)) {
        out += escaped(QStringView(text).mid(at, range.start - at));
        out += open + escaped(QStringView(text).mid(range.start, range.length)) + QLatin1String("</font></b>");
        at = range.start + range.length;
    }
    out += escaped(QStringView(text).mid(at));
    return out;
}

QString excerpt(const QString &text, const QStringList &words, int length)
{
    const QString line = text.simplified();
    if (line.size() <= length)
        return line;
    const QList<Range> ranges = matchRanges(line, words);
    qsizetype start = 0;
    if (!ranges.isEmpty() && ranges.first().start > length / 3) {
        // Start at a word a little before the match, but not so late that the end shows less
        // than the room allows.
        start = std::min(ranges.first().start - length / 4, line.size() - length);
        const qsizetype blank = line.lastIndexOf(u' ', start);
        if (blank >= 0 && blank + 1 <= ranges.first().start)
            start = blank + 1;
    }
    const bool cutEnd = line.size() - start > length;
    QString out = line.mid(start, length);
    if (cutEnd) {
        const qsizetype blank = out.lastIndexOf(u' ');
        if (blank > length / 2)
            out.truncate(blank);
        out += QChar(0x2026);
    }
    if (start > 0)
        out.prepend(QChar(0x2026));
    return out;
}

} // namespace textfold
