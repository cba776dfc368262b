// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Choosing a file to open or a place to save one. Screens and view-models ask through FilePicker,
// never QFileDialog directly, so a test can stand in for the native dialogs.

#include <QJSValue>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

/// What a file dialog shows.
struct FileDialogOptions
{
    QString title;
    /// Filters in QFileDialog's form, e.g. "Backups (*.json)"; empty shows every file.
    QStringList nameFilters;
    /// The file name a save dialog proposes (its suffix is added when the user types none).
    QString suggestedName;
    /// The folder shown first; empty means the Documents folder.
    QString directory;

    /// Reads the keys "title", "nameFilters", "suggestedName" and "directory".
    static FileDialogOptions fromVariantMap(const QVariantMap &map);
};

/// Asks the user for a file. Answers arrive later through a callback: the chosen path, or nothing
/// when the user cancelled. The answer is dropped when the context object given with the request
/// has been destroyed by then, so a closed screen is never called back.
class FilePicker
{
public:
    using Done = std::function<void(const std::optional<QString> &path)>;

    virtual ~FilePicker();

    /// Asks for an existing file to open.
    void openFile(QObject *context, const FileDialogOptions &options, Done done);
    /// Asks where to save a file.
    void saveFile(QObject *context, const FileDialogOptions &options, Done done);

    /// The picker in use: the one installed by setInstance(), else the native dialogs.
    static FilePicker &instance();
    /// Replaces the picker (not owned); nullptr goes back to the native dialogs.
    static void setInstance(FilePicker *picker);

protected:
    /// Shows the dialog and calls `done` once when it closes.
    virtual void requestOpen(const FileDialogOptions &options, Done done) = 0;
    virtual void requestSave(const FileDialogOptions &options, Done done) = 0;
};

/// The platform's own file dialogs (QFileDialog, native where the platform has them).
class NativeFilePicker : public FilePicker
{
protected:
    void requestOpen(const FileDialogOptions &options, Done done) override;
    void requestSave(const FileDialogOptions &options, Done done) override;
};

/// FilePicker for QML:
///   FilePickers.saveFile(root, { title: exportTitle, suggestedName: "farm.json",
///                                nameFilters: ["JSON (*.json)"] }, path => { if (path) … })
/// The callback receives the chosen path, or "" when the user cancelled; it is not called once
/// `caller` (normally the screen's root item) is gone.
class FilePickersQml : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(FilePickers)
    QML_SINGLETON

public:
    explicit FilePickersQml(QObject *parent = nullptr);

    Q_INVOKABLE void openFile(QObject *caller, const QVariantMap &options, const QJSValue &callback);
    Q_INVOKABLE void saveFile(QObject *caller, const QVariantMap &options, const QJSValue &callback);
};
