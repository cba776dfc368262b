// SPDX-License-Identifier: GPL-3.0-or-later
// Checks the translations file against the sources: every literal passed to tr(), trf(), qsTr()
// or QT_TR_NOOP() has a row, every row has all four languages, no key appears twice, each
// translation keeps exactly its key's placeholders, and every cell follows the typography of its
// language (spaces before : ; ? !, quotation marks, dashes, Spanish ¿ ¡, case after a slash,
// numbers written with the language's own separators).

#include "l10n/l10n.h"
#include "support/test_support.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QtTest>

#include <algorithm>
#include <optional>
#include <utility>

namespace {

struct Literal
{
    QString text;
    int line = 0;
};

bool isIdentifierChar(QChar c)
{
    return c.isLetterOrNumber() || c == u'_';
}

void skipSpaces(QStringView source, qsizetype &pos)
{
    while (pos < source.size() && source[pos].isSpace())
        ++pos;
}

int hexDigit(QChar c)
{
    if (c >= u'0' && c <= u'9')
        return c.unicode() - u'0';
    if (c >= u'a' && c <= u'f')
        return c.unicode() - u'a' + 10;
    if (c >= u'A' && c <= u'F')
        return c.unicode() - u'A' + 10;
    return -1;
}

// Appends the character of an escape sequence starting after the backslash at `pos`; moves
// `pos` past it.
void decodeEscape(QStringView source, qsizetype &pos, QString &out)
{
    const QChar c = source[pos++];
    auto hex = [&](qsizetype maxDigits) {
        char32_t value = 0;
        for (qsizetype digits = 0; digits < maxDigits && pos < source.size(); ++digits, ++pos) {
            const int digit = hexDigit(source[pos]);
            if (digit < 0)
                break;
            value = value * 16 + static_cast<char32_t>(digit);
        }
        return value;
    };
    switch (c.unicode()) {
    case 'n': out += u'\n'; break;
    case 't': out += u'\t'; break;
    case 'r': out += u'\r'; break;
    case '0': out += QChar(0); break;
    case 'x': out += QChar(static_cast<char16_t>(hex(2))); break;
    case 'u': out += QChar(static_cast<char16_t>(hex(4))); break;
    case 'U': {
        const char32_t code = hex(8);
        out += QString::fromUcs4(&code, 1);
        break;
    }
    default: out += c; break; // \" \' \\ \? and anything else stand for themselves
    }
}

// Reads one string literal at `pos` (C++ with an optional u8/u/U/L prefix and raw strings;
// in QML and JavaScript also single quotes). Gives nothing when there is no literal there.
std::optional<QString> readLiteral(QStringView source, qsizetype &pos, bool script)
{
    qsizetype at = pos;
    bool raw = false;
    if (!script) {
        for (QStringView prefix : {u"u8", u"u", u"U", u"L"}) {
            if (source.mid(at).startsWith(prefix)) {
                at += prefix.size();
                break;
            }
        }
        if (at < source.size() && source[at] == u'R') {
            raw = true;
            ++at;
        }
    }
    if (at >= source.size())
        return std::nullopt;
    const QChar quote = source[at];
    if (quote != u'"' && !(script && quote == u'\''))
        return std::nullopt;
    ++at;

    QString text;
    if (raw) {
        const qsizetype open = source.indexOf(u'(', at);
        if (open < 0)
            return std::nullopt;
        const QString close = u')' + source.mid(at, open - at).toString() + u'"';
        const qsizetype end = source.indexOf(close, open + 1);
        if (end < 0)
            return std::nullopt;
        text = source.mid(open + 1, end - open - 1).toString();
        pos = end + close.size();
    } else {
        while (at < source.size() && source[at] != quote) {
            if (source[at] == u'\n')
                return std::nullopt;
            if (source[at] == u'\\' && at + 1 < source.size()) {
                ++at;
                decodeEscape(source, at, text);
            } else {
                text += source[at++];
            }
        }
        if (at >= source.size())
            return std::nullopt;
        pos = at + 1;
    }
    // A user-defined literal suffix such as _s or _L1.
    if (!script && pos < source.size() && source[pos] == u'_') {
        while (pos < source.size() && isIdentifierChar(source[pos]))
            ++pos;
    }
    return text;
}

int lineAt(QStringView source, qsizetype pos)
{
    return static_cast<int>(source.left(pos).count(u'\n')) + 1;
}

// The first argument of every translation call whose first argument is a string literal
// (adjacent C++ literals joined); calls with any other first argument are skipped.
QList<Literal> translatableLiterals(const QString &source, bool script)
{
    static const QRegularExpression call(QStringLiteral(R"((?<!\w)(?:tr|trf|qsTr|QT_TR_NOOP)\s*\()"));
    QList<Literal> found;
    auto matches = call.globalMatch(source);
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        qsizetype pos = match.capturedEnd();
        skipSpaces(source, pos);
        std::optional<QString> text = readLiteral(source, pos, script);
        if (!text)
            continue;
        for (;;) {
            qsizetype next = pos;
            skipSpaces(source, next);
            if (script)
                break;
            const std::optional<QString> more = readLiteral(source, next, false);
            if (!more)
                break;
            *text += *more;
            pos = next;
        }
        skipSpaces(source, pos);
        if (pos < source.size() && (source[pos] == u',' || source[pos] == u')'))
            found.append({*text, lineAt(source, match.capturedStart())});
    }
    return found;
}

