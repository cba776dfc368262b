// SPDX-License-Identifier: GPL-3.0-or-later
// Screens ask for files through the FilePickers singleton; a stand-in picker takes the native
// dialogs' place here and answers when the test decides, as a user would some time later.

#include "ui/file_picker.h"
#include "support/qml_test_support.h"
#include "support/stand_in_picker.h"

#include <QApplication>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QByteArray scene = R"qml(
import QtQuick
import Tillory

Item {
    id: root
    property var results: []
    property Item screen: null

    function record(path) { root.results = root.results.concat([path]) }
    function exportFarm() {
        FilePickers.saveFile(root, { title: "Export farm", suggestedName: "my-farm.json",
                                     nameFilters: ["Farm backups (*.json)"] }, path => root.record(path))
    }
    function importFarm() {
        FilePickers.openFile(root, { title: "Import farm", nameFilters: ["Farm backups (*.json)"] },
                             path => root.record(path))
    }

    Component {
        id: screenComponent
        Item {
            id: screen
            function importFarm() { FilePickers.openFile(screen, {}, path => root.record(path)) }
        }
    }
    function openScreen() { root.screen = screenComponent.createObject(root); return root.screen }
}
)qml";

QFileDialog *openFileDialog()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *dialog = qobject_cast<QFileDialog *>(widget); dialog && dialog->isVisible())
            return dialog;
    }
    return nullptr;
}

QQuickWindow *load(QmlTestEnvironment &env)
{
    return env.load(scene, 400, 300);
}

} // namespace

class TestFilePicker : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { initQmlTests(); }
    // Any warning fails, except the offscreen platform's note that it cannot size widget windows,
    // which Qt's own file dialog triggers there.
    void init()
    {
        QTest::failOnWarning(
            QRegularExpression(QStringLiteral("^(?!This plugin does not support propagateSizeHints\\(\\)$)")));
    }

    void answersReachTheScreen_data()
    {
        QTest::addColumn<QString>("function");
        QTest::addColumn<bool>("save");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("suggestedName");
        QTest::addColumn<std::optional<QString>>("answer");
        QTest::addColumn<QString>("expected");

        QTest::newRow("save chosen") << "exportFarm" << true << "Export farm" << "my-farm.json"
                                     << std::optional<QString>("/home/ann/Documents/my-farm.json")
                                     << "/home/ann/Documents/my-farm.json";
        QTest::newRow("save cancelled") << "exportFarm" << true << "Export farm" << "my-farm.json"
                                        << std::optional<QString>() << "";
        QTest::newRow("open chosen") << "importFarm" << false << "Import farm" << ""
                                     << std::optional<QString>("/media/usb/farm.json") << "/media/usb/farm.json";
        QTest::newRow("open cancelled") << "importFarm" << false << "Import farm" << "" << std::optional<QString>()
                                        << "";
    }

    void answersReachTheScreen()
    {
        QFETCH(QString, function);
        QFETCH(bool, save);
        QFETCH(QString, title);
        QFETCH(QString, suggestedName);
        QFETCH(std::optional<QString>, answer);
        QFETCH(QString, expected);

        StandInPicker picker;
        QmlTestEnvironment env;
        QVERIFY(load(env));
        QMetaObject::invokeMethod(env.root, function.toUtf8());

        QCOMPARE(picker.requests.size(), 1);
        const StandInPicker::Request request = picker.requests.first();
        QCOMPARE(request.save, save);
        QCOMPARE(request.options.title, title);
        QCOMPARE(request.options.suggestedName, suggestedName);
        QCOMPARE(request.options.nameFilters, QStringList{"Farm backups (*.json)"});

        // Nothing arrives before the user has answered.
        env.settle();
        QVERIFY(env.root->property("results").toList().isEmpty());

        request.done(answer);
        // A picker that answers twice is heard once.
        request.done(QStringLiteral("/somewhere/else.json"));
        QCOMPARE(env.root->property("results").toList(), QVariantList{expected});
    }

    void aClosedScreenIsNotCalledBack()
    {
        StandInPicker picker;
        QmlTestEnvironment env;
        QVERIFY(load(env));
        QVariant opened;
        QMetaObject::invokeMethod(env.root, "openScreen", Q_RETURN_ARG(QVariant, opened));
        QPointer<QQuickItem> screen = opened.value<QQuickItem *>();
        QVERIFY(screen);
        QMetaObject::invokeMethod(screen, "importFarm");
        QCOMPARE(picker.requests.size(), 1);

        screen->deleteLater();
        QTRY_VERIFY(!screen);
        picker.requests.first().done(QStringLiteral("/media/usb/farm.json"));
        env.settle();
        QVERIFY(env.root->property("results").toList().isEmpty());
    }

    // Without a desktop the platform offers no native dialog, so Qt's own file dialog answers here.
    void theNativeDialogsAnswer()
    {
        QTemporaryDir folder;
        QObject screen;
        std::optional<std::optional<QString>> answer;
        auto record = [&answer](const std::optional<QString> &path) { answer = path; };

        FilePicker::instance().saveFile(&screen, {"Export farm", {"Farm backups (*.json)"}, "my-farm.json", folder.path()},
                                        record);
        QFileDialog *dialog = nullptr;
        QTRY_VERIFY((dialog = openFileDialog()));
        QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptSave);
        QCOMPARE(dialog->windowTitle(), "Export farm");
        QCOMPARE(dialog->nameFilters(), QStringList{"Farm backups (*.json)"});
        QCOMPARE(dialog->selectedFiles(), QStringList{folder.filePath("my-farm.json")});
        QVERIFY(!answer);
        static_cast<QDialog *>(dialog)->accept();
        QTRY_VERIFY(answer);
        QCOMPARE(*answer, std::optional<QString>(folder.filePath("my-farm.json")));

        answer.reset();
        FilePicker::instance().openFile(&screen, {"Import farm", {}, {}, folder.path()}, record);
        QTRY_VERIFY((dialog = openFileDialog()));
        QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptOpen);
        QCOMPARE(dialog->fileMode(), QFileDialog::ExistingFile);
        dialog->reject();
        QTRY_VERIFY(answer);
        QCOMPARE(*answer, std::optional<QString>());
        // The dialog cleans up after itself.
        QTRY_VERIFY(!openFileDialog());
    }

    void theNativeDialogsComeBackWhenTheStandInGoes()
    {
        {
            StandInPicker picker;
            QCOMPARE(&FilePicker::instance(), &picker);
        }
        QVERIFY(dynamic_cast<NativeFilePicker *>(&FilePicker::instance()));
    }
};

TILLORY_TEST_MAIN(TestFilePicker)
#include "tst_file_picker.moc"
