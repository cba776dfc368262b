// SPDX-License-Identifier: GPL-3.0-or-later
// The forecast client against a local HTTP server that answers like the public services, the
// snapshot's stored JSON form, and the three-hour cache against a real database file.

#include "services/weather_service.h"
#include "support/local_http_server.h"
#include "support/test_support.h"

#include <QElapsedTimer>
#include <QTest>

#include <SQLiteCpp/Statement.h>

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>
#include <memory>

using namespace std::chrono_literals;
using Json = nlohmann::ordered_json;

namespace {

// The fixed tail of every forecast query the client is expected to send, appended after latitude
// and longitude. queries() compares whole request paths, so this text must match the client's
// field order and spelling byte for byte.
const QByteArray kForecastFields = "&current=temperature_2m,weather_code,wind_speed_10m,relative_humidity_2m"
                                   "&daily=temperature_2m_max,temperature_2m_min,precipitation_probability_max"
                                   "&forecast_days=2&timezone=auto";

// A one-result place lookup whose coordinates default to those in the forecast body. queries()
// overrides them to check how the client prints numbers into the forecast request.
Json geocodingJson(double latitude = 44.25, double longitude = -79.5)
{
    // Only latitude and longitude matter to the client: the "whole numbers keep .0" row succeeds
    // with nothing else. The other keys only make the answer look complete.
    return Json{{"results",
                 Json::array({Json{{"id", 6094817},
                                   {"name", "Brackenmoor"},
                                   {"latitude", latitude},
                                   {"longitude", longitude},
                                   {"country_code", "CA"},
                                   {"timezone", "America/Toronto"}}})},
                {"generationtime_ms", 0.41}};
}

/// A forecast as the service sends it; the test's own values go in through `edit`.
QByteArray forecastBody(const std::function<void(Json &)> &edit = {})
{
    // Index 0 of each daily array is today. The second day holds values that would raise alerts
    // (high 35.0, low -4.0, rain 90), so a client that reads the wrong index fails normalAnswer.
    // Humidity 67.9 checks truncation, and weather code 61 falls in the Rain band.
    Json json = Json::parse(R"({
        "latitude": 44.25, "longitude": -79.5, "timezone": "America/Toronto",
        "current_units": {"temperature_2m": "°C", "wind_speed_10m": "km/h"},
        "current": {"time": "2026-06-01T07:15", "interval": 900, "temperature_2m": 18,
                    "weather_code": 61, "wind_speed_10m": 12.5, "relative_humidity_2m": 67.9},
        "daily": {"time": ["2026-06-01", "2026-06-02"], "temperature_2m_max": [24.1, 35.0],
                  "temperature_2m_min": [9.8, -4.0], "precipitation_probability_max": [45, 90]}
    })");
    // The edit works on the parsed tree before it is dumped, so a row can drop a key or change a
    // type without restating the whole body.
    if (edit)
        edit(json);
    return QByteArray::fromStdString(json.dump());
}

// Because Json is ordered_json, keys are dumped in insertion order and the served text is stable
// from run to run.
QByteArray body(const Json &json)
{
    return QByteArray::fromStdString(json.dump());
}

// Both routes answer 200, and together they produce the snapshot normalAnswer checks. The cache
// tests fall back on this pair whenever the cache is missed.
void answerNormally(LocalHttpServer &server)
{
    server.route("/v1/search", {200, body(geocodingJson())});
    server.route("/v1/forecast", {200, forecastBody()});
}

// finished stays false only if the wait ran out. snapshot is nullopt when the provider reported
// failure or when no answer came. elapsedMs runs from before the provider was built until the
// callback.
struct Outcome
{
    bool finished = false;
    std::optional<WeatherSnapshot> snapshot;
    qint64 elapsedMs = 0;
};

/// Fetches through a fresh provider and waits for its answer (at most `wait`).
Outcome fetchFrom(const WeatherEndpoints &endpoints, const QString &location, std::chrono::milliseconds wait = 8s)
{
    // The callback captures this by reference, which holds because fetchFrom waits on the event
    // loop until the answer arrives or the wait ends.
    Outcome outcome;
    QElapsedTimer clock;
    clock.start();
    // The provider lives on the stack, so it is destroyed when fetchFrom returns, whether or not
    // it has answered.
    OpenMeteoWeatherProvider provider(endpoints);
    provider.fetch(location, [&](std::optional<WeatherSnapshot> snapshot) {
        outcome.finished = true;
        outcome.snapshot = std::move(snapshot);
        outcome.elapsedMs = clock.elapsed();
    });
    // qWaitFor runs the event loop until the callback sets finished or the wait elapses. Its
    // result overwrites finished, so a timeout reads as false.
    outcome.finished = QTest::qWaitFor([&] { return outcome.finished; }, int(wait.count()));
    return outcome;
}

