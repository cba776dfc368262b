// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up time and peak memory: from process start to the first frame of the shell on the demo
// farm, beside a minimal Qt Quick Controls window with the same style measured in the same run.
// Every measurement is a fresh child process of this program, so nothing is warm but the disk cache.

#include "bench_support.h"

#include "app/shell/app_runtime.h"
#include "data/db/app_database.h"
#include "data/repositories/app_repositories.h"
#include "data/seed/breed_seed.h"
#include "data/seed/demo_farm_seed.h"

#include <QApplication>
#include <QFile>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>

#include <cstdio>
#include <ctime>
#include <vector>

Q_IMPORT_QML_PLUGIN(TilloryPlugin)

using namespace bench;

namespace {

// CLOCK_MONOTONIC gives one time base across processes, so a mark taken by the parent can be
// subtracted from a reading in the child. For example, 12 s and 345678000 ns give 12345.678 ms.
double monotonicMs()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return double(ts.tv_sec) * 1000.0 + double(ts.tv_nsec) / 1e6;
}

/// Peak resident memory of this process in MiB.
double peakMemoryMiB()
{
    // This reads the Linux process status file. It returns 0 where that file cannot be opened or
    // has no VmHWM line.
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    // VmHWM is the peak resident size in kB. For example, "VmHWM:   123456 kB" loses its first 6
    // characters, is trimmed to "123456 kB", and its first field gives 123456 / 1024 = 120.56 MiB.
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    return 0;
}

/// Reports "<ms since the parent's start mark> <peak MiB>" and quits once `ready` says so on a frame.
template<class Ready>
void reportOnFrame(QQuickWindow *window, double startMark, Ready ready)
{
    // With a direct connection the lambda runs in whichever thread emits frameSwapped, so quitting
    // goes through a queued call. Frames for which ready() is false are skipped, and each later
    // frame asks again.
    QObject::connect(window, &QQuickWindow::frameSwapped, window, [=] {
        if (!ready())
            return;
        // The parent scans standard output for the line starting "RESULT ". The flush sends it at
        // once, because output to a pipe is block-buffered.
        std::printf("RESULT %.3f %.3f\n", monotonicMs() - startMark, peakMemoryMiB());
        std::fflush(stdout);
        QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
    }, Qt::DirectConnection);
}

// argv[2] is the data folder and argv[3] is the parent's start mark. Under TILLORY_BENCH_TRACE the
// time is split into constructing the app object, prepareApplication, and building the runtime.
int childApp(int argc, char **argv, double startMark, const QString &documents)
{
    QApplication app(argc, argv);
    // These names decide where Qt keeps settings. The parent has already pointed XDG_CONFIG_HOME
    // at a temporary folder.
    QCoreApplication::setOrganizationName(QStringLiteral("TilloryBench"));
    QCoreApplication::setApplicationName(QStringLiteral("TilloryBench"));
    const double t0 = monotonicMs();
    prepareApplication();
    const double t1 = monotonicMs();
    AppDatabase database(documents);
    AppRuntime runtime(database, std::make_unique<LocaleController>(QStringLiteral("en")));
    QQuickWindow *window = runtime.window();
    // A nonzero exit without a RESULT line makes the parent's sample zero, which ends the whole
    // benchmark.
    if (!window)
        return 2;
    if (qEnvironmentVariableIsSet("TILLORY_BENCH_TRACE")) {
        std::fprintf(stderr, "app object %.1f, prepare %.1f, runtime %.1f\n", t0 - startMark, t1 - t0, monotonicMs() - t1);
        QObject::connect(window, &QQuickWindow::frameSwapped, window,
                         [=] { std::fprintf(stderr, "frame at %.1f\n", monotonicMs() - startMark); });
    }
    // Only a frame on which the item named "mainShell" exists and is visible counts.
    reportOnFrame(window, startMark, [window] {
        const auto *shell = window->findChild<QQuickItem *>(QStringLiteral("mainShell"));
        return shell && shell->isVisible();
    });
    return app.exec();
}

// This is the baseline: the same Material style and a window of the same size. Its first swapped
// frame counts.
int childMinimal(int argc, char **argv, double startMark)
{
    QApplication app(argc, argv);
    QQuickStyle::setStyle(QStringLiteral("Material"));
    QQmlApplicationEngine engine;
    engine.loadData(R"(
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
ApplicationWindow {
    width: 1100; height: 760; visible: true; title: "Minimal"
    Label { anchors.centerIn: parent; text: "Hello" }
})");
    // If loading failed, rootObjects() is empty and value(0) yields null.
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().value(0));
    if (!window)
        return 2;
    reportOnFrame(window, startMark, [] { return true; });
    return app.exec();
}

// A zero ms marks a child that reported nothing.
struct Sample
{
    double ms = 0;
    double mib = 0;
};

