// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// Comparing texts the way the search does: without regard to case or accents ("creme" finds
// "Crème"), a typed word matching the start of a word of the text. The full-text index of the
// database folds its words the same way, so what it finds and what is highlighted agree.
namespace textfold {

/// The text in lower case without diacritics: each character is decomposed and its combining
/// marks are dropped.
QString fold(const QString &text);

/// The words of a typed search, folded, in the order typed and without repeats: the runs of
/// letters and digits; everything else separates words. At most `maxWords` are kept.
QStringList searchWords(const QString &text, int maxWords = 8);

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