// A snapshot unlike anything the local server produces (snow, "Cached place"), so cache tests can
// tell a cached result from a fetched one.
WeatherSnapshot cachedSnapshot()
{
    // The microsecond part of the timestamp checks that the stored fetchedAt keeps all six
    // fractional digits.
    WeatherSnapshot s = snowySnapshot(at(2026, 1, 15, 9, 30, 0, 123456), QStringLiteral("Cached place"));
    // A whole number, which the stored form still writes with its decimal point.
    s.windKph = 22.0;
    // Alerts are recomputed after the wind is changed so the snapshot stays consistent with its
    // own values. With the low at -8.25, only the frost alert is raised, as the expected JSON
    // shows.
    s.farmAlerts = farmAlertsFor(s.lowC, s.highC, s.rainProbability, s.windKph);
    return s;
}

// Writes the cache row directly rather than through the service, so a test can plant any
// fetched_at text and payload, including unreadable ones. The id comes from the same cacheId the
// service uses, so the service finds the row.
void insertCacheRow(TestDatabase &t, const QString &farmId, const QString &fetchedAt, const QString &payload)
{
    SQLite::Statement insert(t.sqlite(), "INSERT INTO weather_cache (id, farm_id, fetched_at, location_label, "
                                         "payload_json) VALUES (?, ?, ?, 'Cached place', ?)");
    insert.bind(1, WeatherService::cacheId(farmId).toStdString());
    insert.bind(2, farmId.toStdString());
    insert.bind(3, fetchedAt.toStdString());
    insert.bind(4, payload.toStdString());
    insert.exec();
}

// finished is false only if loadWeather's wait ran out. result is whatever the service last passed
// to the callback.
struct LoadOutcome
{
    bool finished = false;
    WeatherResult result;
};

// Passes no receiver object. lateResultsAreDropped covers loads with a receiver whose lifetime
// matters.
LoadOutcome loadWeather(WeatherService &service, const Farm &farm, const LocalDateTime &now)
{
    LoadOutcome outcome;
    service.load(farm, now, nullptr, [&](const WeatherResult &result) {
        outcome.finished = true;
        outcome.result = result;
    });
    // Waits at most 8000 ms on the event loop. Cached answers come through the same wait, so the
    // test does not assume they arrive synchronously.
    outcome.finished = QTest::qWaitFor([&] { return outcome.finished; }, 8000);
    return outcome;
}

// farmAlertsFor returns these texts in the order frost, heat, rain, wind, as the "all four" rows
// check.
const QString kFrost = QStringLiteral("Possible frost tonight — review sensitive crops and cold-sensitive animals.");
const QString kHeat = QStringLiteral("High heat expected — check livestock water and shade.");
const QString kRain = QStringLiteral("Heavy rain likely — inspect drainage and animal shelters.");
const QString kWind = QStringLiteral("Strong wind expected — secure loose equipment and check fencing.");

} // namespace

// Each *_data slot builds the rows for the slot of the same name, which reads them back with
// QFETCH.
class TestWeatherService : public QObject
{
    Q_OBJECT

private slots:
    // ---- Conditions and alerts

    void weatherCodes_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("condition");

