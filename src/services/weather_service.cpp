// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/weather_service.h"

#include "data/repositories/app_repositories.h"

#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QTimer>
#include <QtGlobal>

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <limits>

namespace {

// Why a query failed is of interest only when looking into a problem: off unless enabled with
// QT_LOGGING_RULES="tillory.weather.info=true".
Q_LOGGING_CATEGORY(lcWeather, "tillory.weather", QtWarningMsg)

using Json = nlohmann::json;

constexpr const char *kForecastFields = "&current=temperature_2m,weather_code,wind_speed_10m,relative_humidity_2m"
                                        "&daily=temperature_2m_max,temperature_2m_min,precipitation_probability_max"
                                        "&forecast_days=2&timezone=auto";

// Readers of the service's answers: each gives nothing when the value is missing or of another
// type, so one missing field fails the whole answer.

const Json *member(const Json &object, const char *key)
{
    if (!object.is_object())
        return nullptr;
    const auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

std::optional<double> number(const Json *value)
{
    if (!value || !value->is_number())
        return std::nullopt;
    return value->get<double>();
}

/// A number cut towards zero to a whole int; nothing when it does not fit.
std::optional<int> truncated(const Json *value)
{
    const std::optional<double> n = number(value);
    if (!n)
        return std::nullopt;
    const double whole = std::trunc(*n);
    if (!(whole >= std::numeric_limits<int>::min() && whole <= std::numeric_limits<int>::max()))
        return std::nullopt;
    return int(whole);
}

/// A JSON integer that fits an int (a real such as 3.0 is of the wrong type).
std::optional<int> integer(const Json *value)
{
    if (!value || !value->is_number_integer())
        return std::nullopt;
    if (value->is_number_unsigned()) {
        const auto v = value->get<std::uint64_t>();
        if (v > std::uint64_t(std::numeric_limits<int>::max()))
            return std::nullopt;
        return int(v);
    }
    const auto v = value->get<std::int64_t>();
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
        return std::nullopt;
    return int(v);
}

/// The first element of a daily series (today, in the place's own time zone).
const Json *firstOf(const Json *series)
{
    if (!series || !series->is_array() || series->empty())
        return nullptr;
    return &(*series)[0];
}

Json parseBody(const QByteArray &body)
{
    return Json::parse(body.constData(), body.constData() + body.size(), nullptr, /*allow_exceptions=*/false);
}

struct Coordinates
{
    double latitude = 0;
    double longitude = 0;
};

std::optional<Coordinates> readCoordinates(const QByteArray &body)
{
    const Json json = parseBody(body);
    const Json *results = member(json, "results");
    // An absent, null or empty "results" is the service's way of saying "no such place".
    const Json *first = firstOf(results);
    if (!first)
        return std::nullopt;
    const std::optional<double> latitude = number(member(*first, "latitude"));
    const std::optional<double> longitude = number(member(*first, "longitude"));
    if (!latitude || !longitude)
        return std::nullopt;
    return Coordinates{*latitude, *longitude};
}

std::optional<WeatherSnapshot> readForecast(const QByteArray &body, const QString &location)
{
    const Json json = parseBody(body);
    const Json *current = member(json, "current");
    const Json *daily = member(json, "daily");
    if (!current || !daily)
        return std::nullopt;

    const std::optional<double> temperature = number(member(*current, "temperature_2m"));
    const std::optional<int> code = integer(member(*current, "weather_code"));
    const std::optional<double> wind = number(member(*current, "wind_speed_10m"));
    const std::optional<int> humidity = truncated(member(*current, "relative_humidity_2m"));
    const std::optional<double> high = number(firstOf(member(*daily, "temperature_2m_max")));
    const std::optional<double> low = number(firstOf(member(*daily, "temperature_2m_min")));
    const Json *rainValue = firstOf(member(*daily, "precipitation_probability_max"));
    if (!temperature || !code || !wind || !humidity || !high || !low || !rainValue)
        return std::nullopt;
    // The service gives null when it has no probability for the day.
    const std::optional<int> rain = rainValue->is_null() ? std::optional<int>(0) : truncated(rainValue);
    if (!rain)
        return std::nullopt;

    WeatherSnapshot s;
    s.currentTempC = *temperature;
    s.condition = weatherConditionFor(*code);
    s.highC = *high;
    s.lowC = *low;
    s.rainProbability = *rain;
    s.windKph = *wind;
    s.humidity = *humidity;
    s.fetchedAt = LocalDateTime::now();
    s.locationLabel = location;
    s.farmAlerts = farmAlertsFor(s.lowC, s.highC, s.rainProbability, s.windKph);
    return s;
}

/// Signed microseconds from `from` to `to`, in real time.
qint64 microsecondsBetween(const LocalDateTime &from, const LocalDateTime &to)
{
    const qint64 ms = from.toQDateTime().msecsTo(to.toQDateTime());
    return ms * 1000 + (to.microsecond % 1000) - (from.microsecond % 1000);
}

} // namespace

QString weatherConditionFor(int code)
{
    const char *text = QT_TR_NOOP("Unknown");
    if (code == 0)
        text = QT_TR_NOOP("Clear");
    else if (code >= 1 && code <= 3)
        text = QT_TR_NOOP("Partly cloudy");
    else if (code >= 4 && code <= 48)
        text = QT_TR_NOOP("Foggy");
    else if (code >= 49 && code <= 57)
        text = QT_TR_NOOP("Drizzle");
    else if (code >= 58 && code <= 67)
        text = QT_TR_NOOP("Rain");
    else if (code >= 68 && code <= 77)
        text = QT_TR_NOOP("Snow");
    else if (code >= 78 && code <= 82)
        text = QT_TR_NOOP("Rain showers");
    else if (code >= 83 && code <= 86)
        text = QT_TR_NOOP("Snow showers");
    else if (code >= 87 && code <= 99)
        text = QT_TR_NOOP("Thunderstorm");
    return QString::fromUtf8(text);
}

QStringList farmAlertsFor(double lowC, double highC, int rainProbability, double windKph)
{
    // Written as plain comparisons so that a not-a-number value satisfies none of them.
    QStringList alerts;
    if (lowC <= 2.0)
        alerts << QString::fromUtf8(
            QT_TR_NOOP("Possible frost tonight — review sensitive crops and cold-sensitive animals."));
    if (highC >= 32.0)
        alerts << QString::fromUtf8(QT_TR_NOOP("High heat expected — check livestock water and shade."));
    if (rainProbability >= 70)
        alerts << QString::fromUtf8(QT_TR_NOOP("Heavy rain likely — inspect drainage and animal shelters."));
    if (windKph >= 40.0)
        alerts << QString::fromUtf8(
            QT_TR_NOOP("Strong wind expected — secure loose equipment and check fencing."));
    return alerts;
}

QString coordinateText(double value)
{
    if (!std::isfinite(value))
        return QString::number(value);
    // Room for the longest fixed form a double can take (a tiny subnormal: some 330 characters).
    char buffer[400];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    if (error != std::errc())
        return QString::number(value, 'g', QLocale::FloatingPointShortest);
    std::string text(buffer, end);
    if (text.find('.') == std::string::npos)
        text += ".0";
    return QString::fromStdString(text);
}

// ---------------------------------------------------------------------------------------------
// OpenMeteoWeatherProvider

QUrl WeatherEndpoints::defaultGeocodingUrl()
{
    return QUrl(QStringLiteral("https://geocoding-api.open-meteo.com"));
}

QUrl WeatherEndpoints::defaultForecastUrl()
{
    return QUrl(QStringLiteral("https://api.open-meteo.com"));
}

OpenMeteoWeatherProvider::OpenMeteoWeatherProvider(WeatherEndpoints endpoints, QObject *parent)
    : QObject(parent)
    , _endpoints(std::move(endpoints))
    // A child, not a member: it is deleted after this object's connections are gone, so replies
    // it aborts on the way out call nothing back.
    , _network(new QNetworkAccessManager(this))
{
}

QUrl OpenMeteoWeatherProvider::geocodingQuery(const QUrl &base, const QString &location)
{
    QByteArray name = QUrl::toPercentEncoding(location);
    name.replace("%20", "+");
    return QUrl::fromEncoded(base.toEncoded(QUrl::StripTrailingSlash) + "/v1/search?name=" + name + "&count=1",
                             QUrl::StrictMode);
}

QUrl OpenMeteoWeatherProvider::forecastQuery(const QUrl &base, double latitude, double longitude)
{
    return QUrl::fromEncoded(base.toEncoded(QUrl::StripTrailingSlash) + "/v1/forecast?latitude="
                                 + coordinateText(latitude).toLatin1() + "&longitude="
                                 + coordinateText(longitude).toLatin1() + kForecastFields,
                             QUrl::StrictMode);
}

void OpenMeteoWeatherProvider::fetch(const QString &location, Callback done)
{
    _get(geocodingQuery(_endpoints.geocodingUrl, location), [this, location, done](std::optional<QByteArray> body) {
        std::optional<Coordinates> place;
        try {
            if (body)
                place = readCoordinates(*body);
        } catch (const std::exception &e) {
            qCInfo(lcWeather) << "Unreadable place lookup:" << e.what();
        }
        if (!place) {
            done(std::nullopt);
            return;
        }
        _get(forecastQuery(_endpoints.forecastUrl, place->latitude, place->longitude),
             [location, done](std::optional<QByteArray> body) {
                 std::optional<WeatherSnapshot> snapshot;
                 try {
                     if (body)
                         snapshot = readForecast(*body, location);
                 } catch (const std::exception &e) {
                     qCInfo(lcWeather) << "Unreadable forecast:" << e.what();
                 }
                 done(std::move(snapshot));
             });
    });
}

void OpenMeteoWeatherProvider::_get(const QUrl &url, std::function<void(std::optional<QByteArray>)> onBody)
{
    const int limit = int(_endpoints.timeLimit.count());
    QNetworkRequest request(url);
    // The transfer time-out only notices a silent connection; the timer bounds the whole request,
    // so a server that trickles its answer is cut off too.
    request.setTransferTimeout(limit);
    QNetworkReply *reply = _network->get(request);
    auto *deadline = new QTimer(reply);
    deadline->setSingleShot(true);
    connect(deadline, &QTimer::timeout, reply, &QNetworkReply::abort);
    deadline->start(limit);

    connect(reply, &QNetworkReply::finished, this, [reply, onBody = std::move(onBody)] {
        reply->deleteLater();
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (reply->error() != QNetworkReply::NoError || status != 200) {
            qCInfo(lcWeather) << "Weather query failed:" << reply->url().path() << status << reply->errorString();
            onBody(std::nullopt);
            return;
        }
        onBody(reply->readAll());
    });
}

// ---------------------------------------------------------------------------------------------
// WeatherService

WeatherService::WeatherService(const AppRepositories &repositories, WeatherEndpoints endpoints, QObject *parent)
    : QObject(parent)
    , _repos(repositories)
    , _endpoints(std::move(endpoints))
{
}

QString WeatherService::locationFor(const Farm &farm)
{
    // value_or keeps an empty label: a farm that cleared its label is not looked up by region.
    return farm.location_label.value_or(farm.region.value_or(QString()));
}

QString WeatherService::cacheId(const QString &farmId)
{
    return QStringLiteral("weather_") + farmId;
}

std::optional<WeatherSnapshot> WeatherService::_cached(const QString &farmId, const LocalDateTime &now) const
{
    const QMap<QString, QString> entry = _repos.settings.getWeatherCache(farmId);
    if (entry.isEmpty())
        return std::nullopt;
    const std::optional<LocalDateTime> fetchedAt = LocalDateTime::parse(entry.value(QStringLiteral("fetched_at")));
    if (!fetchedAt)
        return std::nullopt;
    // A negative age (the clock was set back) keeps the entry.
    const qint64 age = microsecondsBetween(*fetchedAt, now);
    if (age >= std::chrono::duration_cast<std::chrono::microseconds>(cacheLifetime).count())
        return std::nullopt;
    // A damaged payload is treated like a missing entry and fetched anew, rather than leaving the
    // farm without weather until the entry ages out.
    return WeatherSnapshot::fromJsonText(entry.value(QStringLiteral("payload_json")));
}

void WeatherService::load(const Farm &farm, const LocalDateTime &now, const QObject *receiver, Callback done)
{
    const QPointer<const QObject> guard(receiver);
    const bool watched = receiver != nullptr;
    auto deliver = [guard, watched, done = std::move(done)](const WeatherResult &result) {
        if (watched && !guard)
            return;
        done(result);
    };
    auto deliverLater = [this, deliver](WeatherResult result) {
        QMetaObject::invokeMethod(this, [deliver, result] { deliver(result); }, Qt::QueuedConnection);
    };

    std::optional<WeatherSnapshot> cached;
    try {
        cached = _cached(farm.id, now);
    } catch (const std::exception &e) {
        qCInfo(lcWeather) << "Weather cache unreadable:" << e.what();
        deliverLater({});
        return;
    }
    if (cached) {
        deliverLater({std::move(cached)});
        return;
    }

    // One provider per load; it lives as a child until its answer is in, so destroying this
    // service cancels the queries and nothing is called back.
    auto *provider = new OpenMeteoWeatherProvider(_endpoints, this);
    const QString farmId = farm.id;
    provider->fetch(locationFor(farm), [this, provider, farmId, now, deliver](std::optional<WeatherSnapshot> fetched) {
        provider->deleteLater();
        WeatherResult result;
        if (fetched) {
            try {
                _repos.settings.saveWeatherCache(cacheId(farmId), farmId, now, fetched->locationLabel,
                                                 fetched->toJsonText());
                result.snapshot = std::move(fetched);
            } catch (const std::exception &e) {
                qCInfo(lcWeather) << "Weather cache not saved:" << e.what();
            }
        }
        deliver(result);
    });
}