QSet<QString> placeholders(const QString &text)
{
    static const QRegularExpression placeholder(QStringLiteral(R"(\{\d+\})"));
    QSet<QString> set;
    auto matches = placeholder.globalMatch(text);
    while (matches.hasNext())
        set.insert(matches.next().captured());
    return set;
}

// Typography of the four translated languages, as the translators' glossary sets it. Each check
// returns one line per offending spot, starting with the rule's name, so that a failure shows
// where a cell goes wrong.

constexpr QChar noBreakSpace(0x00a0);
constexpr QChar narrowNoBreakSpace(0x202f);
constexpr QChar emDash(0x2014);

bool isNoBreakSpace(QChar c)
{
    return c == noBreakSpace || c == narrowNoBreakSpace;
}

// A few characters either side of `pos`, with the no-break spaces made visible.
QString around(const QString &cell, qsizetype pos)
{
    const qsizetype from = std::max<qsizetype>(0, pos - 12);
    QString excerpt = cell.mid(from, pos - from + 12);
    excerpt.replace(noBreakSpace, QStringLiteral("⟨nbsp⟩")).replace(narrowNoBreakSpace, QStringLiteral("⟨nnbsp⟩"));
    return u'"' + excerpt + u'"';
}

// French puts a no-break space (narrow or not) before : ; ? !, never an ordinary one, which lets
// the sign start a line; the other languages put nothing there. A colon between digits is a time
// or a ratio and needs no space in any language.
QStringList highPunctuationOffences(const QString &cell, bool french)
{
    QStringList offences;
    for (qsizetype i = 0; i < cell.size(); ++i) {
        const QChar c = cell[i];
        if (c != u':' && c != u';' && c != u'?' && c != u'!')
            continue;
        const QChar before = i > 0 ? cell[i - 1] : QChar();
        if (c == u':' && before.isDigit() && i + 1 < cell.size() && cell[i + 1].isDigit())
            continue;
        if (french && !isNoBreakSpace(before))
            offences << QStringLiteral("no no-break space before %1 at %2").arg(c).arg(around(cell, i));
        else if (!french && before.isSpace())
            offences << QStringLiteral("space before %1 at %2").arg(c).arg(around(cell, i));
    }
    return offences;
}

// Quotation marks: only the language's own pair, each opened mark closed before the next one
// opens. French sets no-break spaces inside « », the others nothing.
QStringList quotationOffences(const QString &cell, QChar open, QChar close, bool spacedInside)
{
    static const QString anyMark = QStringLiteral("\"«»„“”");
    QStringList offences;
    qsizetype openedAt = -1;
    for (qsizetype i = 0; i < cell.size(); ++i) {
        const QChar c = cell[i];
        if (!anyMark.contains(c))
            continue;
        if (c == open) {
            if (openedAt >= 0)
                offences << QStringLiteral("%1 opened again before closing at %2").arg(open).arg(around(cell, i));
            openedAt = i;
            const QChar inside = i + 1 < cell.size() ? cell[i + 1] : QChar();
            if (spacedInside != isNoBreakSpace(inside) || (!spacedInside && inside.isSpace()))
                offences << QStringLiteral("wrong space after %1 at %2").arg(open).arg(around(cell, i));
        } else if (c == close) {
            if (openedAt < 0)
                offences << QStringLiteral("%1 without %2 at %3").arg(close, open, around(cell, i));
            openedAt = -1;
            const QChar inside = i > 0 ? cell[i - 1] : QChar();
            if (spacedInside != isNoBreakSpace(inside) || (!spacedInside && inside.isSpace()))
                offences << QStringLiteral("wrong space before %1 at %2").arg(close).arg(around(cell, i));
        } else {
            offences << QStringLiteral("quotation mark %1 instead of %2…%3 at %4").arg(c).arg(open, close, around(cell, i));
        }
    }
    if (openedAt >= 0)
        offences << QStringLiteral("%1 never closed at %2").arg(open).arg(around(cell, openedAt));
    return offences;
}