        // Each tuple gives the first and last code of one band. Rows test both edges, so a
        // boundary moved by one code shows up as the neighbouring band's condition.
        const QList<std::tuple<int, int, const char *>> ranges{
            {0, 0, "Clear"},   {1, 3, "Partly cloudy"}, {4, 48, "Foggy"},         {49, 57, "Drizzle"},
            {58, 67, "Rain"},  {68, 77, "Snow"},         {78, 82, "Rain showers"}, {83, 86, "Snow showers"},
            {87, 99, "Thunderstorm"}};
        for (const auto &[first, last, condition] : ranges) {
            QTest::addRow("%d", first) << first << condition;
            // Skips the second row for a one-code band such as 0, which would otherwise be added
            // twice under the same name.
            if (last != first)
                QTest::addRow("%d", last) << last << condition;
        }
        // Codes past either end of the table, 100 and -1, fall back to "Unknown".
        QTest::newRow("100") << 100 << "Unknown";
        QTest::newRow("-1") << -1 << "Unknown";
    }

    void weatherCodes()
    {
        QFETCH(int, code);
        QFETCH(QString, condition);
        QCOMPARE(weatherConditionFor(code), condition);
    }

    void farmAlerts_data()
    {
        QTest::addColumn<double>("lowC");
        QTest::addColumn<double>("highC");
        QTest::addColumn<int>("rain");
        QTest::addColumn<double>("windKph");
        QTest::addColumn<QStringList>("alerts");

        const double nan = std::numeric_limits<double>::quiet_NaN();
        // The rows place each limit exactly: frost at a low of 2.0 or less, rain at 70 or more,
        // and heat at 32 and wind at 40 (each raised at the limit but not at 31.9 or 39.9).
        QTest::newRow("frost at 2.0") << 2.0 << 20.0 << 0 << 0.0 << QStringList{kFrost};
        QTest::newRow("no frost at 2.1") << 2.1 << 20.0 << 0 << 0.0 << QStringList{};
        QTest::newRow("rain at 70") << 10.0 << 20.0 << 70 << 0.0 << QStringList{kRain};
        QTest::newRow("no rain at 69") << 10.0 << 20.0 << 69 << 0.0 << QStringList{};
        QTest::newRow("heat and wind just below") << 10.0 << 31.9 << 0 << 39.9 << QStringList{};
        QTest::newRow("all four at their limits, in order")
            << 2.0 << 32.0 << 70 << 40.0 << QStringList{kFrost, kHeat, kRain, kWind};
        // NaN compares false with every limit, so no alert fires. This row fails if a comparison
        // is written as a negation, such as "not above 2".
        QTest::newRow("not-a-number raises nothing") << nan << nan << 0 << nan << QStringList{};
    }

    void farmAlerts()
    {
        QFETCH(double, lowC);
        QFETCH(double, highC);
        QFETCH(int, rain);
        QFETCH(double, windKph);
        QFETCH(QStringList, alerts);
        QCOMPARE(farmAlertsFor(lowC, highC, rain, windKph), alerts);
    }

    // ---- The stored JSON form

    void snapshotJsonKeepsOrderAndNumberKinds()
    {
        WeatherSnapshot s = cachedSnapshot();
        // A whole real must still be written as "1.0". This keeps it distinguishable from an
        // integer when the strict reader checks types.
        s.highC = 1; // a whole real stays a real
        const QString text = s.toJsonText();
        // The expected text fixes the key order. rainProbability and humidity are integers, every
        // temperature and the wind are reals, and fetchedAt carries microseconds.
        QCOMPARE(text, QStringLiteral(R"({"currentTempC":-3.5,"condition":"Snow","highC":1.0,"lowC":-8.25,)"
                                      R"("rainProbability":10,"windKph":22.0,"humidity":80,)"
                                      R"("fetchedAt":"2026-01-15T09:30:00.123456","locationLabel":"Cached place",)"
                                      R"("farmAlerts":[")")
                           + kFrost + QStringLiteral(R"("]})"));
        // Reading the text back yields a snapshot equal to the one written, compared through
        // WeatherSnapshot's equality.
        QCOMPARE(WeatherSnapshot::fromJsonText(text), std::optional<WeatherSnapshot>(s));

        // Integers are accepted where reals are stored.
        Json json = s.toJson();
        // An integer in a real field is accepted and read as 18.0. The reverse, a real where an
        // integer belongs, is rejected by the rainProbability = 45.0 row below.
        json["currentTempC"] = 18;
        const std::optional<WeatherSnapshot> read = WeatherSnapshot::fromJson(json);
        QVERIFY(read);
        QCOMPARE(read->currentTempC, 18.0);
    }

    void snapshotJsonReadingIsStrict_data()
    {
        QTest::addColumn<QByteArray>("text");

        const Json valid = cachedSnapshot().toJson();
        // One row per key of the valid form, each missing just that key, so every key is required.
        for (const auto &[key, value] : valid.items()) {
            Json without = valid;
            without.erase(key);
            QTest::addRow("without %s", key.c_str()) << body(without);
        }
        // Each pair replaces one value with a wrong type or an out-of-range value. Humidity at
        // 2^40 (1099511627776) is beyond a 32-bit int and must be rejected rather than truncated,
        // and "yesterday" is not a readable timestamp.
        const QList<std::pair<const char *, Json>> wrongTypes{
            {"currentTempC", "18"},          {"condition", nullptr},   {"rainProbability", 45.0},
            {"humidity", "80"},              {"farmAlerts", Json::array({1})}, {"farmAlerts", "Frost"},
            {"fetchedAt", "yesterday"},      {"humidity", Json(std::int64_t{1} << 40)},       {"highC", nullptr}};
        for (const auto &[key, value] : wrongTypes) {
            Json changed = valid;
            changed[key] = value;
            // The dumped value is part of the row name, so keys that appear twice, such as
            // humidity and farmAlerts, still get distinct row names.
            QTest::addRow("%s = %s", key, value.dump().c_str()) << body(changed);
        }
        // The top level must be an object. Broken and empty text are rejected as well.
        QTest::newRow("an array") << QByteArray("[]");
        QTest::newRow("not JSON") << QByteArray(R"({"currentTempC": )");
        QTest::newRow("empty") << QByteArray();
    }

    void snapshotJsonReadingIsStrict()
    {
        QFETCH(QByteArray, text);
        QCOMPARE(WeatherSnapshot::fromJsonText(QString::fromUtf8(text)), std::nullopt);
    }

    // ---- The forecast client

    void normalAnswer()
    {
        LocalHttpServer server;
        answerNormally(server);

        // Bracketing the fetch with two clock readings checks that fetchedAt is local time taken
        // during the fetch, without fixing its exact value.
        const LocalDateTime before = LocalDateTime::now();
        const Outcome outcome = fetchFrom(server.weatherEndpoints(), QStringLiteral("Brackenmoor Region, ON"));
        const LocalDateTime after = LocalDateTime::now();

        QVERIFY(outcome.finished);
        QVERIFY(outcome.snapshot);
        const WeatherSnapshot &s = *outcome.snapshot;
        QCOMPARE(s.currentTempC, 18.0);
        QCOMPARE(s.condition, QStringLiteral("Rain"));
        // Today is the first day of the series, not the second.
        QCOMPARE(s.highC, 24.1);
        QCOMPARE(s.lowC, 9.8);
        QCOMPARE(s.rainProbability, 45);
        QCOMPARE(s.windKph, 12.5);
        // 67.9 becomes 67: the fraction is dropped, not rounded.
        QCOMPARE(s.humidity, 67);
        // The label is the location string as given, not the name the lookup returned.
        QCOMPARE(s.locationLabel, QStringLiteral("Brackenmoor Region, ON"));
        // No alerts, because low 9.8, high 24.1, rain 45 and wind 12.5 all lie inside the limits.
        QCOMPARE(s.farmAlerts, QStringList{});
        QVERIFY(before <= s.fetchedAt && s.fetchedAt <= after);
        // Exactly one lookup and one forecast request.
        QCOMPARE(server.requests.size(), 2);
    }

    void alertsComeFromTheForecast()
    {
        LocalHttpServer server;
        server.route("/v1/search", {200, body(geocodingJson())});
        // Only today's entries are moved onto the limits, and they are written as integers where
        // the service normally sends reals. This checks both that integers are accepted and that
        // alerts come from index 0.
        server.route("/v1/forecast", {200, forecastBody([](Json &j) {
                                          j["daily"]["temperature_2m_min"][0] = 2;
                                          j["daily"]["temperature_2m_max"][0] = 32;
                                          j["daily"]["precipitation_probability_max"][0] = 70;
                                          j["current"]["wind_speed_10m"] = 40;
                                      })});
        const Outcome outcome = fetchFrom(server.weatherEndpoints(), QStringLiteral("Hilltop"));
        QVERIFY(outcome.snapshot);
        QCOMPARE(outcome.snapshot->farmAlerts, (QStringList{kFrost, kHeat, kRain, kWind}));
    }

    void nullRainProbabilityIsZero()
    {
        LocalHttpServer server;
        server.route("/v1/search", {200, body(geocodingJson())});
        server.route("/v1/forecast", {200, forecastBody([](Json &j) {
                                          // A null for today reads as 0 % instead of failing the
                                          // fetch. The 90 on the second day must not be used in
                                          // its place.
                                          j["daily"]["precipitation_probability_max"] = Json::array({nullptr, 90});
                                      })});
        const Outcome outcome = fetchFrom(server.weatherEndpoints(), QStringLiteral("Hilltop"));
        QVERIFY(outcome.snapshot);
        QCOMPARE(outcome.snapshot->rainProbability, 0);
    }

    void queries_data()
    {
        QTest::addColumn<QString>("location");
        QTest::addColumn<QByteArray>("place");
        QTest::addColumn<QByteArray>("geocoding");
        QTest::addColumn<QByteArray>("forecast");

        // Spaces become '+', the comma becomes %2C, and count=1 asks the lookup for a single
        // result.
        QTest::newRow("blanks and comma")
            << "Brackenmoor Region, ON" << body(geocodingJson(44.25, -79.5))
            << QByteArray("/v1/search?name=Brackenmoor+Region%2C+ON&count=1")
            << "/v1/forecast?latitude=44.25&longitude=-79.5" + kForecastFields;
        // The ü goes out as its UTF-8 bytes in percent form. &, +, ?, / and = are escaped so none
        // of them can split the query.
        QTest::newRow("UTF-8 and delimiters")
            << QStringLiteral("Zürich & Co+1 ?/=") << body(geocodingJson(47.3666671, 8.55))
            << QByteArray("/v1/search?name=Z%C3%BCrich+%26+Co%2B1+%3F%2F%3D&count=1")
            << "/v1/forecast?latitude=47.3666671&longitude=8.55" + kForecastFields;
        // Integer coordinates in the lookup are accepted and printed with ".0", so 60 becomes
        // "60.0".
        QTest::newRow("whole numbers keep .0")
            << "Oslo" << QByteArray(R"({"results":[{"latitude":60,"longitude":-75.0}]})")
            << QByteArray("/v1/search?name=Oslo&count=1")
            << "/v1/forecast?latitude=60.0&longitude=-75.0" + kForecastFields;
        // 0.00001 is printed in fixed notation, not exponent form. 0.1 + 0.2 is printed with the
        // 17 digits needed to read back as the same double.
        QTest::newRow("no exponent, shortest round trip")
            << "Null Island" << body(geocodingJson(0.00001, 0.1 + 0.2)) << QByteArray("/v1/search?name=Null+Island&count=1")
            << "/v1/forecast?latitude=0.00001&longitude=0.30000000000000004" + kForecastFields;
        // An empty location is still sent, as "name=".
        QTest::newRow("empty location is still sent")
            << "" << body(geocodingJson()) << QByteArray("/v1/search?name=&count=1")
            << "/v1/forecast?latitude=44.25&longitude=-79.5" + kForecastFields;
    }

    // server.requests records each request's path and query in arrival order. Comparing the whole
    // list checks both requests and that no others were made.
    void queries()
    {
        QFETCH(QString, location);
        QFETCH(QByteArray, place);
        QFETCH(QByteArray, geocoding);
        QFETCH(QByteArray, forecast);

        LocalHttpServer server;
        server.route("/v1/search", {200, place});
        server.route("/v1/forecast", {200, forecastBody()});
        const Outcome outcome = fetchFrom(server.weatherEndpoints(), location);
        QVERIFY(outcome.snapshot);
        // The label is the location as passed, even when that is empty.
        QCOMPARE(outcome.snapshot->locationLabel, location);
        QCOMPARE(server.requests, (QList<QByteArray>{geocoding, forecast}));
    }

    void failuresGiveNothing_data()
    {
        QTest::addColumn<int>("geocodingStatus");
        QTest::addColumn<QByteArray>("geocodingBody");
        QTest::addColumn<int>("forecastStatus");
        QTest::addColumn<QByteArray>("forecastBody");
        // The number of requests the server should see. 1 means the client stopped after the
        // lookup; 2 means it also asked for the forecast.
        QTest::addColumn<int>("requests");

        const QByteArray place = body(geocodingJson());
        const QByteArray forecast = forecastBody();
        // These build a forecast body with one key of "current" or "daily" removed or replaced.
        auto without = [](const char *object, const char *key) {
            return forecastBody([=](Json &j) { j[object].erase(key); });
        };
        auto replaced = [](const char *object, const char *key, Json value) {
            return forecastBody([=](Json &j) { j[object][key] = value; });
        };

        // The place lookup fails: no forecast query follows.
        QTest::newRow("no results") << 200 << QByteArray(R"({"generationtime_ms":0.3})") << 200 << forecast << 1;
        QTest::newRow("null results") << 200 << QByteArray(R"({"results":null})") << 200 << forecast << 1;
        QTest::newRow("empty results") << 200 << QByteArray(R"({"results":[]})") << 200 << forecast << 1;
        QTest::newRow("lookup 404") << 404 << place << 200 << forecast << 1;
        // A 2xx status other than 200 also counts as failure.
        QTest::newRow("lookup 203") << 203 << place << 200 << forecast << 1;
        // Cutting the body in half leaves JSON that cannot be parsed.
        QTest::newRow("lookup malformed") << 200 << place.left(place.size() / 2) << 200 << forecast << 1;
        // The coordinates must be numbers. Text that looks like a number is rejected.
        QTest::newRow("latitude as text") << 200 << QByteArray(R"({"results":[{"latitude":"44.2","longitude":1.0}]})")
                                          << 200 << forecast << 1;
        QTest::newRow("no longitude") << 200 << QByteArray(R"({"results":[{"latitude":44.2}]})") << 200 << forecast
                                      << 1;

        // The forecast fails.
        QTest::newRow("forecast 500") << 200 << place << 500 << forecast << 2;
        QTest::newRow("forecast malformed") << 200 << place << 200 << forecast.left(forecast.size() - 1) << 2;
        QTest::newRow("forecast is an array") << 200 << place << 200 << QByteArray("[]") << 2;
        QTest::newRow("no current") << 200 << place << 200 << forecastBody([](Json &j) { j.erase("current"); }) << 2;
        QTest::newRow("no temperature") << 200 << place << 200 << without("current", "temperature_2m") << 2;
        QTest::newRow("no weather code") << 200 << place << 200 << without("current", "weather_code") << 2;
        QTest::newRow("no wind") << 200 << place << 200 << without("current", "wind_speed_10m") << 2;
        QTest::newRow("no humidity") << 200 << place << 200 << without("current", "relative_humidity_2m") << 2;
        QTest::newRow("no daily high") << 200 << place << 200 << without("daily", "temperature_2m_max") << 2;
        QTest::newRow("no daily low") << 200 << place << 200 << without("daily", "temperature_2m_min") << 2;
        QTest::newRow("no rain series") << 200 << place << 200 << without("daily", "precipitation_probability_max")
                                        << 2;
        // An empty array means there is no entry for today, which fails. This differs from a null
        // rain entry, which reads as 0.
        QTest::newRow("empty daily low") << 200 << place << 200
                                         << replaced("daily", "temperature_2m_min", Json::array()) << 2;
        QTest::newRow("weather code as text") << 200 << place << 200 << replaced("current", "weather_code", "61")
                                              << 2;
        // A null current temperature fails the fetch, unlike a null rain probability.
        QTest::newRow("null temperature") << 200 << place << 200 << replaced("current", "temperature_2m", nullptr)
                                          << 2;
        QTest::newRow("rain as text") << 200 << place << 200
                                      << replaced("daily", "precipitation_probability_max", Json::array({"45"})) << 2;
    }

    void failuresGiveNothing()
    {
        QFETCH(int, geocodingStatus);
        QFETCH(QByteArray, geocodingBody);
        QFETCH(int, forecastStatus);
        QFETCH(QByteArray, forecastBody);
        QFETCH(int, requests);

        // Each route gets its own status and body from the row.
        LocalHttpServer server;
        server.route("/v1/search", {geocodingStatus, geocodingBody});
        server.route("/v1/forecast", {forecastStatus, forecastBody});
        const Outcome outcome = fetchFrom(server.weatherEndpoints(), QStringLiteral("Hilltop"));
        QVERIFY(outcome.finished);
        QCOMPARE(outcome.snapshot, std::nullopt);
        QCOMPARE(server.requests.size(), requests);
    }

    void noNetworkGivesNothingLater()
    {
        // Both endpoints point at an address that refuses connections, with a 5 s limit.
        const QUrl closed = LocalHttpServer::refusingUrl();
        bool finished = false;
        // Starting from a value rather than nullopt proves the callback actually wrote nullopt.
        std::optional<WeatherSnapshot> snapshot = WeatherSnapshot{};
        OpenMeteoWeatherProvider provider({closed, closed, 5s});
        provider.fetch(QStringLiteral("Hilltop"), [&](std::optional<WeatherSnapshot> s) {
            finished = true;
            snapshot = std::move(s);
        });
        // Even an immediate failure must not call back inside fetch(). The answer has to arrive
        // later, from the event loop.
        QVERIFY2(!finished, "the answer must come on the event loop, not inside fetch()");
        // Polls the event loop for up to 5000 ms until the callback has run.
        QTRY_VERIFY_WITH_TIMEOUT(finished, 5000);
        QCOMPARE(snapshot, std::nullopt);
    }

    void slowServiceTimesOut_data()
    {
        QTest::addColumn<int>("geocodingMode");
        QTest::addColumn<int>("forecastMode");

        using Mode = LocalHttpServer::Mode;
        // Stall keeps a route silent. Each row slows only one of the two routes.
        QTest::newRow("lookup stalls") << int(Mode::Stall) << int(Mode::Answer);
        QTest::newRow("forecast stalls") << int(Mode::Answer) << int(Mode::Stall);
        // Never silent for long, yet slower than the limit as a whole.
        QTest::newRow("lookup trickles") << int(Mode::Trickle) << int(Mode::Answer);
        QTest::newRow("forecast trickles") << int(Mode::Answer) << int(Mode::Trickle);
    }

    void slowServiceTimesOut()
    {
        QFETCH(int, geocodingMode);
        QFETCH(int, forecastMode);

        using Mode = LocalHttpServer::Mode;
        LocalHttpServer server;
        server.route("/v1/search", {200, body(geocodingJson()), Mode(geocodingMode)});
        server.route("/v1/forecast", {200, forecastBody(), Mode(forecastMode)});
        // A 400 ms limit per fetch. The 10 s wait is long enough that a missing timeout shows as a
        // late or absent answer rather than a hung test.
        const auto limit = 400ms;
        const Outcome outcome = fetchFrom(server.weatherEndpoints(limit), QStringLiteral("Hilltop"), 10s);
        QVERIFY(outcome.finished);
        QCOMPARE(outcome.snapshot, std::nullopt);
        // The answer may come up to 50 ms before the limit, allowing for timer granularity. The
        // upper bound allows one limit per request plus slack: 2 × 400 + 1500 = 2300 ms.
        QVERIFY2(outcome.elapsedMs >= limit.count() - 50, qPrintable(QString::number(outcome.elapsedMs)));
        QVERIFY2(outcome.elapsedMs < 2 * limit.count() + 1500, qPrintable(QString::number(outcome.elapsedMs)));
    }

    void destroyedProviderCallsNothing()
    {
        // Destroyed while the forecast query is under way.
        LocalHttpServer server;
        server.route("/v1/search", {200, body(geocodingJson())});
        server.route("/v1/forecast", {200, forecastBody(), LocalHttpServer::Mode::Stall});
        bool called = false;
        // With a 100 ms limit, a provider that survived would time out and call back well within
        // the 200 ms wait below.
        auto provider = std::make_unique<OpenMeteoWeatherProvider>(server.weatherEndpoints(100ms));
        provider->fetch(QStringLiteral("Hilltop"), [&](std::optional<WeatherSnapshot>) { called = true; });
        // Waits until the forecast request has reached the server, meaning the lookup has finished
        // and the provider is mid-query.
        QTRY_COMPARE(server.requests.size(), 2);
        provider.reset();
        // Twice the limit, so any timeout or late reply would have been delivered.
        QTest::qWait(200);
        QVERIFY(!called);
    }

    // ---- The cache rule

    void cacheRule_data()
    {
        QTest::addColumn<QString>("fetchedAt");
        QTest::addColumn<QString>("payload");
        QTest::addColumn<bool>("used");

        // The current time used in cacheRule is 12:00:00.500000. Each fetched_at below is measured
        // against it.
        const QString payload = cachedSnapshot().toJsonText();
        // now is 2026-06-01 12:00:00.500000
        QTest::newRow("2 h 59 min old") << "2026-06-01T09:01:00.500" << payload << true;
        // 2 h 59 min 59.999999 s old, so still used. The age is compared to the microsecond.
        QTest::newRow("1 µs short of 3 h") << "2026-06-01T09:00:00.500001" << payload << true;
        // Exactly 3 h counts as stale: an entry is used only while its age is below 3 h.
        QTest::newRow("exactly 3 h old") << "2026-06-01T09:00:00.500" << payload << false;
        QTest::newRow("a day old") << "2026-05-31T12:00:00.500" << payload << false;
        // An entry stamped 20 h ahead is still used.
        QTest::newRow("from the future") << "2026-06-02T08:00:00.000" << payload << true;
        // An unreadable timestamp or an unreadable payload leads to a new fetch, not a failed
        // load.
        QTest::newRow("unreadable date") << "around nine" << payload << false;
        QTest::newRow("damaged payload") << "2026-06-01T11:00:00.000" << "{\"currentTempC\":" << false;
        // Renaming the humidity key leaves a payload that is missing a required key.
        QTest::newRow("payload missing a key")
            << "2026-06-01T11:00:00.000" << QString(payload).replace(QStringLiteral("\"humidity\""), QStringLiteral("\"h\""))
            << false;
        // A null fetchedAt means no row is inserted at all. cacheRule tests isNull, not isEmpty.
        QTest::newRow("no entry") << QString() << QString() << false;
    }

    void cacheRule()
    {
        QFETCH(QString, fetchedAt);
        QFETCH(QString, payload);
        QFETCH(bool, used);

        TestDatabase t;
        Farm farm = t.addFarm();
        farm.location_label = QStringLiteral("Brackenmoor Region, ON");
        if (!fetchedAt.isNull())
            insertCacheRow(t, farm.id, fetchedAt, payload);
        LocalHttpServer server;
        answerNormally(server);
        // The service reads and writes the cache through the test database's repositories and
        // fetches from the local server.
        WeatherService service(t.repos, server.weatherEndpoints());

        const LocalDateTime now = at(2026, 6, 1, 12, 0, 0, 500000);
        const LoadOutcome outcome = loadWeather(service, farm, now);
        QVERIFY(outcome.finished);
        QVERIFY(!outcome.result.failed());
        const WeatherSnapshot &s = *outcome.result.snapshot;
        // The entry is read after the load, because on a miss the service must already have
        // written the new snapshot.
        const QMap<QString, QString> entry = t.repos.settings.getWeatherCache(farm.id);
        // One row in every case: a new fetch replaces the farm's entry instead of adding a second
        // one.
        QCOMPARE(t.count("weather_cache"), 1);

        if (used) {
            QCOMPARE(server.requests.size(), 0);
            QCOMPARE(s, cachedSnapshot());
            // Not written again: the entry keeps its age.
            QCOMPARE(entry.value("fetched_at"), fetchedAt);
            QCOMPARE(entry.value("payload_json"), payload);
        } else {
            QCOMPARE(server.requests.size(), 2);
            QCOMPARE(s.locationLabel, QStringLiteral("Brackenmoor Region, ON"));
            QCOMPARE(s.condition, QStringLiteral("Rain"));
            QCOMPARE(t.count("weather_cache", qPrintable("id = 'weather_" + farm.id + "'")), 1);
            // fetched_at is stored as the time passed to load, in LocalDateTime::toString form,
            // not the wall clock at save time.
            QCOMPARE(entry.value("fetched_at"), now.toString());
            QCOMPARE(entry.value("location_label"), s.locationLabel);
            QCOMPARE(WeatherSnapshot::fromJsonText(entry.value("payload_json")), std::optional<WeatherSnapshot>(s));
        }
    }

    void locationFallback_data()
    {
        QTest::addColumn<std::optional<QString>>("label");
        QTest::addColumn<std::optional<QString>>("region");
        QTest::addColumn<QByteArray>("name");

        using Text = std::optional<QString>;
        // A label that is present wins, even an empty one. The region is used only when there is
        // no label, and with neither the name is empty.
        QTest::newRow("label first") << Text("Hill Farm Road") << Text("Ontario") << QByteArray("Hill+Farm+Road");
        QTest::newRow("empty label counts") << Text("") << Text("Ontario") << QByteArray("");
        QTest::newRow("region without label") << Text() << Text("Ontario") << QByteArray("Ontario");
        QTest::newRow("neither") << Text() << Text() << QByteArray("");
    }

    void locationFallback()
    {
        QFETCH(std::optional<QString>, label);
        QFETCH(std::optional<QString>, region);
        QFETCH(QByteArray, name);

        TestDatabase t;
        Farm farm = t.addFarm();
        farm.location_label = label;
        farm.region = region;
        LocalHttpServer server;
        // The lookup finds nothing, so the load fails after exactly one request. That lets the
        // test read which name was sent.
        server.route("/v1/search", {200, R"({"generationtime_ms":0.2})"});
        WeatherService service(t.repos, server.weatherEndpoints());

        const LoadOutcome outcome = loadWeather(service, farm, at(2026, 6, 1, 12));
        QVERIFY(outcome.finished);
        QVERIFY(outcome.result.failed());
        QCOMPARE(server.requests, QList<QByteArray>{"/v1/search?name=" + name + "&count=1"});
        // A failed fetch writes nothing to the cache.
        QCOMPARE(t.count("weather_cache"), 0);
    }

    void databaseErrorsFailTheWeather_data()
    {
        QTest::addColumn<bool>("cacheReadable");
        QTest::addColumn<int>("requests");

        // A cache that cannot be read fails the load before any request. A cache that cannot be
        // saved still fails it, after both requests.
        QTest::newRow("cache cannot be read") << false << 0;
        QTest::newRow("cache cannot be saved") << true << 2;
    }

    void databaseErrorsFailTheWeather()
    {
        QFETCH(bool, cacheReadable);
        QFETCH(int, requests);

        TestDatabase t;
        Farm farm = t.addFarm();
        farm.location_label = QStringLiteral("Hilltop");
        LocalHttpServer server;
        answerNormally(server);
        WeatherService service(t.repos, server.weatherEndpoints());
        // refuseWrites blocks INSERTs on weather_cache, so only the save fails. Dropping the table
        // makes the read fail too.
        if (cacheReadable)
            t.refuseWrites({QStringLiteral("weather_cache"), QStringLiteral("INSERT")});
        else
            t.sqlite().exec("DROP TABLE weather_cache");

        const LoadOutcome outcome = loadWeather(service, farm, at(2026, 6, 1, 12));
        QVERIFY(outcome.finished);
        QVERIFY(outcome.result.failed());
        QCOMPARE(server.requests.size(), requests);
    }

    void lateResultsAreDropped_data()
    {
        QTest::addColumn<bool>("cached");
        QTest::addColumn<bool>("destroyService");

        QTest::newRow("receiver gone, fetching") << false << false;
        QTest::newRow("receiver gone, from cache") << true << false;
        QTest::newRow("service gone, fetching") << false << true;
        QTest::newRow("service gone, from cache") << true << true;
    }

    void lateResultsAreDropped()
    {
        QFETCH(bool, cached);
        QFETCH(bool, destroyService);

        TestDatabase t;
        Farm farm = t.addFarm();
        farm.location_label = QStringLiteral("Hilltop");
        const LocalDateTime now = at(2026, 6, 1, 12);
        if (cached)
            insertCacheRow(t, farm.id, now.addSecs(-60).toString(), cachedSnapshot().toJsonText());
        LocalHttpServer server;
        answerNormally(server);
        // Both are heap objects, so either can be destroyed right after load returns and before
        // the event loop runs.
        auto service = std::make_unique<WeatherService>(t.repos, server.weatherEndpoints());
        auto receiver = std::make_unique<QObject>();

        bool called = false;
        // The callback is tied to the receiver, so destroying either the receiver or the service
        // must stop it from being called.
        service->load(farm, now, receiver.get(), [&](const WeatherResult &) { called = true; });
        if (destroyService)
            service.reset();
        else
            receiver.reset();
        if (!cached && !destroyService) {
            // The forecast still reaches the cache for the next load.
            QTRY_COMPARE(t.count("weather_cache"), 1);
        }
        // 200 ms of event loop time gives any queued callback the chance to run before the check.
        QTest::qWait(200);
        QVERIFY(!called);
    }
};

TILLORY_TEST_GUILESS_MAIN(TestWeatherService)
#include "tst_weather_service.moc"
