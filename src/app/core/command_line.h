// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

#include <optional>

class QTextStream;

/// The program's command line: --help, --version and --backup FILE, which writes a backup of the
/// stored farm without a window (for a scheduled job). Everything else starts the window.
class CommandLine
{
public:
    CommandLine() = delete;

    /// Gives the application its organisation, name and version, which the preferences store
    /// and --version use. Runs before anything reads a preference.
    static void nameApplication();

    /// The user's Documents/Tillory, where the database lives, found without opening anything;
    /// empty when there is no Documents folder.
    static QString dataFolder();

    /// Whether `argv` asks for something done without a window, so that the program can start
    /// without a display.
    static bool wantsNoWindow(int argc, char **argv);

    /// Handles `arguments` (the program's name first) for the database in the user's Documents
    /// folder. Gives the exit code when the command line was the whole job (help, version, a
    /// backup, a mistake), or none when the window starts.
    static std::optional<int> run(const QStringList &arguments, QTextStream &out, QTextStream &err);
};