// Spanish opens every question with ¿ and every exclamation with ¡ and closes each one it opens.
QStringList invertedMarkOffences(const QString &cell)
{
    QStringList offences;
    for (const auto &[open, close] : {std::pair{QChar(u'¿'), QChar(u'?')}, std::pair{QChar(u'¡'), QChar(u'!')}}) {
        int depth = 0;
        for (qsizetype i = 0; i < cell.size(); ++i) {
            if (cell[i] == open) {
                ++depth;
            } else if (cell[i] == close) {
                if (depth == 0)
                    offences << QStringLiteral("%1 without %2 at %3").arg(close, open, around(cell, i));
                else
                    --depth;
            }
        }
        if (depth > 0)
            offences << QStringLiteral("%1 never closed with %2 in %3").arg(open, close, around(cell, cell.size()));
    }
    return offences;
}

// A dash inside a sentence: Spanish writes the em dash without spaces (or rephrases), Italian,
// French and German an en dash with spaces. A hyphen between spaces is a dash typed wrongly.
QStringList dashOffences(const QString &cell, bool spanish)
{
    QStringList offences;
    for (qsizetype i = 1; i + 1 < cell.size(); ++i) {
        const bool spaced = cell[i - 1].isSpace() && cell[i + 1].isSpace();
        if (cell[i] == u'-' && spaced)
            offences << QStringLiteral("hyphen used as a dash at %1").arg(around(cell, i));
        else if (cell[i] == emDash && (spaced || !spanish))
            offences << QStringLiteral("%1 at %2")
                            .arg(spanish ? QStringLiteral("em dash between spaces") : QStringLiteral("em dash"))
                            .arg(around(cell, i));
    }
    return offences;
}

// Spanish, Italian and French go on in lower case after the slash of a name such as
// "Agua/riego"; German capitalises its nouns there as everywhere.
QStringList slashCaseOffences(const QString &cell)
{
    QStringList offences;
    for (qsizetype i = 1; i + 1 < cell.size(); ++i) {
        if (cell[i] == u'/' && cell[i - 1].isLetter() && cell[i + 1].isUpper())
            offences << QStringLiteral("capital after the slash at %1").arg(around(cell, i));
    }
    return offences;
}

// Numbers typed into a translation take the language's own separators: a comma before the
// decimals and no English grouping ("10,000" reads as ten in all four languages). Spanish,
// Italian and German group thousands with a point ("10.000"), French with a no-break space
// ("10 000"), so a point between digits is a decimal point unless it groups thousands there.
QStringList numberOffences(const QString &cell, bool french)
{
    static const QRegularExpression englishGrouping(QStringLiteral(R"(\d,\d{3}(?!\d))"));
    static const QRegularExpression dottedNumber(QStringLiteral(R"(\d+(?:\.\d+)+)"));
    static const QRegularExpression pointGrouping(QStringLiteral(R"(^\d{1,3}(?:\.\d{3})+$)"));
    QStringList offences;
    for (auto matches = englishGrouping.globalMatch(cell); matches.hasNext();)
        offences << QStringLiteral("English digit grouping at %1").arg(around(cell, matches.next().capturedStart() + 1));
    for (auto matches = dottedNumber.globalMatch(cell); matches.hasNext();) {
        const QRegularExpressionMatch match = matches.next();
        if (french || !pointGrouping.match(match.captured()).hasMatch())
            offences << QStringLiteral("decimal point at %1").arg(around(cell, match.capturedStart()));
    }
    return offences;
}

// Every typography offence of one cell in one language ("es", "it", "fr" or "de").
QStringList typographyOffences(const QString &language, const QString &cell)
{
    const bool french = language == u"fr";
    const bool spanish = language == u"es";
    const bool german = language == u"de";
    QStringList offences = highPunctuationOffences(cell, french);
    offences << quotationOffences(cell, german ? QChar(u'„') : QChar(u'«'), german ? QChar(u'“') : QChar(u'»'), french);
    offences << dashOffences(cell, spanish);
    if (spanish)
        offences << invertedMarkOffences(cell);
    if (!german)
        offences << slashCaseOffences(cell);
    offences << numberOffences(cell, french);
    return offences;
}

