// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/error_text.h"

#include "data/db/app_database.h"
#include "data/models/record.h"
#include "data/repositories/repository_error.h"
#include "l10n/l10n.h"
#include "services/backup_service.h"

#include <SQLiteCpp/Exception.h>
#include <sqlite3.h>

#include <QDebug>

#include <new>

// Turns an SQLite result code into a sentence for the user. Exact extended constraint codes are
// tried first, so that the kind of constraint can be named; every other code is then matched on
// its primary part.
QString sqliteErrorText(int resultCode)
{
    switch (resultCode) {
    case SQLITE_CONSTRAINT_UNIQUE:
    case SQLITE_CONSTRAINT_PRIMARYKEY:
        return tr("A record with the same name or identifier already exists.");
    case SQLITE_CONSTRAINT_FOREIGNKEY:
        return tr("A record refers to another record that does not exist.");
    case SQLITE_CONSTRAINT_NOTNULL:
        return tr("A required value is missing.");
    case SQLITE_CONSTRAINT_CHECK:
        return tr("A value is outside what the farm records allow.");
    }
    // Extended codes carry their primary code in the low 8 bits: SQLITE_IOERR_READ (266 = 10 +
    // 1×256) masks to 10, SQLITE_IOERR, and an unlisted constraint kind masks to
    // SQLITE_CONSTRAINT.
    switch (resultCode & 0xff) {
    case SQLITE_CONSTRAINT:
        return tr("The change does not fit the records already stored.");
    case SQLITE_FULL:
        return tr("There is not enough free space on the disk.");
    case SQLITE_IOERR:
        return tr("The disk could not be read or written.");
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_AUTH:
        return tr("The farm file cannot be changed: it is read-only.");
    case SQLITE_CANTOPEN:
        return tr("The farm file could not be opened.");
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
        return tr("The farm file is damaged or is not a Tillory file.");
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return tr("The farm file is in use by another program. Try again in a moment.");
    case SQLITE_NOMEM:
        return tr("There is not enough memory.");
    case SQLITE_TOOBIG:
        return tr("A value is too large to be stored.");
    case SQLITE_ERROR:
        // A table or column missing: a file this version of the program did not make.
        return tr("The farm file does not have the form this version of Tillory expects.");
    }
    // A code matched by neither switch is shown whole, extended bits included, so the log and the
    // user see the same number.
    return trf("The farm file reported an unexpected error (code {0}).", QString::number(resultCode));
}

// Picks the sentence for a caught exception; the first matching check wins. Only the program's own
// error types skip the log line below.
QString errorSentence(const std::exception &error)
{
    // Errors of this program whose message is already the sentence to show.
    if (dynamic_cast<const BackupError *>(&error) || dynamic_cast<const DatabaseOpenError *>(&error))
        return QString::fromUtf8(error.what());
    // Their message is the English key of the sentence.
    if (dynamic_cast<const RepositoryError *>(&error))
        return tr(QString::fromUtf8(error.what()));

    // Kept for whoever reads the program's output; the user reads the sentence.
    qInfo().noquote() << "Operation failed:" << error.what();
    // The extended code is preferred because only it tells a UNIQUE violation from a NOT NULL one;
    // when it is negative, the plain code is used instead.
    if (const auto *sqlite = dynamic_cast<const SQLite::Exception *>(&error))
        return sqliteErrorText(sqlite->getExtendedErrorCode() >= 0 ? sqlite->getExtendedErrorCode()
                                                                   : sqlite->getErrorCode());
    // Names the failing value as "table.column" from the error's own fields.
    if (const auto *format = dynamic_cast<const RecordFormatError *>(&error))
        return trf("A stored value of {0} is missing or cannot be read.",
                   QString::fromUtf8(format->table()) + QLatin1Char('.') + QString::fromUtf8(format->column()));
    if (dynamic_cast<const std::bad_alloc *>(&error))
        return tr("There is not enough memory.");
    // Any other exception reaches the user only as this sentence; its message is in the log line
    // above.
    return tr("Something unexpected went wrong.");
}
