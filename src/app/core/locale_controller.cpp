// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/core/locale_controller.h"

#include "l10n/l10n.h"

#include <QCoreApplication>
#include <QEvent>
#include <QSettings>

namespace {

bool isSupported(const QString &code)
{
    return L10n::supportedLanguages().contains(code);
}

QStringList osLanguages()
{
    return QLocale::system().uiLanguages();
}

/// The language part of a locale name, in its canonical form ("pt-BR" → "pt", "iw" → "he").
QString languageOf(const QString &localeName)
{
    const QLocale locale(localeName);
    // A recognised language takes its canonical name, e.g. "pt_BR" gives "pt". With no underscore,
    // indexOf gives -1 and left keeps the whole name.
    if (locale.language() != QLocale::C && locale.language() != QLocale::AnyLanguage) {
        const QString name = locale.name();
        return name.left(name.indexOf(QLatin1Char('_')));
    }
    // An unrecognised name falls back to the text before the first "-" or "_", lowercased: "Xx-YY"
    // gives "xx".
    return localeName.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0).toLower();
}

} // namespace

std::unique_ptr<LocaleController> LocaleController::load(SystemLanguages systemLanguages)
{
    const QString stored = QSettings().value(QLatin1String(settingsKey)).toString();
    std::optional<QString> choice;
    // A missing or unsupported stored value leaves no choice, so the system's languages decide.
    if (isSupported(stored))
        choice = stored;
    return std::make_unique<LocaleController>(choice, std::move(systemLanguages));
}

LocaleController::LocaleController(std::optional<QString> choice, SystemLanguages systemLanguages, QObject *parent)
    : QObject(parent)
    , _choice(choice && isSupported(*choice) ? choice : std::nullopt)
    , _systemLanguages(systemLanguages ? std::move(systemLanguages) : SystemLanguages(osLanguages))
{
    // The language is resolved and set for translation lookup during construction, so ::tr calls
    // made after load() already use it. An empty systemLanguages function falls back to the
    // operating system's list.
    _language = _resolve();
    L10n::setCurrentLanguage(_language);
    // The operating system's language list changes arrive as locale-change events.
    if (QCoreApplication::instance())
        QCoreApplication::instance()->installEventFilter(this);
}

QString LocaleController::systemLanguage() const
{
    // Walks the preferences in order and returns the first supported one: ["xx-YY", "en-GB"] gives
    // "en".
    for (const QString &name : _systemLanguages()) {
        const QString code = languageOf(name);
        if (isSupported(code))
            return code;
    }
    return QStringLiteral("en");
}

QString LocaleController::_resolve() const
{
    // value_or evaluates systemLanguage() even when a choice is stored.
    const QString code = _choice.value_or(systemLanguage());
    return isSupported(code) ? code : QStringLiteral("en");
}

void LocaleController::_apply(const QString &code)
{
    _language = code;
    L10n::setCurrentLanguage(code);
    emit languageChanged();
}

void LocaleController::setLanguage(const QString &code)
{
    // Takes effect before the choice is stored. "system" removes the stored key, so the next start
    // follows the system again.
    _choice = isSupported(code) ? std::optional<QString>(code) : std::nullopt;
    _apply(_resolve());
    QSettings settings;
    if (_choice)
        settings.setValue(QLatin1String(settingsKey), *_choice);
    else
        settings.remove(QLatin1String(settingsKey));
}

void LocaleController::systemLocaleChanged()
{
    // A stored choice ignores system changes, and an unchanged result emits no languageChanged.
    if (_choice)
        return;
    const QString code = _resolve();
    if (code != _language)
        _apply(code);
}

bool LocaleController::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == QCoreApplication::instance() && event->type() == QEvent::LocaleChange)
        systemLocaleChanged();
    // The event is never consumed; the base class decides what happens to it next.
    return QObject::eventFilter(watched, event);
}