QList<L10n::Row> shippedRows()
{
    QFile file(sourcePath(QStringLiteral("src/l10n/translations.tsv")));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("Cannot read %s", qPrintable(file.fileName()));
    return L10n::parseTable(QString::fromUtf8(file.readAll()));
}

// QTest cuts long failure messages, so every offender gets its own line of output and the
// failure message only sums them up.
QString report(const QString &title, const QStringList &offenders)
{
    for (const QString &offender : offenders)
        qWarning().noquote() << title + QStringLiteral(": ") + offender;
    return QStringLiteral("%1: %2 (listed above)").arg(title).arg(offenders.size());
}

} // namespace

class TestTranslationTable : public QObject
{
    Q_OBJECT

private slots:
    void findsLiterals_data();
    void findsLiterals();
    void everyLiteralHasARow();
    void everyRowHasAllLanguages();
    void noKeyTwice();
    void placeholdersMatchTheKey();
    void typographyRules_data();
    void typographyRules();
    void cellsFollowTheTypography_data();
    void cellsFollowTheTypography();
};

void TestTranslationTable::findsLiterals_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<bool>("script");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("calls") << R"(tr("A"); trf("B {0}", n); qsTr("C"); QT_TR_NOOP("D"); QObject::tr("E");)" << false
                           << QStringList{"A", "B {0}", "C", "D", "E"};
    QTest::newRow("spaces and line breaks") << "label = tr (\n    \"Spread\"\n);" << false << QStringList{"Spread"};
    QTest::newRow("escapes") << R"(tr("Say \"hi\" \\ \t \u00e9"))" << false << QStringList{"Say \"hi\" \\ \t é"};
    QTest::newRow("adjacent literals") << "tr(\"One \"\n   \"two\")" << false << QStringList{"One two"};
    QTest::newRow("prefix, raw and suffix") << R"(tr(u"P"_s); tr(R"x(Q"r)x");)" << false << QStringList{"P", "Q\"r"};
    QTest::newRow("not a literal") << R"(tr(name); tr("a" + b); tr(QString()); attr("x"); strtr("y");)"
                                   << false << QStringList{};
    QTest::newRow("qml quotes") << R"(text: qsTr('It\'s') + qsTr("Two").arg(x))" << true << QStringList{"It's", "Two"};
}

void TestTranslationTable::findsLiterals()
{
    QFETCH(QString, source);
    QFETCH(bool, script);
    QFETCH(QStringList, expected);

    QStringList texts;
    for (const Literal &literal : translatableLiterals(source, script))
        texts << literal.text;
    QCOMPARE(texts, expected);
}

void TestTranslationTable::everyLiteralHasARow()
{
    QSet<QString> keys;
    for (const L10n::Row &row : shippedRows())
        keys.insert(row.key);

    const QString root = sourcePath(QStringLiteral("src"));
    QDirIterator files(root, {"*.cpp", "*.h", "*.qml", "*.js"}, QDir::Files, QDirIterator::Subdirectories);
    QStringList missing;
    int literals = 0;
    while (files.hasNext()) {
        QFile file(files.next());
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
        const bool script = file.fileName().endsWith(u".qml") || file.fileName().endsWith(u".js");
        const QString relative = file.fileName().mid(root.size() + 1);
        for (const Literal &literal : translatableLiterals(QString::fromUtf8(file.readAll()), script)) {
            ++literals;
            if (!keys.contains(literal.text))
                missing << QStringLiteral("%1:%2: \"%3\"").arg(relative).arg(literal.line).arg(literal.text);
        }
    }
    // The code labels alone are marked for translation; finding none means the scan is broken.
    QVERIFY(literals > 0);
    QVERIFY2(missing.isEmpty(), qPrintable(report(QStringLiteral("Texts without a row"), missing)));
}

void TestTranslationTable::everyRowHasAllLanguages()
{
    QStringList incomplete;
    for (const L10n::Row &row : shippedRows()) {
        bool complete = row.cells.size() == 4;
        for (const QString &cell : row.cells)
            complete = complete && !cell.isEmpty();
        if (!complete)
            incomplete << QStringLiteral("line %1: \"%2\" has %3 cell(s)%4")
                              .arg(row.line)
                              .arg(row.key)
                              .arg(row.cells.size())
                              .arg(row.cells.contains(QString()) ? QStringLiteral(", some empty") : QString());
    }
    QVERIFY2(incomplete.isEmpty(),
             qPrintable(report(QStringLiteral("Rows without exactly four non-empty translations"), incomplete)));
}

