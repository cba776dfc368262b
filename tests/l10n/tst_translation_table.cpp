// SPDX-License-Identifier: GPL-3.0-or-later
// Checks the translations file against the sources: every literal passed to tr(), trf(), qsTr()
// or QT_TR_NOOP() has a row, every row has all four languages, no key appears twice, and each
// translation keeps exactly its key's placeholders.

#include "l10n/l10n.h"
#include "support/test_support.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QtTest>

#include <optional>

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

QTEST_GUILESS_MAIN(TestTranslationTable)
#include "tst_translation_table.moc"
