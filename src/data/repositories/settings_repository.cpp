// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/repositories/settings_repository.h"

#include "data/db/app_database.h"
#include "data/db/sql.h"

namespace {

// Reads the column by name rather than by position, so the settings queries can select *. A NULL
// becomes a null QString.
QString columnText(SQLite::Statement &stmt, const char *name)
{
    const SQLite::Column c = stmt.getColumn(name);
    return c.isNull() ? QString() : QString::fromUtf8(c.getText());
}

} // namespace

std::optional<QString> SettingsRepository::get(const QString &key) const
{
    // Selects every column but reads only "value", by name.
    SQLite::Statement stmt(_db.database(), "SELECT * FROM app_settings WHERE key = ?");
    sql::bindAll(stmt, key);
    // A missing row and a NULL value both give none. A stored empty string comes back as a
    // present, empty value.
    if (!stmt.executeStep() || stmt.getColumn("value").isNull())
        return std::nullopt;
    return columnText(stmt, "value");
}

void SettingsRepository::set(const QString &key, const QString &value) const
{
    // In SQLite an ON CONFLICT(key) upsert needs a uniqueness constraint on key. It replaces only
    // the value of an existing row.
    sql::exec(_db.database(),
              "INSERT INTO app_settings (key, value) VALUES (?, ?) ON CONFLICT(key) DO UPDATE SET value = excluded.value",
              key, value);
}

QMap<QString, QString> SettingsRepository::getWeatherCache(const QString &farmId) const
{
    // Takes the newest row by fetched_at, in case the farm has more than one.
    SQLite::Statement stmt(_db.database(),
                           "SELECT * FROM weather_cache WHERE farm_id = ? ORDER BY fetched_at DESC LIMIT 1");
    sql::bindAll(stmt, farmId);
    QMap<QString, QString> out;
    // No cached row gives an empty map rather than the three keys with empty values.
    if (!stmt.executeStep())
        return out;
    out.insert(QStringLiteral("fetched_at"), columnText(stmt, "fetched_at"));
    out.insert(QStringLiteral("payload_json"), columnText(stmt, "payload_json"));
    out.insert(QStringLiteral("location_label"), columnText(stmt, "location_label"));
    return out;
}

void SettingsRepository::saveWeatherCache(const QString &id, const QString &farmId, const LocalDateTime &fetchedAt,
                                          const std::optional<QString> &locationLabel,
                                          const QString &payloadJson) const
{
    SQLite::Database &db = _db.database();
    // The delete runs before the insert, so this method leaves the farm with only the row it
    // writes.
    sql::exec(db, "DELETE FROM weather_cache WHERE farm_id = ?", farmId);
    SQLite::Statement stmt(
        db, "INSERT INTO weather_cache (id, farm_id, fetched_at, location_label, payload_json) VALUES (?, ?, ?, ?, ?)");
    // bindAll fills parameters 1 to 3. The label and the payload are bound by index so that an
    // absent label can be stored as NULL.
    sql::bindAll(stmt, id, farmId, fetchedAt);
    locationLabel ? rec::bindText(stmt, 4, *locationLabel) : rec::bindNull(stmt, 4);
    rec::bindText(stmt, 5, payloadJson);
    stmt.exec();
}
