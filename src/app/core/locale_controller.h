// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QObject>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

/// Which of the five interface languages is shown: the user's stored choice, or else the first
/// supported language among the operating system's preferred ones ("en" when none is). It sets
/// the translation lookup's current language and notifies on every change.
class LocaleController : public QObject
{
    Q_OBJECT
    /// The current language code, always one of the five.
    Q_PROPERTY(QString language READ language NOTIFY languageChanged)
    /// The user's choice, or "system" when the system is followed.
    Q_PROPERTY(QString choice READ choiceName NOTIFY languageChanged)
    /// The language the system would give.
    Q_PROPERTY(QString systemLanguage READ systemLanguage NOTIFY languageChanged)

public:
    /// The operating system's preferred locales, most preferred first.
    using SystemLanguages = std::function<QStringList()>;

    static constexpr auto settingsKey = "language";

    /// Reads the stored choice from the preferences store (anything but the five codes counts as none).
    static std::unique_ptr<LocaleController> load(SystemLanguages systemLanguages = {});

    explicit LocaleController(std::optional<QString> choice, SystemLanguages systemLanguages = {},
                              QObject *parent = nullptr);

    QString language() const { return _language; }
    QLocale locale() const { return QLocale(_language); }
    std::optional<QString> choice() const { return _choice; }
    QString choiceName() const { return _choice.value_or(QStringLiteral("system")); }
    /// The first supported language among the system's preferred ones, else "en".
    QString systemLanguage() const;

    /// A supported code chooses it; anything else (an empty text, "system") follows the system.
    Q_INVOKABLE void setLanguage(const QString &code);
    /// Called when the operating system's preferred languages change.
    void systemLocaleChanged();

signals:
    void languageChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QString _resolve() const;
    void _apply(const QString &code);

    std::optional<QString> _choice;
    SystemLanguages _systemLanguages;
    QString _language;
};
