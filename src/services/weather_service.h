// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The farm's weather: the forecast client (a place-name lookup, then the forecast for its
// coordinates) and the three-hour cache in the database. This is the program's only network
// access; every answer is delivered later on the event loop and nothing here ever blocks.

#include "data/models/farm_models.h"
#include "data/models/inventory_weather_models.h"

#include <QObject>
#include <QUrl>

#include <chrono>
#include <functional>
#include <optional>

struct AppRepositories;
class QNetworkAccessManager;

/// The English description of a weather code (the WMO interpretation codes the forecast gives).
QString weatherConditionFor(int code);

/// The English farm alerts that today's figures raise, in a fixed order: frost, heat, rain, wind.
/// A not-a-number temperature or wind raises nothing.
QStringList farmAlertsFor(double lowC, double highC, int rainProbability, double windKph);

/// Writes a coordinate for a query: the shortest decimal text that reads back as the same
/// number, never in exponent form, a whole number with ".0".
QString coordinateText(double value);

/// Where the forecast client sends its two queries, and how long each may take in all.
struct WeatherEndpoints
{
    static QUrl defaultGeocodingUrl();
    static QUrl defaultForecastUrl();
    static constexpr std::chrono::milliseconds defaultTimeLimit{10000};

    QUrl geocodingUrl = defaultGeocodingUrl();
    QUrl forecastUrl = defaultForecastUrl();
    /// The limit of each whole request, answer included (not only of a pause in the transfer).
    std::chrono::milliseconds timeLimit = defaultTimeLimit;
};

/// Fetches a forecast for a place name from the public weather service: the geocoding query
/// (GET <geocoding>/v1/search?name=…&count=1) and then the forecast query for the first match
/// (GET <forecast>/v1/forecast?latitude=…&longitude=…&current=…). Any failure — no network, a
/// time-out, a status other than 200, a body that is not the expected JSON — gives no snapshot;
/// nothing throws. Each fetch is independent; destroying the provider drops the ones under way
/// without calling back.
class OpenMeteoWeatherProvider : public QObject
{
    Q_OBJECT

public:
    using Callback = std::function<void(std::optional<WeatherSnapshot>)>;

    explicit OpenMeteoWeatherProvider(WeatherEndpoints endpoints = {}, QObject *parent = nullptr);

    const WeatherEndpoints &endpoints() const { return _endpoints; }

    /// Starts the two queries for `location` and returns at once. `done` runs exactly once on the
    /// event loop (never inside this call) unless the provider is destroyed first. The snapshot's
    /// `locationLabel` is `location` as passed, `fetchedAt` the moment the forecast arrived.
    void fetch(const QString &location, Callback done);

    /// The geocoding query for a place name (UTF-8, percent-encoded, blanks as "+").
    static QUrl geocodingQuery(const QUrl &base, const QString &location);
    /// The forecast query for a pair of coordinates.
    static QUrl forecastQuery(const QUrl &base, double latitude, double longitude);

private:
    struct Fetch;
    void _get(const QUrl &url, std::function<void(std::optional<QByteArray>)> onBody);

    WeatherEndpoints _endpoints;
    QNetworkAccessManager *_network;
};

/// What the farm's weather load ends with. The weather is "failed" exactly when there is no
/// snapshot.
struct WeatherResult
{
    std::optional<WeatherSnapshot> snapshot;

    bool failed() const { return !snapshot.has_value(); }
};

/// The farm's weather through the cache: a cached forecast younger than three hours (or dated in
/// the future, after the clock was set back) is used without any network access; otherwise the
/// forecast is fetched for the farm's place name and replaces the cached one. The place name is
/// the farm's location label when it has one (an empty label counts), else its region, else the
/// empty text.
class WeatherService : public QObject
{
    Q_OBJECT

public:
    using Callback = std::function<void(const WeatherResult &)>;

    /// A cached forecast this old or older is fetched anew.
    static constexpr std::chrono::hours cacheLifetime{3};

    WeatherService(const AppRepositories &repositories, WeatherEndpoints endpoints = {}, QObject *parent = nullptr);

    /// Loads the weather of `farm` as of `now` and returns at once. `done` runs once on the event
    /// loop, never inside this call, and only while `receiver` (when given) and this service
    /// still exist: a result for a receiver that is gone is dropped. A fetched snapshot is stored
    /// even then. Database errors end the load with a failed result; nothing throws.
    void load(const Farm &farm, const LocalDateTime &now, const QObject *receiver, Callback done);

    /// The place name the forecast is looked up for.
    static QString locationFor(const Farm &farm);
    /// The cache entry's id for a farm.
    static QString cacheId(const QString &farmId);

private:
    std::optional<WeatherSnapshot> _cached(const QString &farmId, const LocalDateTime &now) const;

    const AppRepositories &_repos;
    WeatherEndpoints _endpoints;
};