void TestTranslationTable::noKeyTwice()
{
    QHash<QString, int> firstLine;
    QStringList duplicates;
    for (const L10n::Row &row : shippedRows()) {
        const auto earlier = firstLine.constFind(row.key);
        if (earlier != firstLine.cend())
            duplicates << QStringLiteral("line %1: \"%2\" (first on line %3)").arg(row.line).arg(row.key).arg(*earlier);
        else
            firstLine.insert(row.key, row.line);
    }
    QVERIFY2(duplicates.isEmpty(), qPrintable(report(QStringLiteral("Duplicated keys"), duplicates)));
}

void TestTranslationTable::placeholdersMatchTheKey()
{
    const QStringList languages = L10n::supportedLanguages().mid(1);
    QStringList mismatched;
    for (const L10n::Row &row : shippedRows()) {
        const QSet<QString> expected = placeholders(row.key);
        for (qsizetype i = 0; i < row.cells.size() && i < languages.size(); ++i) {
            if (placeholders(row.cells[i]) != expected)
                mismatched << QStringLiteral("line %1 (%2): \"%3\" -> \"%4\"")
                                  .arg(row.line)
                                  .arg(languages[i], row.key, row.cells[i]);
        }
    }
    QVERIFY2(mismatched.isEmpty(), qPrintable(report(QStringLiteral("Placeholders differ from the key"), mismatched)));
}

void TestTranslationTable::typographyRules_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("cell");
    QTest::addColumn<bool>("follows");

    const QString nb(noBreakSpace);
    const QString nn(narrowNoBreakSpace);
    // French spaces before : ; ? !
    QTest::newRow("fr ordinary space before :") << "fr" << "Propriété totale : {0}" << false;
    QTest::newRow("fr nothing before ?") << "fr" << "Retirer la zone?" << false;
    QTest::newRow("fr ordinary space before ;") << "fr" << "Foin ; céréales" << false;
    QTest::newRow("fr no-break spaces") << "fr" << "Total" + nb + ": {0}" + nn + "; prêt" + nn + "?" + nn + "!" << true;
    QTest::newRow("fr time") << "fr" << "Rendez-vous à 10:30" << true;
    QTest::newRow("de space before ?") << "de" << "Fläche entfernen ?" << false;
    QTest::newRow("it no-break space before :") << "it" << "Totale" + nb + ": {0}" << false;
    QTest::newRow("de nothing before : and ?") << "de" << "Gesamtfläche: {0}. Entfernen?" << true;
    // Quotation marks
    QTest::newRow("straight quotes") << "it" << "Rimuovere \"{0}\"?" << false;
    QTest::newRow("it guillemets") << "it" << "Rimuovere «{0}»?" << true;
    QTest::newRow("it guillemets with spaces") << "it" << "Rimuovere « {0} »?" << false;
    QTest::newRow("es guillemet never closed") << "es" << "¿Quitar «{0} del plan?" << false;
    QTest::newRow("es closing guillemet alone") << "es" << "¿Quitar {0}» del plan?" << false;
    QTest::newRow("fr guillemets without spaces") << "fr" << "appelé «cochon des vergers»" << false;
    QTest::newRow("fr guillemets with ordinary spaces") << "fr" << "appelé « cochon des vergers »" << false;
    QTest::newRow("fr guillemets with no-break spaces") << "fr" << "appelé «" + nb + "cochon des vergers" + nn + "»" << true;
    QTest::newRow("de low-high quotes") << "de" << "im Tab „Tiere“" << true;
    QTest::newRow("de English closing quote") << "de" << "im Tab „Tiere”" << false;
    QTest::newRow("de guillemets") << "de" << "im Tab «Tiere»" << false;
    QTest::newRow("es German quotes") << "es" << "la pestaña „Animales“" << false;
    // Spanish ¿ ¡
    QTest::newRow("es ¿ never closed") << "es" << "Aproximadamente, ¿qué parte de tus {0} acres es:" << false;
    QTest::newRow("es ? without ¿") << "es" << "¿Listo? Quitar la zona?" << false;
    QTest::newRow("es ! without ¡") << "es" << "Guardado!" << false;
    QTest::newRow("es paired marks") << "es" << "¡Hecho! Aproximadamente, ¿qué parte es pasto?" << true;
    QTest::newRow("it needs no ¿") << "it" << "Rimuovere l'area?" << true;
    // Dashes
    QTest::newRow("es spaced em dash") << "es" << "Fija nitrógeno — buena antes" << false;
    QTest::newRow("es em dash around an aside") << "es" << "Las cabras —muy hábiles— escapan" << true;
    QTest::newRow("it em dash") << "it" << "Fissa l'azoto — ottimi" << false;
    QTest::newRow("fr en dash") << "fr" << "Fixe l'azote – idéal" << true;
    QTest::newRow("de hyphen as a dash") << "de" << "Kein Problem - ein Test" << false;
    QTest::newRow("de range and compound") << "de" << "2–3 Jahre, Knet- oder Glastest, pH 6,0-6,8" << true;
    // Case after a slash
    QTest::newRow("es capital after the slash") << "es" << "Agua/Riego" << false;
    QTest::newRow("es lower case after the slash") << "es" << "Agua/riego, 4 km/h" << true;
    QTest::newRow("fr spaced slash keeps a proper noun") << "fr" << "Province / État / région" << true;
    QTest::newRow("de noun after the slash") << "de" << "Wasser/Bewässerung" << true;
    // Numbers
    QTest::newRow("es English grouping") << "es" << "Peso (kg): escribe un número de 0 a 10,000." << false;
    QTest::newRow("de English grouping of millions") << "de" << "von 0 bis 1,000,000,000 ein" << false;
    QTest::newRow("it decimal point") << "it" << "con circa 0.25-0,5 acri" << false;
    QTest::newRow("de decimal point beside a grouping") << "de" << "1.000.000 oder 2.5 Acres" << false;
    QTest::newRow("es point grouping and decimal comma") << "es" << "de 0 a 10.000.000, unos 0,25-0,5 acres" << true;
    QTest::newRow("fr point grouping") << "fr" << "de 0 à 10.000" << false;
    QTest::newRow("fr space grouping and decimal comma") << "fr" << "de 0 à 10" + nn + "000, 1,5 à 2 acres" << true;
    QTest::newRow("de decimal comma with three decimals") << "de" << "1,2505 kg" << true;
}

