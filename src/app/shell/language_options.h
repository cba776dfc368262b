// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/core/locale_controller.h"

#include <QAbstractListModel>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

/// The entries of the language drop-down: first "Automatic (<name of the system's language>)" with
/// the code "system", then the five languages by their own names (never translated). The current
/// entry is the user's choice, or "system" when the system is followed.
class LanguageOptions : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(LocaleController *localeController READ localeController WRITE setLocaleController NOTIFY
                   localeControllerChanged)
    Q_PROPERTY(int currentIndex READ currentIndex NOTIFY currentChanged)
    Q_PROPERTY(QString currentLabel READ currentLabel NOTIFY currentChanged)

public:
    enum Role { CodeRole = Qt::UserRole + 1, LabelRole };

    explicit LanguageOptions(QObject *parent = nullptr);

    /// A language's own name ("Deutsch" for "de"); the code itself when it is not one of the five.
    static QString nativeName(const QString &code);

    LocaleController *localeController() const { return _locale; }
    void setLocaleController(LocaleController *locale);
    int currentIndex() const;
    QString currentLabel() const;

    /// The user picked the entry at `row`: follows the system for the first, else sets that language.
    Q_INVOKABLE void choose(int row);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void localeControllerChanged();
    void currentChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QString _code(int row) const;
    QString _label(int row) const;
    void _refresh();

    QPointer<LocaleController> _locale;
};
