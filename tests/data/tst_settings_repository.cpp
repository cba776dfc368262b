// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/test_support.h"

#include <QTest>

namespace {

const QString kPresets = QStringLiteral("pricing_presets");

// Writes a weather_cache row directly through SQLite, bypassing the repository, so a test can set
// up states that saveWeatherCache would not produce. location_label is always 'Hilltop', and
// fetched_at is bound as raw text exactly as given.
void insertCacheRow(TestDatabase &t, const QString &id, const QString &farmId, const char *fetchedAt,
                    const char *payload)
{
    SQLite::Statement insert(t.sqlite(), "INSERT INTO weather_cache (id, farm_id, fetched_at, location_label, "
                                         "payload_json) VALUES (?, ?, ?, 'Hilltop', ?)");
    insert.bind(1, id.toStdString());
    insert.bind(2, farmId.toStdString());
    insert.bind(3, fetchedAt);
    insert.bind(4, payload);
    insert.exec();
}

} // namespace

class TestSettingsRepository : public QObject
{
    Q_OBJECT

private slots:
    // get returns nullopt before a key is stored. Each later set replaces the value for its own
    // key only, so two writes to pricing_presets leave one row holding the last value, while
    // other_key keeps its own.
    void valuesAreStoredPerKey()
    {
        TestDatabase t;
        const SettingsRepository &settings = t.repos.settings;
        QCOMPARE(settings.get(kPresets), std::nullopt);

        settings.set(kPresets, R"([{"product":"Eggs"}])");
        settings.set("other_key", "kept");
        settings.set(kPresets, "[]");
        QCOMPARE(settings.get(kPresets), std::optional<QString>("[]"));
        QCOMPARE(settings.get("other_key"), std::optional<QString>("kept"));
        QCOMPARE(t.count("app_settings", "key = 'pricing_presets'"), 1);

        // An empty text is a value of its own, unlike NULL.
        settings.set("other_key", "");
        QCOMPARE(settings.get("other_key"), std::optional<QString>(""));
    }

    // A stored SQL NULL has to read back as nullopt, the same as a key that was never written.
    // This differs from the empty text checked at the end of the previous test.
    void nullValueReadsAsNone()
    {
        TestDatabase t;
        t.sqlite().exec("INSERT INTO app_settings (key, value) VALUES ('pricing_presets', NULL)");
        QCOMPARE(t.repos.settings.get(kPresets), std::nullopt);
    }

    // The label is optional. When one is given it comes back unchanged. When it is absent it is
    // stored as NULL and read back as an empty QString.
    void weatherCacheRoundTrip_data()
    {
        QTest::addColumn<bool>("hasLabel");
        QTest::addColumn<QString>("expectedLabel");

        QTest::newRow("with place name") << true << "Hilltop";
        QTest::newRow("without place name") << false << "";
    }

    // A forecast saved for the neighbouring farm must not show up for this farm, so the lookup is
    // keyed by farm_id.
    void weatherCacheRoundTrip()
    {
        QFETCH(bool, hasLabel);
        QFETCH(QString, expectedLabel);

        TestDatabase t;
        const Farm farm = t.addFarm();
        const Farm other = t.addFarm("Neighbour");
        const SettingsRepository &settings = t.repos.settings;
        QVERIFY(settings.getWeatherCache(farm.id).isEmpty());

        settings.saveWeatherCache("weather_" + other.id, other.id, at(2024, 5, 1), "Valley", "{}");
        QVERIFY(settings.getWeatherCache(farm.id).isEmpty());

        // 250000 microseconds is 0.25 s. The expected map below shows fetched_at read back with
        // millisecond precision, as "06:30:15.250".
        const LocalDateTime fetched = at(2024, 5, 2, 6, 30, 15, 250000);
        const QString payload = R"({"current":{"temperature":12.5}})";
        settings.saveWeatherCache("weather_" + farm.id, farm.id, fetched,
                                  hasLabel ? std::optional<QString>("Hilltop") : std::nullopt, payload);

        // getWeatherCache returns exactly these three keys.
        const QMap<QString, QString> expected{
            {"fetched_at", "2024-05-02T06:30:15.250"},
            {"payload_json", payload},
            {"location_label", expectedLabel},
        };
        QCOMPARE(settings.getWeatherCache(farm.id), expected);
        // Checks the stored column itself, which shows that a missing label is written as NULL and
        // not as empty text.
        QCOMPARE(t.count("weather_cache", hasLabel ? "location_label = 'Hilltop'" : "location_label IS NULL"), 1);
    }

