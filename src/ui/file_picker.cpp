// SPDX-License-Identifier: GPL-3.0-or-later
#include "file_picker.h"

#include "qml_callback.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPointer>
#include <QStandardPaths>
#include <QWindow>

#include <memory>

namespace {

// Set by setInstance and not owned; the picker's destructor clears it, so instance never hands
// back a destroyed picker.
FilePicker *installedPicker = nullptr;

// Drops the answer when the context has gone and makes sure it is given at most once.
FilePicker::Done guarded(QObject *context, FilePicker::Done done)
{
    // Shared by every copy of the returned function, so a second answer through any copy is
    // ignored.
    auto answered = std::make_shared<bool>(false);
    return [guard = QPointer<QObject>(context), hasContext = context != nullptr, answered,
            done = std::move(done)](const std::optional<QString> &path) {
        if (*answered)
            return;
        *answered = true;
        // hasContext is kept apart because a null context leaves the QPointer null from the start;
        // without it a request made with no context would never be answered.
        if (hasContext && !guard)
            return;
        done(path);
    };
}

QFileDialog *makeDialog(const FileDialogOptions &options)
{
    const QString directory = options.directory.isEmpty()
        ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
        : options.directory;
    // The dialog has no widget parent; WA_DeleteOnClose frees it after it closes.
    auto *dialog = new QFileDialog(nullptr, options.title, directory);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowModality(Qt::ApplicationModal);
    if (!options.nameFilters.isEmpty())
        dialog->setNameFilters(options.nameFilters);
    // Keeps the dialog above the program's window.
    dialog->winId();
    if (QWindow *handle = dialog->windowHandle())
        handle->setTransientParent(QGuiApplication::focusWindow());
    return dialog;
}

void run(QFileDialog *dialog, FilePicker::Done done)
{
    QObject::connect(dialog, &QDialog::finished, dialog, [dialog, done = std::move(done)](int result) {
        const QStringList files = dialog->selectedFiles();
        // A cancel, or an accept with no selection, answers nullopt; of several selected files
        // only the first is given.
        if (result == QDialog::Accepted && !files.isEmpty())
            done(files.first());
        else
            done(std::nullopt);
    });
    // open returns at once; the answer comes later through finished.
    dialog->open();
}

bool haveWidgets()
{
    if (qobject_cast<QApplication *>(QCoreApplication::instance()))
        return true;
    qWarning("FilePicker: the native file dialogs need a QApplication");
    return false;
}

void answerQml(const QJSValue &callback, const std::optional<QString> &path)
{
    // A cancel reaches QML as an empty string.
    callQmlCallback(callback, {QJSValue(path.value_or(QString()))});
}

} // namespace

FileDialogOptions FileDialogOptions::fromVariantMap(const QVariantMap &map)
{
    FileDialogOptions options;
    // A missing key gives an empty string or list, so every field is optional.
    options.title = map.value(QStringLiteral("title")).toString();
    options.nameFilters = map.value(QStringLiteral("nameFilters")).toStringList();
    options.suggestedName = map.value(QStringLiteral("suggestedName")).toString();
    options.directory = map.value(QStringLiteral("directory")).toString();
    return options;
}

FilePicker::~FilePicker()
{
    if (installedPicker == this)
        installedPicker = nullptr;
}

void FilePicker::openFile(QObject *context, const FileDialogOptions &options, Done done)
{
    // The guard wraps done before any subclass sees it, so every picker, a test's included, gets
    // the context and once-only checks.
    requestOpen(options, guarded(context, std::move(done)));
}

void FilePicker::saveFile(QObject *context, const FileDialogOptions &options, Done done)
{
    requestSave(options, guarded(context, std::move(done)));
}

FilePicker &FilePicker::instance()
{
    // Built on first call and kept for the program's life; an installed picker takes precedence.
    static NativeFilePicker native;
    return installedPicker ? *installedPicker : native;
}

void FilePicker::setInstance(FilePicker *picker)
{
    installedPicker = picker;
}

void NativeFilePicker::requestOpen(const FileDialogOptions &options, Done done)
{
    // Without a QApplication the request is answered with nullopt at once, before this call
    // returns.
    if (!haveWidgets())
        return done(std::nullopt);
    QFileDialog *dialog = makeDialog(options);
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->setFileMode(QFileDialog::ExistingFile);
    run(dialog, std::move(done));
}

void NativeFilePicker::requestSave(const FileDialogOptions &options, Done done)
{
    if (!haveWidgets())
        return done(std::nullopt);
    QFileDialog *dialog = makeDialog(options);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    if (!options.suggestedName.isEmpty()) {
        // The name is joined to the folder the dialog opened in; with suggestedName "farm.json"
        // the default suffix is "json", so typing "backup" saves backup.json.
        dialog->selectFile(QDir(dialog->directory()).filePath(options.suggestedName));
        dialog->setDefaultSuffix(QFileInfo(options.suggestedName).suffix());
    }
    run(dialog, std::move(done));
}

FilePickersQml::FilePickersQml(QObject *parent)
    : QObject(parent)
{
}

void FilePickersQml::openFile(QObject *caller, const QVariantMap &options, const QJSValue &callback)
{
    // Without a caller nothing is asked and the callback is never called.
    if (!caller)
        return;
    FilePicker::instance().openFile(caller, FileDialogOptions::fromVariantMap(options),
                                    [callback](const std::optional<QString> &path) {
                                        answerQml(callback, path);
                                    });
}

void FilePickersQml::saveFile(QObject *caller, const QVariantMap &options, const QJSValue &callback)
{
    if (!caller)
        return;
    FilePicker::instance().saveFile(caller, FileDialogOptions::fromVariantMap(options),
                                    [callback](const std::optional<QString> &path) {
                                        answerQml(callback, path);
                                    });
}
