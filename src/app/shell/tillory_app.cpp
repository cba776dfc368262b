// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/shell/tillory_app.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QEvent>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QPalette>
#include <QQmlEngine>

namespace {
TilloryApp *theApp = nullptr;
}

TilloryApp::TilloryApp(std::unique_ptr<LocaleController> locale, AppDatabase &database, QObject *parent)
    : QObject(parent)
    , _locale(std::move(locale))
    , _repositories(database)
    , _farmState(_repositories)
{
    Q_ASSERT(!theApp);
    theApp = this;
    QCoreApplication::installTranslator(&_translator);
    _languageChanged();
    connect(_locale.get(), &LocaleController::languageChanged, this, &TilloryApp::_languageChanged);
    if (qGuiApp) {
        qGuiApp->installEventFilter(this);
        _updateSystemDark();
    }
}

TilloryApp::~TilloryApp()
{
    QCoreApplication::removeTranslator(&_qtTranslator);
    QCoreApplication::removeTranslator(&_translator);
    if (theApp == this)
        theApp = nullptr;
}

TilloryApp *TilloryApp::instance()
{
    return theApp;
}

void TilloryApp::loadFonts()
{
    // The system's fonts are read first: a family registered before them is shadowed by an
    // installed copy of the same name, which for the icons may be a compressed web font that
    // takes milliseconds to unpack on first use.
    QFontDatabase::families();
    QDirIterator it(QStringLiteral(":/tillory/fonts"), QDirIterator::Subdirectories);
    while (it.hasNext())
        QFontDatabase::addApplicationFont(it.next());
    if (qGuiApp) {
        QFont font(QStringLiteral("Roboto"));
        font.setPointSizeF(QGuiApplication::font().pointSizeF());
        QGuiApplication::setFont(font);
    }
}

void TilloryApp::attach(QQmlEngine *engine)
{
    _engine = engine;
}

void TilloryApp::_languageChanged()
{
    const QString code = _locale->language();
    QLocale::setDefault(_locale->locale());

    // Qt's own texts (standard buttons, pickers) from Qt's translation files.
    QCoreApplication::removeTranslator(&_qtTranslator);
    if (code != QLatin1String("en")
        && _qtTranslator.load(QStringLiteral("qtbase_") + code, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&_qtTranslator);
    // Ours first: the translator installed last is asked first.
    QCoreApplication::removeTranslator(&_translator);
    QCoreApplication::installTranslator(&_translator);

    if (_engine)
        _engine->retranslate();
}

bool TilloryApp::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == qGuiApp && event->type() == QEvent::ApplicationPaletteChange)
        _updateSystemDark();
    return QObject::eventFilter(watched, event);
}

void TilloryApp::_updateSystemDark()
{
    // Qt 6.4 has no colour-scheme hint: a dark window colour means a dark system theme.
    const QColor window = QGuiApplication::palette().color(QPalette::Window);
    _theme.setSystemDark(window.lightness() < 128);
}
