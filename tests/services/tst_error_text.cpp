// SPDX-License-Identifier: GPL-3.0-or-later
// The sentences a user reads for a failure: real constraint violations, a full database, a locked,
// read-only or damaged file, each raised by SQLite on a real database file, and the program's own
// errors. SQLite's messages never come through.

#include "support/test_support.h"

#include "data/models/record.h"
#include "data/repositories/repository_error.h"
#include "l10n/l10n.h"
#include "services/backup_service.h"
#include "services/error_text.h"

#include <QDir>
#include <QFile>
#include <QtTest>

#include <SQLiteCpp/Statement.h>

#include <functional>
#include <stdexcept>

namespace {

/// What the user reads when `action` fails; a null string when it does not.
QString sentenceOf(const std::function<void()> &action)
{
    // Only exceptions derived from std::exception are caught and turned into a sentence; any other
    // thrown type leaves this helper and fails the test.
    try {
        action();
    } catch (const std::exception &e) {
        return errorSentence(e);
    }
    // A null string when the action succeeds makes the QCOMPARE against the expected sentence
    // fail, so a failure that never happens cannot pass.
    return QString();
}

// Bundles a test database with one farm already added, so rows inserted by the tests can name an
// existing farm.
struct Farmyard
{
    TestDatabase t;
    // This initializer runs after t is constructed because t is declared first; swapping the two
    // fields would call addFarm on a database not yet built.
    Farm farm = t.addFarm();

    void exec(const std::string &sql) { t.sqlite().exec(sql); }
    std::string farmId() const { return farm.id.toStdString(); }

    /// Inserts expenses until the database may not grow any further.
    void fillTheDatabase()
    {
        // Capping max_page_count at the current page count means the next insert that needs a
        // fresh page fails with SQLite's full-database error. For example, a 30-page file gets a
        // limit of 30, and the first insert needing page 31 throws.
        const int pages = t.sqlite().execAndGet("PRAGMA page_count").getInt();
        exec("PRAGMA max_page_count = " + std::to_string(pages));
        SQLite::Statement insert(t.sqlite(), "INSERT INTO expenses (id, farm_id, date, category, amount, description) "
                                             "VALUES (?, ?, '2026-03-14T00:00:00.000', 'Feed', 1.0, ?)");
        // The exception from the capped file leaves the loop; the 100000 bound only ends it if
        // that cap never takes effect.
        for (int i = 0; i < 100000; ++i) {
            // A distinct id for each row keeps the primary key from failing first, so the full
            // database is the only failure left.
            insert.bind(1, "x" + std::to_string(i));
            insert.bind(2, farmId());
            // A 2000-character description uses up the remaining pages within few inserts.
            insert.bind(3, std::string(2000, 'n'));
            insert.exec();
            // reset lets the prepared statement run again with the next bindings.
            insert.reset();
        }
    }
};

} // namespace

class TestErrorText : public QObject
{
    Q_OBJECT

private slots:
    // Both init and cleanup return to English, so a language set by one row cannot leak into the
    // next row or test.
    void init() { L10n::setCurrentLanguage(QStringLiteral("en")); }
    void cleanup() { L10n::setCurrentLanguage(QStringLiteral("en")); }

