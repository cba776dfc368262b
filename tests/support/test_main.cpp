// SPDX-License-Identifier: GPL-3.0-or-later
// The main() of every test program: runs the test classes its files registered (see test_main.h).

#include "support/test_main.h"

#include "l10n/l10n.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLocale>
#include <QProcessEnvironment>
#include <QtTest>

#ifdef QT_GUI_LIB
#include <QGuiApplication>
#endif
#ifdef QT_WIDGETS_LIB
#include <QApplication>
#endif

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <vector>

namespace {

std::vector<TestClass> &registry()
{
    static std::vector<TestClass> classes;
    return classes;
}

QString baseName(const char *file)
{
    return QFileInfo(QString::fromUtf8(file)).completeBaseName();
}

const TestClass *findClass(const char *word)
{
    for (const TestClass &c : registry())
        if (std::strcmp(c.name, word) == 0 || baseName(c.file) == QString::fromUtf8(word))
            return &c;
    return nullptr;
}

/// The application object QTest's own main macros would make for the richest of `kind`.
std::unique_ptr<QCoreApplication> makeApplication(TestApplication kind, int &argc, char **argv)
{
    switch (kind) {
    case TestApplication::None:
        return nullptr;
    case TestApplication::Core:
        return std::make_unique<QCoreApplication>(argc, argv);
    case TestApplication::Gui:
        break;
    }
#if defined(QT_WIDGETS_LIB)
    auto app = std::make_unique<QApplication>(argc, argv);
#elif defined(QT_GUI_LIB)
    auto app = std::make_unique<QGuiApplication>(argc, argv);
#else
    auto app = std::make_unique<QCoreApplication>(argc, argv);
#endif
#ifdef QT_GUI_LIB
    app->setAttribute(Qt::AA_Use96Dpi, true);
#endif
    return app;
}

/// What a test class may change for the whole process and not put back (the time zone through
/// TZ, the language, the default locale), so the next class starts as it would in its own process.
class ProcessState
{
public:
    ProcessState()
        : _environment(QProcessEnvironment::systemEnvironment())
        , _language(L10n::currentLanguage())
    {
    }

    void restore() const
    {
        const QProcessEnvironment now = QProcessEnvironment::systemEnvironment();
        for (const QString &name : now.keys())
            if (!_environment.contains(name))
                qunsetenv(name.toLocal8Bit().constData());
        for (const QString &name : _environment.keys())
            if (now.value(name) != _environment.value(name) || !now.contains(name))
                qputenv(name.toLocal8Bit().constData(), _environment.value(name).toLocal8Bit());
        tzset();
        L10n::setCurrentLanguage(_language);
        QLocale::setDefault(_locale);
    }

private:
    QProcessEnvironment _environment;
    QString _language;
    QLocale _locale;
};

} // namespace

int registerTestClass(const char *name, const char *file, TestApplication application,
                      std::function<std::unique_ptr<QObject>()> create, std::function<void()> prepare,
                      std::function<void()> finish)
{
    registry().push_back({name, file, application, std::move(create), std::move(prepare), std::move(finish)});
    return int(registry().size());
}

int main(int argc, char **argv)
{
    std::sort(registry().begin(), registry().end(),
              [](const TestClass &a, const TestClass &b) { return std::strcmp(a.file, b.file) < 0; });

    // Leading words that name classes choose them, in that order; the rest is Qt Test's. Test
    // functions may be named only after a single class.
    std::vector<const TestClass *> chosen;
    int first = 1;
    for (; first < argc && argv[first][0] != '-'; ++first) {
        const TestClass *c = findClass(argv[first]);
        if (!c)
            break;
        chosen.push_back(c);
    }
    if (first < argc && argv[first][0] != '-' && chosen.size() != 1) {
        std::fprintf(stderr, "%s: no test class \"%s\" in this program; it has:\n", argv[0], argv[first]);
        for (const TestClass &c : registry())
            std::fprintf(stderr, "  %s (%s)\n", c.name, qPrintable(baseName(c.file)));
        return 2;
    }
    if (chosen.empty())
        for (const TestClass &c : registry())
            chosen.push_back(&c);

    std::vector<char *> args{argv[0]};
    args.insert(args.end(), argv + first, argv + argc);
    int qtestArgc = int(args.size());
    args.push_back(nullptr);

    for (const TestClass *c : chosen)
        if (c->prepare)
            c->prepare();

    QStringList failed;
    {
        TestApplication kind = TestApplication::None;
        for (const TestClass *c : chosen)
            kind = std::max(kind, c->application);
        // The application takes out the arguments that are its own, as under QTEST_MAIN.
        const std::unique_ptr<QCoreApplication> app = makeApplication(kind, qtestArgc, args.data());
        const ProcessState start;
        for (const TestClass *c : chosen) {
            // Each class keeps the name its own program had: its settings file and its folders
            // under the test locations are its own, also while ctest runs another class of the
            // same program beside it.
            QCoreApplication::setApplicationName(baseName(c->file));
            const std::unique_ptr<QObject> test = c->create();
            if (QTest::qExec(test.get(), qtestArgc, args.data()) != 0)
                failed << QString::fromUtf8(c->name);
            start.restore();
        }
    }

    for (const TestClass *c : chosen)
        if (c->finish)
            c->finish();

    if (chosen.size() > 1)
        std::printf("%zu test classes, %lld failed%s%s\n", chosen.size(), qlonglong(failed.size()),
                    failed.isEmpty() ? "" : ": ", qPrintable(failed.join(QStringLiteral(", "))));
    return failed.isEmpty() ? 0 : 1;
}