void TestTranslationTable::typographyRules()
{
    QFETCH(QString, language);
    QFETCH(QString, cell);
    QFETCH(bool, follows);

    const QStringList offences = typographyOffences(language, cell);
    QVERIFY2(offences.isEmpty() == follows,
             qPrintable(offences.isEmpty() ? QStringLiteral("no offence found") : offences.join(u"; ")));
}

void TestTranslationTable::cellsFollowTheTypography_data()
{
    QTest::addColumn<int>("column");
    const QStringList languages = L10n::supportedLanguages().mid(1);
    for (int column = 0; column < languages.size(); ++column)
        QTest::newRow(qPrintable(languages[column])) << column;
}

void TestTranslationTable::cellsFollowTheTypography()
{
    QFETCH(int, column);
    const QString language = L10n::supportedLanguages().mid(1).at(column);
    // Two French cells are fixed texts, kept exactly as given (tst_l10n compares the second one),
    // with an ordinary space before their colon.
    static const QSet<QString> fixedFrench{QStringLiteral("Allocated: {0} ac of {1} ac"),
                                           QStringLiteral("Meat characteristics:")};
    // Fixed texts that keep an English number form, each kept exactly as given. None of the fixed
    // translations holds a grouped or decimal number today; a fixed row that does goes here.
    static const QSet<QString> fixedNumbers{};

    QStringList offenders;
    for (const L10n::Row &row : shippedRows()) {
        if (column >= row.cells.size())
            continue;
        QStringList offences = typographyOffences(language, row.cells[column]);
        if (language == u"fr" && fixedFrench.contains(row.key))
            offences.removeIf([](const QString &offence) { return offence.startsWith(u"no no-break space before :"); });
        if (fixedNumbers.contains(row.key))
            offences.removeIf([](const QString &offence) {
                return offence.startsWith(u"English digit grouping") || offence.startsWith(u"decimal point");
            });
        for (const QString &offence : std::as_const(offences))
            offenders << QStringLiteral("line %1 \"%2\": %3").arg(row.line).arg(row.key.left(40), offence);
    }
    QVERIFY2(offenders.isEmpty(),
             qPrintable(report(QStringLiteral("Cells against the %1 typography").arg(language), offenders)));
}

TILLORY_TEST_GUILESS_MAIN(TestTranslationTable)
#include "tst_translation_table.moc"
