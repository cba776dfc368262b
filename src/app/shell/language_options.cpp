// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/shell/language_options.h"

#include "l10n/l10n.h"
#include "utils/source_binding.h"

#include <QCoreApplication>
#include <QEvent>

namespace {

// The code of row 0; choosing that row hands this word to the controller's setLanguage.
const QString systemCode = QStringLiteral("system");

} // namespace

LanguageOptions::LanguageOptions(QObject *parent)
    : QAbstractListModel(parent)
{
    // The automatic entry names the system's language, which may change while a choice is stored
    // (the controller only notifies when the shown language changes).
    if (QCoreApplication::instance())
        QCoreApplication::instance()->installEventFilter(this);
}

QString LanguageOptions::nativeName(const QString &code)
{
    static const QHash<QString, QString> names{
        {QStringLiteral("en"), QStringLiteral("English")},
        {QStringLiteral("es"), QStringLiteral("Español (Castellano)")},
        {QStringLiteral("it"), QStringLiteral("Italiano")},
        {QStringLiteral("fr"), QStringLiteral("Français")},
        {QStringLiteral("de"), QStringLiteral("Deutsch")},
    };
    return names.value(code, code);
}

void LanguageOptions::setLocaleController(LocaleController *locale)
{
    if (!rebindSource(this, _locale, locale, &LocaleController::languageChanged, &LanguageOptions::_refresh))
        return;
    emit localeControllerChanged();
    _refresh();
}

int LanguageOptions::currentIndex() const
{
    if (!_locale)
        return 0;
    const qsizetype at = L10n::supportedLanguages().indexOf(_locale->choiceName());
    // Row 0 is the automatic entry, so the language at list position 2 is row 3; a choice missing
    // from the list falls to row 0.
    return at < 0 ? 0 : static_cast<int>(at) + 1;
}

QString LanguageOptions::currentLabel() const
{
    return _label(currentIndex());
}

void LanguageOptions::choose(int row)
{
    // Rows outside 0 to rowCount() - 1, or a missing controller, are ignored.
    if (!_locale || row < 0 || row >= rowCount())
        return;
    _locale->setLanguage(_code(row));
}

int LanguageOptions::rowCount(const QModelIndex &parent) const
{
    // The supported languages plus the automatic entry: five languages give six rows; a valid
    // parent gets none, as in any flat list.
    return parent.isValid() ? 0 : static_cast<int>(L10n::supportedLanguages().size()) + 1;
}

QVariant LanguageOptions::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    switch (role) {
    case CodeRole:
        return _code(index.row());
    case Qt::DisplayRole:
    case LabelRole:
        return _label(index.row());
    default:
        return {};
    }
}

QHash<int, QByteArray> LanguageOptions::roleNames() const
{
    return {{CodeRole, "code"}, {LabelRole, "label"}};
}

bool LanguageOptions::eventFilter(QObject *watched, QEvent *event)
{
    // Only the application's own LocaleChange is handled; the event still passes on to the base
    // filter.
    if (watched == QCoreApplication::instance() && event->type() == QEvent::LocaleChange)
        _refresh();
    return QAbstractListModel::eventFilter(watched, event);
}

QString LanguageOptions::_code(int row) const
{
    // Row 0 maps to "system" and the rest shift down by one; a row past the list gives an empty
    // code.
    return row == 0 ? systemCode : L10n::supportedLanguages().value(row - 1);
}

QString LanguageOptions::_label(int row) const
{
    if (row != 0)
        return nativeName(_code(row));
    // Without a controller the automatic entry names English.
    const QString system = _locale ? _locale->systemLanguage() : QStringLiteral("en");
    return trf("Automatic ({0})", nativeName(system));
}

void LanguageOptions::_refresh()
{
    // Only row 0 can change, since the other labels are the languages' own names; currentChanged
    // follows because the current label may be row 0's.
    emit dataChanged(index(0), index(0), {Qt::DisplayRole, LabelRole});
    emit currentChanged();
}
