// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// Comparing texts the way the search does: without regard to case or Latin accents ("creme"
// finds "Crème"), a typed word matching the start of a word of the text. The full-text index of
// the database splits and folds its words exactly so (its tokenizer is set up by
// tokenizerOptions()), so what it finds and what is highlighted agree, in every script.
namespace textfold {

/// The options of the index's tokenizer that this folding mirrors: words are runs of letters,
/// digits, marks and private-use characters; a Latin letter loses its accents, other scripts
/// keep theirs ("й", "ά", "ガ" stay as they are).
const char *tokenizerOptions();

/// The text as the index folds it: case folded, each Latin letter with accents turned into its
/// plain letter, combining accents typed apart dropped; every other character kept.
QString fold(const QString &text);

/// The words of a typed search, folded, in the order typed and without repeats: the runs of
/// letters, digits and marks; everything else separates words. German umlauts are written out
/// ("Müller" gives "mueller"), so that the word finds both spellings (see variants()). At most
/// `maxWords` are kept.
QStringList searchWords(const QString &text, int maxWords = 8);

/// The spellings a folded search word stands for: itself and, for German, "ue", "oe", "ae" as the
/// folded umlaut ("mueller" also finds "Müller", stored folded as "muller") and "ss" and "ß" for
/// each other ("strasse" finds "Straße" and back).
QStringList variants(const QString &word);

/// A stretch of a text, in positions of the text as given (not of its folded form).
struct Range
{
    qsizetype start = 0;
    qsizetype length = 0;

    friend bool operator==(const Range &, const Range &) = default;
};

/// Where a word of `text` begins with one of the folded `words`: each stretch covers the matching
/// start of that word, ordered and merged where they touch.
QList<Range> matchRanges(const QString &text, const QStringList &words);

/// Whether each of the folded `words` begins some word of `text`.
bool matchesAll(const QString &text, const QStringList &words);
/// Whether one of the folded `words` begins some word of `text`.
bool matchesAny(const QString &text, const QStringList &words);

/// `text` as styled text for a Qt Quick Text item: every character escaped, the stretches that
/// match `words` in bold and in `color` (a "#rrggbb" name).
QString highlighted(const QString &text, const QStringList &words, const QString &color);

/// At most about `length` characters of `text` on one line, starting a little before its first
/// match so the match shows; an ellipsis marks a cut at either end. Line breaks become blanks.
QString excerpt(const QString &text, const QStringList &words, int length = 90);

} // namespace textfold
