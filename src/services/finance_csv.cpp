// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/finance_csv.h"

#include "l10n/l10n.h"
#include "services/backup_json.h"

namespace {

/// A text cell as written: a spreadsheet would take a cell that starts with "=", "+", "-", "@", a
/// tab or a carriage return for a formula, so such a cell is kept text by a leading "'".
QString quotedField(const QString &text)
{
    static const QString formulaStarts = QStringLiteral("=+-@\t\r");
    QString field = !text.isEmpty() && formulaStarts.contains(text.front()) ? QLatin1Char('\'') + text : text;
    field.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + field + QLatin1Char('"');
}

void appendLine(QString &out, const char *type, const LocalDateTime &date, const QString &category, double amount,
                const std::optional<QString> &description)
{
    out += QLatin1String(type);
    out += QLatin1Char(',');
    out += date.toString();
    out += QLatin1Char(',');
    out += quotedField(tr(category));
    out += QLatin1Char(',');
    out += QString::fromStdString(backupjson::realText(amount));
    out += QLatin1Char(',');
    out += quotedField(description.value_or(QString()));
    out += QLatin1Char('\n');
}

} // namespace

QString financeCsv(const QList<Income> &income, const QList<Expense> &expenses)
{
    QString out = QStringLiteral("type,date,category,amount,description\n");
    for (const Income &record : income)
        appendLine(out, "income", record.date, record.category, record.amount, record.description);
    for (const Expense &record : expenses)
        appendLine(out, "expense", record.date, record.category, record.amount, record.description);
    return out;
}