    void failuresOfTheDatabase_data()
    {
        QTest::addColumn<QString>("failure");
        QTest::addColumn<QString>("sentence");
        QTest::newRow("UNIQUE") << "unique" << "A record with the same name or identifier already exists.";
        QTest::newRow("PRIMARY KEY") << "primary key" << "A record with the same name or identifier already exists.";
        QTest::newRow("FOREIGN KEY") << "foreign key" << "A record refers to another record that does not exist.";
        QTest::newRow("NOT NULL") << "not null" << "A required value is missing.";
        QTest::newRow("CHECK") << "check" << "A value is outside what the farm records allow.";
        QTest::newRow("full") << "full" << "There is not enough free space on the disk.";
        QTest::newRow("read-only") << "read-only" << "The farm file cannot be changed: it is read-only.";
        QTest::newRow("locked by another connection") << "busy" << "The farm file is in use by another program. Try again in a moment.";
        QTest::newRow("not a database") << "damaged" << "The farm file is damaged or is not a Tillory file.";
        QTest::newRow("a table missing") << "missing table" << "The farm file does not have the form this version of Tillory expects.";
    }
    // Each row builds the real SQLite failure named by its failure column; the setup runs outside
    // sentenceOf, so only the action's failure is turned into a sentence.
    void failuresOfTheDatabase()
    {
        QFETCH(QString, failure);
        QFETCH(QString, sentence);
        Farmyard y;
        const std::string farm = y.farmId();
        // Holds the second connection used by the read-only, busy and damaged rows; declared here
        // so it outlives the action that uses it.
        std::unique_ptr<SQLite::Database> other;
        std::function<void()> action;
        if (failure == "unique") {
            const std::string category = "INSERT INTO finance_categories (id, farm_id, kind, name, created_at) VALUES ";
            y.exec(category + "('c1', '" + farm + "', 'expense', 'Hay', '2026-03-14T00:00:00.000')");
            // The second insert has a new id, 'c2', but the same farm, kind and name as 'c1', so
            // the primary key is not what refuses it.
            action = [&y, category, farm] {
                y.exec(category + "('c2', '" + farm + "', 'expense', 'Hay', '2026-03-14T00:00:00.000')");
            };
        } else if (failure == "primary key") {
            const std::string expense = "INSERT INTO expenses (id, farm_id, date, category, amount) VALUES ('e1', '" + farm
                + "', '2026-03-14T00:00:00.000', 'Feed', 4.5)";
            y.exec(expense);
            // The statement with id 'e1' already ran once above, so running it again collides with
            // the existing row.
            action = [&y, expense] { y.exec(expense); };
        } else if (failure == "foreign key") {
            action = [&] {
                // 'no-such-crop' names no crop, so the reference to a crop cannot be satisfied.
                y.exec("INSERT INTO plantings (id, farm_id, crop_id, planted_date) VALUES ('p1', '" + farm
                       + "', 'no-such-crop', '2026-03-14T00:00:00.000')");
            };
        } else if (failure == "not null") {
            action = [&] {
                y.exec("INSERT INTO expenses (id, farm_id, date, category, amount) VALUES ('e1', '" + farm
                       + "', '2026-03-14T00:00:00.000', 'Feed', NULL)");
            };
        } else if (failure == "check") {
            // A temporary table gives a CHECK constraint of its own to break: -1 is not greater
            // than 0.
            y.exec("CREATE TEMP TABLE weights (kg REAL CHECK (kg > 0))");
            action = [&] { y.exec("INSERT INTO weights VALUES (-1)"); };
        } else if (failure == "full") {
            action = [&] { y.fillTheDatabase(); };
        } else if (failure == "read-only") {
            // A second connection opened read-only on the same file, so its DELETE is refused as a
            // write.
            other = std::make_unique<SQLite::Database>(y.t.db.databasePath().toStdString(), SQLite::OPEN_READONLY);
            action = [&] { other->exec("DELETE FROM expenses"); };
        } else if (failure == "busy") {
            other = std::make_unique<SQLite::Database>(y.t.db.databasePath().toStdString(), SQLite::OPEN_READWRITE);
            // BEGIN IMMEDIATE takes the write lock on the other connection and keeps it, so the
            // test's own DELETE finds the file locked.
            other->exec("BEGIN IMMEDIATE");
            // Refused at once rather than after waiting for the other connection.
            y.t.sqlite().setBusyTimeout(0);
            action = [&] { y.exec("DELETE FROM expenses"); };
        } else if (failure == "missing table") {
            // Without sales, the later DELETE fails because the table no longer exists.
            y.exec("DROP TABLE sales");
            action = [&] { y.exec("DELETE FROM sales"); };
        } else if (failure == "damaged") {
            const QString path = QDir(y.t.documentsFolder()).filePath(QStringLiteral("notes.db"));
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // 4096 bytes of 'x' carry no SQLite file header, so reading the schema reports that
            // the file is not a database.
            file.write(QByteArray(4096, 'x'));
            file.close();
            // Both the open and the query sit inside the action because either one may be where
            // SQLite notices the damage.
            action = [&other, path] {
                other = std::make_unique<SQLite::Database>(path.toStdString(), SQLite::OPEN_READWRITE);
                other->execAndGet("SELECT count(*) FROM sqlite_master");
            };
        }
        // An exact match with the program's sentence shows that SQLite's own message text does not
        // reach the user.
        QCOMPARE(sentenceOf(action), sentence);
    }

    // The same failure in the interface language; the program's own errors keep their sentence.
    void sentencesInTheUsersLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("error");
        QTest::addColumn<QString>("sentence");
        QTest::newRow("SQLite's NOT NULL in German") << "de" << "not null" << "Ein erforderlicher Wert fehlt.";
        QTest::newRow("a refused category in Spanish")
            << "es" << "repository" << "El nombre de la categoría no puede estar vacío.";
        QTest::newRow("a backup refusal as it is") << "fr" << "backup" << "Déjà traduit.";
        QTest::newRow("an unreadable stored value")
            << "en" << "record" << "A stored value of expenses.amount is missing or cannot be read.";
        // A std::logic_error with an internal library message stands for any exception the program
        // does not recognize; its text is replaced by a general sentence.
        QTest::newRow("anything else") << "it" << "other" << "Si è verificato un problema imprevisto.";
    }
    void sentencesInTheUsersLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, error);
        QFETCH(QString, sentence);
        Farmyard y;
        L10n::setCurrentLanguage(language);
        const QString shown = sentenceOf([&] {
            // The income row leaves date NULL, so SQLite raises a NOT NULL failure that must come
            // out in the row's language.
            if (error == "not null")
                y.exec("INSERT INTO income (id, farm_id, date, category, amount) VALUES ('i1', '" + y.farmId()
                       + "', NULL, 'Eggs', 3.0)");
            else if (error == "repository")
                throw RepositoryError("A category name cannot be blank.");
            else if (error == "backup")
                throw BackupError("Déjà traduit.");
            else if (error == "record")
                throw RecordFormatError("expenses", "amount");
            else
                throw std::logic_error("vector::_M_range_check");
        });
        // The language was set before the action ran, so the sentence is built in that language at
        // the moment the error is caught.
        QCOMPARE(shown, sentence);
    }
};

TILLORY_TEST_GUILESS_MAIN(TestErrorText)
#include "tst_error_text.moc"