    // Saving twice under the same id keeps a single row for the farm, and that row holds the
    // second save's payload, time and label. The other farm's row is left alone.
    void savingAgainKeepsOneForecastPerFarm()
    {
        TestDatabase t;
        const Farm farm = t.addFarm();
        const Farm other = t.addFarm("Neighbour");
        const SettingsRepository &settings = t.repos.settings;
        const QString id = "weather_" + farm.id;
        settings.saveWeatherCache("weather_" + other.id, other.id, at(2024, 5, 1), "Valley", R"({"n":0})");
        settings.saveWeatherCache(id, farm.id, at(2024, 5, 2, 6, 0), "Hilltop", R"({"n":1})");
        settings.saveWeatherCache(id, farm.id, at(2024, 5, 2, 9, 0), std::nullopt, R"({"n":2})");

        // farm.id is pasted into the condition text, and qPrintable turns the result into the C
        // string that count takes.
        const QString where = "farm_id = '" + farm.id + "'";
        QCOMPARE(t.count("weather_cache", qPrintable(where)), 1);
        const QMap<QString, QString> cache = settings.getWeatherCache(farm.id);
        QCOMPARE(cache.value("payload_json"), QStringLiteral(R"({"n":2})"));
        // A time given only to the hour is still returned in the full "HH:MM:SS.mmm" form.
        QCOMPARE(cache.value("fetched_at"), QStringLiteral("2024-05-02T09:00:00.000"));
        // The second save passed nullopt, so the earlier "Hilltop" label is cleared rather than
        // kept.
        QCOMPARE(cache.value("location_label"), QString());
        // The other farm's forecast stays.
        QCOMPARE(settings.getWeatherCache(other.id).value("payload_json"), QStringLiteral(R"({"n":0})"));
    }

    // getWeatherCache picks the row with the latest fetched_at. Row "b", at 08:59:59.999999 with
    // six fractional digits, still loses to row "a" at 09:00:00.000.
    void latestForecastWinsWhenSeveralAreStored()
    {
        TestDatabase t;
        const Farm farm = t.addFarm();
        // Written directly: the repository itself never leaves two rows for one farm.
        insertCacheRow(t, "a", farm.id, "2024-05-02T09:00:00.000", "newest");
        insertCacheRow(t, "b", farm.id, "2024-05-02T08:59:59.999999", "older");
        insertCacheRow(t, "c", farm.id, "2024-04-30T23:00:00.000", "oldest");
        QCOMPARE(t.repos.settings.getWeatherCache(farm.id).value("payload_json"), QStringLiteral("newest"));
    }

    // wipeFarm removes the farm's weather_cache rows. app_settings rows have no farm column, so
    // the pricing presets survive.
    void wipingTheFarmDropsItsForecastButKeepsSettings()
    {
        TestDatabase t;
        const Farm farm = t.addFarm();
        t.repos.settings.set(kPresets, R"([{"product":"Honey"}])");
        t.repos.settings.saveWeatherCache("weather_" + farm.id, farm.id, at(2024, 5, 2), "Hilltop", "{}");

        t.repos.farms.wipeFarm(farm.id);

        QVERIFY(t.repos.settings.getWeatherCache(farm.id).isEmpty());
        QCOMPARE(t.count("weather_cache"), 0);
        QCOMPARE(t.repos.settings.get(kPresets), std::optional<QString>(R"([{"product":"Honey"}])"));
    }
};

// Defines the test entry point for this class. The .moc include after it is needed because the
// Q_OBJECT class is declared in this .cpp file.
TILLORY_TEST_GUILESS_MAIN(TestSettingsRepository)
#include "tst_settings_repository.moc"
