// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/core/farm_state.h"
#include "app/core/locale_controller.h"
#include "data/models/inventory_weather_models.h"
#include "features/dashboard/dashboard_chore_list_model.h"
#include "features/dashboard/dashboard_event_list_model.h"
#include "features/dashboard/dashboard_stat_list_model.h"
#include "services/weather_service.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <optional>

/// The dashboard's state: today's and this month's figures, the chores that are due, the
/// coming two weeks' events and the farm's weather, for the farm state's current farm.
///
/// load() reads everything from the repositories at once and clears `loading`; only then does
/// it ask for the weather, which answers later (from the three-hour cache, or from the network)
/// while `weatherLoading` is set. A failed read sets `loadError` and clears `loading`, so the
/// screen can offer a retry instead of spinning. Texts follow language changes of the locale
/// controller.
class DashboardScreenModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(FarmState *farmState READ farmState WRITE setFarmState NOTIFY farmStateChanged REQUIRED)
    Q_PROPERTY(LocaleController *localeController READ localeController WRITE setLocaleController NOTIFY
                   localeControllerChanged)

    /// The farm's name as stored; "Dashboard" when there is no farm.
    Q_PROPERTY(QString title READ title NOTIFY titleChanged)
    /// Set until the first load has ended (in success or failure); a refresh leaves it clear.
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)
    /// Empty, or the message of the last load's failed read; the figures of the load before stay.
    Q_PROPERTY(QString loadError READ loadError NOTIFY loadErrorChanged)

    Q_PROPERTY(int eggsToday READ eggsToday NOTIFY figuresChanged)
    Q_PROPERTY(int activeAnimals READ activeAnimals NOTIFY figuresChanged)
    Q_PROPERTY(int lowStockItems READ lowStockItems NOTIFY figuresChanged)
    Q_PROPERTY(double expensesThisMonth READ expensesThisMonth NOTIFY figuresChanged)
    /// Income records plus sales of this month.
    Q_PROPERTY(double incomeThisMonth READ incomeThisMonth NOTIFY figuresChanged)
    Q_PROPERTY(QString expensesText READ expensesText NOTIFY figuresChanged)
    Q_PROPERTY(QString incomeText READ incomeText NOTIFY figuresChanged)
    /// The five statistic tiles, in order.
    Q_PROPERTY(DashboardStatListModel *stats READ stats CONSTANT)
    /// At most three open chores due by today 23:59 or undated.
    Q_PROPERTY(DashboardChoreListModel *chores READ chores CONSTANT)
    /// At most five events from now to two weeks ahead.
    Q_PROPERTY(DashboardEventListModel *events READ events CONSTANT)

    /// Set while the weather of the last load is still on its way; the weather of the load
    /// before (if any) stays available meanwhile.
    Q_PROPERTY(bool weatherLoading READ weatherLoading NOTIFY weatherChanged)
    /// Whether there is weather to show; false after a failed weather query.
    Q_PROPERTY(bool weatherAvailable READ weatherAvailable NOTIFY weatherChanged)
    /// The current temperature and the condition: "18°C · Rain".
    Q_PROPERTY(QString weatherSummary READ weatherSummary NOTIFY weatherChanged)
    /// The translated condition alone.
    Q_PROPERTY(QString weatherCondition READ weatherCondition NOTIFY weatherChanged)
    /// "High 24° / Low 10° · Rain 45% · Wind 13 km/h", translated.
    Q_PROPERTY(QString weatherDetails READ weatherDetails NOTIFY weatherChanged)
    /// The place the forecast was looked up for, as stored.
    Q_PROPERTY(QString weatherLocation READ weatherLocation NOTIFY weatherChanged)
    /// The farm alerts, translated, in their stored order (without a bullet).
    Q_PROPERTY(QStringList weatherAlerts READ weatherAlerts NOTIFY weatherChanged)

