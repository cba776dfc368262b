// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "utils/local_date_time.h"

#include <QMap>
#include <QString>

#include <optional>

class AppDatabase;

/// Settings kept in the database: global key/value pairs and each farm's cached weather.
class SettingsRepository
{
public:
    explicit SettingsRepository(AppDatabase &db) : _db(db) {}

    /// The value stored under `key`, or none (also when it is NULL).
    std::optional<QString> get(const QString &key) const;
    /// Stores the value, overwriting an existing one.
    void set(const QString &key, const QString &value) const;

    /// The farm's latest cached forecast: empty when there is none, else "fetched_at",
    /// "payload_json" and "location_label" (empty when the column is NULL).
    QMap<QString, QString> getWeatherCache(const QString &farmId) const;
    /// Replaces the farm's cached forecast.
    void saveWeatherCache(const QString &id, const QString &farmId, const LocalDateTime &fetchedAt,
                          const std::optional<QString> &locationLabel, const QString &payloadJson) const;

private:
    AppDatabase &_db;
};
