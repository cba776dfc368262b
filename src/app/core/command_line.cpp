// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/core/command_line.h"

#include "app/core/locale_controller.h"
#include "data/db/app_database.h"
#include "l10n/l10n.h"
#include "services/backup_service.h"
#include "services/error_text.h"
#include "utils/app_version.h"
#include "utils/local_date_time.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTextStream>

#include <cstring>
#include <exception>

namespace {

// The options that need no window. wantsNoWindow matches each one only exactly or followed by "=",
// so "-v" and "--backup=x.zip" count but "-vv" and "--backups" do not.
const char *const noWindowOptions[] = {"-h", "--help", "-v", "--version", "--backup"};

/// Whether writing to `path` would put the backup over the database or one of the files SQLite
/// and the restore keep beside it.
bool isInDataFolder(const QString &path, const QString &dataFolder)
{
    if (dataFolder.isEmpty())
        return false;
    // Compares the canonical form of the target's parent folder with the data folder, so symbolic
    // links and ".." cannot hide a match. Only files directly in the data folder count.
    // canonicalFilePath is empty for a folder that does not exist, and then the target is not
    // treated as inside.
    const QString folder = QFileInfo(QFileInfo(path).absolutePath()).canonicalFilePath();
    const QString data = QFileInfo(dataFolder).canonicalFilePath();
    return !folder.isEmpty() && folder == data;
}

int writeBackup(const QString &target, QTextStream &out, QTextStream &err)
{
    // A relative target resolves against the current working directory: "farm.zip" run from
    // /home/a becomes /home/a/farm.zip, which is also the path reported on success.
    const QString path = QFileInfo(target).absoluteFilePath();
    const QString dataFolder = CommandLine::dataFolder();
    const QString dbPath = QDir(dataFolder).filePath(QString::fromLatin1(AppDatabase::fileName));
    // A backup needs a farm to read; opening would create an empty database instead.
    if (dataFolder.isEmpty() || !QFileInfo::exists(dbPath)) {
        err << trf("No farm is stored in {0}.", QDir::toNativeSeparators(dataFolder.isEmpty() ? dbPath : dataFolder))
            << Qt::endl;
        return 1;
    }
    if (isInDataFolder(path, dataFolder)) {
        err << trf("Backup failed: {0}", ::tr("Choose a file outside the folder of the farm's database."))
            << Qt::endl;
        return 1;
    }
    // Opening the database, building the backup and writing it report failure by exception. Any
    // failure ends with the message on err and exit code 1; success gives 0.
    try {
        AppDatabase database(QFileInfo(dataFolder).absolutePath());
        const BackupFile file = BackupService(database, appVersionName()).buildBackup(LocalDateTime::now());
        writeFileAtomically(path, file.bytes);
    } catch (const std::exception &e) {
        err << trf("Backup failed: {0}", errorSentence(e)) << Qt::endl;
        return 1;
    }
    out << trf("Backup saved to {0}.", QDir::toNativeSeparators(path)) << Qt::endl;
    return 0;
}

} // namespace

void CommandLine::nameApplication()
{
    if (QCoreApplication::organizationName().isEmpty())
        QCoreApplication::setOrganizationName(QStringLiteral("Tillory"));
    // Qt names an unnamed application after its executable, so the lowercase "tillory" is replaced
    // as well as an empty name. Any other name or organisation set earlier stays; the version is
    // always overwritten.
    if (QCoreApplication::applicationName().isEmpty() || QCoreApplication::applicationName() == QLatin1String("tillory"))
        QCoreApplication::setApplicationName(QStringLiteral("Tillory"));
    QCoreApplication::setApplicationVersion(appVersionName());
}

QString CommandLine::dataFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // With no Documents location there is no data folder, and writeBackup treats the empty result
    // as no stored farm.
    if (documents.isEmpty())
        return {};
    return QDir(documents).filePath(QString::fromLatin1(AppDatabase::folderName));
}

bool CommandLine::wantsNoWindow(int argc, char **argv)
{
    // Starts at 1 to skip the program's name. One matching argument anywhere is enough.
    for (int i = 1; i < argc; ++i) {
        for (const char *option : noWindowOptions) {
            const std::size_t length = std::strlen(option);
            // "--backup=FILE" too.
            if (std::strncmp(argv[i], option, length) == 0 && (argv[i][length] == '\0' || argv[i][length] == '='))
                return true;
        }
    }
    return false;
}

std::optional<int> CommandLine::run(const QStringList &arguments, QTextStream &out, QTextStream &err)
{
    // The messages follow the language the user chose in the program.
    const auto locale = LocaleController::load();

    QCommandLineParser parser;
    parser.setApplicationDescription(::tr("Tillory keeps the records of a small farm or homestead."));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, ::tr("Show this help and quit."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     ::tr("Show the version and quit."));
    const QCommandLineOption backup(QStringLiteral("backup"),
                                    ::tr("Write a backup of the stored farm to FILE without opening a window."),
                                    QStringLiteral("FILE"));
    parser.addOption(help);
    parser.addOption(version);
    parser.addOption(backup);

    // Unknown options, or --backup without FILE, fail here with exit code 1 before any option is
    // acted on.
    if (!parser.parse(arguments)) {
        err << parser.errorText() << Qt::endl;
        return 1;
    }
    // The options are checked in this order, so "--help --backup x.zip" only prints the help and
    // writes no backup. The help is written without endl, so the stream is flushed explicitly.
    if (parser.isSet(help)) {
        out << parser.helpText();
        out.flush();
        return 0;
    }
    if (parser.isSet(version)) {
        out << QStringLiteral("Tillory ") << appVersionName() << Qt::endl;
        return 0;
    }
    if (parser.isSet(backup))
        return writeBackup(parser.value(backup), out, err);
    // None of the options was given, so the caller goes on to start the window.
    return std::nullopt;
}