public:
    /// Gives the moment a load takes as "now".
    using Clock = std::function<LocalDateTime()>;

    /// How many chores and events the dashboard lists at most.
    static constexpr int maxChores = 3;
    static constexpr int maxEvents = 5;
    /// How far ahead the events reach: fourteen days.
    static constexpr qint64 eventWindowSeconds = 14 * 24 * 3600;

    explicit DashboardScreenModel(QObject *parent = nullptr);
    ~DashboardScreenModel() override;

    FarmState *farmState() const { return _farmState; }
    void setFarmState(FarmState *farmState);
    LocaleController *localeController() const { return _locale; }
    void setLocaleController(LocaleController *locale);
    /// Where the weather queries go (tests point them at a local server).
    void setWeatherEndpoints(const WeatherEndpoints &endpoints);
    /// Replaces the clock (LocalDateTime::now by default); read once at the start of each load.
    void setClock(Clock clock);

    QString title() const;
    bool loading() const { return _loading; }
    QString loadError() const;

    const DashboardFigures &figures() const { return _stats.figures(); }
    int eggsToday() const { return figures().eggsToday; }
    int activeAnimals() const { return figures().activeAnimals; }
    int lowStockItems() const { return figures().lowStockItems; }
    double expensesThisMonth() const { return figures().expensesThisMonth; }
    double incomeThisMonth() const { return figures().incomeThisMonth; }
    QString expensesText() const;
    QString incomeText() const;
    DashboardStatListModel *stats() { return &_stats; }
    DashboardChoreListModel *chores() { return &_chores; }
    DashboardEventListModel *events() { return &_events; }

    bool weatherLoading() const { return _weatherLoading; }
    bool weatherAvailable() const { return _weather.has_value(); }
    const std::optional<WeatherSnapshot> &weather() const { return _weather; }
    QString weatherSummary() const;
    QString weatherCondition() const;
    QString weatherDetails() const;
    QString weatherLocation() const;
    QStringList weatherAlerts() const;

    /// The statistic grid's columns for an available width: 4 from 1000, 3 from 600, else 2.
    Q_INVOKABLE static int statColumns(qreal width);
    /// How many of `count` tiles laid out `columns` to a row share the row of the tile at `index`:
    /// `columns` in a full row, fewer in the last one, whose tiles widen to fill it.
    Q_INVOKABLE static int statRowLength(int index, int count, int columns);

    /// Reads the current farm's figures, chores and events, then asks for its weather. Without a
    /// farm nothing happens.
    Q_INVOKABLE void load();
    /// `load` once the event loop is free again, so the screen's first frame shows first.
    Q_INVOKABLE void loadSoon();
    /// The same as load(); what pull-to-refresh and F5 call.
    Q_INVOKABLE void refresh() { load(); }

signals:
    void farmStateChanged();
    void localeControllerChanged();
    void titleChanged();
    void loadingChanged();
    void loadErrorChanged();
    void figuresChanged();
    void weatherChanged();

private:
    void _setLoading(bool loading);
    void _setLoadError(const std::optional<QString> &message);
    /// Reads and shows the figures, chores and events; false (with `loadError`) when a read failed.
    bool _readRecords(const Farm &farm, const LocalDateTime &now);
    /// Reads the records again after another screen changed them, leaving the weather as it is.
    void _followRecords();
    void _startWeather(const Farm &farm, const LocalDateTime &now);
    void _resetWeatherService();
    void _retranslate();

    QPointer<FarmState> _farmState;
    QPointer<LocaleController> _locale;
    WeatherEndpoints _endpoints;
    Clock _clock;

    bool _loading = true;
    /// SQLite's message of the failed read, untranslated; the property wraps it in a sentence.
    std::optional<QString> _loadErrorMessage;
    DashboardStatListModel _stats;
    DashboardChoreListModel _chores;
    DashboardEventListModel _events;

    bool _weatherLoading = false;
    std::optional<WeatherSnapshot> _weather;
    /// Counts loads, so that the weather answer of an earlier load is not shown after a later one.
    quint64 _loadNumber = 0;

    // Last, so it goes first on destruction: its queries under way are dropped before anything
    // else of this model is gone.
    std::unique_ptr<WeatherService> _weatherService;
};