Sample runChild(const QString &program, const QStringList &args)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::SeparateChannels);
    // The mark is taken just before start and passed as the last argument with three decimals. The
    // figure therefore includes process creation and library loading. For example, a mark of
    // 5000.000 and a frame at 5350.250 give 350.250 ms.
    const double mark = monotonicMs();
    child.start(program, QStringList(args) << QString::number(mark, 'f', 3));
    // A child that runs for more than 60 s is killed and yields a zero sample.
    if (!child.waitForFinished(60000)) {
        child.kill();
        return {};
    }
    if (qEnvironmentVariableIsSet("TILLORY_BENCH_TRACE"))
        std::fprintf(stderr, "%s", child.readAllStandardError().constData());
    // For example, "RESULT 350.250 118.500" gives 350.250 ms and 118.500 MiB. A missing field
    // reads as 0.
    for (const QByteArray &line : child.readAllStandardOutput().split('\n')) {
        if (line.startsWith("RESULT ")) {
            const QList<QByteArray> parts = line.split(' ');
            return {parts.value(1).toDouble(), parts.value(2).toDouble()};
        }
    }
    std::fprintf(stderr, "child failed: %s\n", child.readAllStandardError().constData());
    return {};
}

} // namespace

int main(int argc, char **argv)
{
    // The argc checks keep argv[2] and argv[3] in range. The app child expects its program name,
    // the flag, the folder and the mark.
    if (argc >= 2 && qstrcmp(argv[1], "--child-app") == 0 && argc >= 4)
        return childApp(argc, argv, QByteArray(argv[3]).toDouble(), QString::fromLocal8Bit(argv[2]));
    if (argc >= 2 && qstrcmp(argv[1], "--child-minimal") == 0 && argc >= 3)
        return childMinimal(argc, argv, QByteArray(argv[2]).toDouble());

    QCoreApplication app(argc, argv);
    const int runs = runsFromArguments(QCoreApplication::arguments(), 11);
    // Without a display, children inherit the offscreen platform.
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    // A data folder holding the demo farm, as after the user chose it once.
    QTemporaryDir documents;
    if (qEnvironmentVariableIsSet("TILLORY_BENCH_TRACE")) {
        // Kept for profiling a single child by hand.
        documents.setAutoRemove(false);
        std::fprintf(stderr, "demo farm folder: %s\n", qPrintable(documents.path()));
    }
    {
        AppDatabase database(documents.path());
        AppRepositories repos(database);
        repos.breeds.insertAll(buildSeedBreeds());
        seedDemoFarm(repos);
    }
    // The children keep their preferences away from the user's.
    QTemporaryDir config;
    // This is set before any child starts, and each child inherits the environment.
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());

    const QString self = QCoreApplication::applicationFilePath();
    // One untimed run of each child is discarded, so both timed series start from the same warm
    // disk cache.
    runChild(self, {QStringLiteral("--child-minimal")});
    runChild(self, {QStringLiteral("--child-app"), documents.path()});
    std::vector<double> appMs, appMiB, minMs, minMiB;
    // Each round runs the minimal child first and then the app child, so drift over time reaches
    // both series.
    for (int i = 0; i < runs; ++i) {
        const Sample m = runChild(self, {QStringLiteral("--child-minimal")});
        const Sample a = runChild(self, {QStringLiteral("--child-app"), documents.path()});
        if (m.ms <= 0 || a.ms <= 0) {
            std::fprintf(stderr, "a child did not report a frame\n");
            return 1;
        }
        minMs.push_back(m.ms);
        minMiB.push_back(m.mib);
        appMs.push_back(a.ms);
        appMiB.push_back(a.mib);
    }

    const double ms = median(appMs), baseMs = median(minMs);
    const double mib = median(appMiB), baseMiB = median(minMiB);
    std::printf("\n%-28s %12s %12s %8s  %s\n", "figure", "value", "baseline", "ratio", "goal");
    // baseMs and baseMiB are above 0, because every sample passed the check above.
    std::printf("%-28s %9.1f ms %9.1f ms %8.2f  %s\n", "startup_to_shell_frame", ms, baseMs, ms / baseMs,
                ms / baseMs <= 2.0 ? "<= 2.0x met" : "<= 2.0x MISSED");
    std::printf("%-28s %8.1f MiB %8.1f MiB %8.2f  %s\n\n", "peak_memory_at_shell_frame", mib, baseMiB, mib / baseMiB,
                mib / baseMiB <= 1.5 ? "<= 1.5x met" : "<= 1.5x MISSED");
    // Memory is reported in MiB in the value columns of its line.
    printBenchLine("startup_to_shell_frame", ms, baseMs);
    // This BENCH line carries MiB in the columns that otherwise hold milliseconds.
    printBenchLine("peak_memory_mib_at_shell_frame", mib, baseMiB);
    return 0;
}
