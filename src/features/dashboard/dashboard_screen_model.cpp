// SPDX-License-Identifier: GPL-3.0-or-later
#include "features/dashboard/dashboard_screen_model.h"

#include "data/repositories/app_repositories.h"
#include "l10n/l10n.h"
#include "services/error_text.h"
#include "utils/formatters.h"
#include "utils/source_binding.h"

#include <QTimer>

#include <cmath>
#include <exception>

namespace {

/// Everything one load reads, built afresh and handed to the model only when every read worked.
struct DashboardData
{
    DashboardFigures figures;
    QList<FarmTask> chores;
    QList<CalendarEvent> events;
};

/// Reads the farm's figures, chores and events as of `now`, one read after the other. A
/// failing read throws what the repository threw.
DashboardData readDashboard(const AppRepositories &repos, const QString &farmId, const LocalDateTime &now)
{
    const QDate todayDate = now.date();
    const LocalDateTime today = LocalDateTime::startOfDay(todayDate);
    const LocalDateTime monthStart = LocalDateTime::startOfDay(QDate(todayDate.year(), todayDate.month(), 1));
    // Chores due later today still count; one due tomorrow at midnight does not.
    const LocalDateTime choresDueBy{now.year, now.month, now.day, 23, 59, 0, 0};

    DashboardData data;
    DashboardFigures &f = data.figures;

    // Every figure counts what has happened: records dated ahead (a typing slip, a planned sale)
    // wait until their moment comes.
    for (const EggRecord &record : repos.feedEgg.getEggRecords(farmId, today, now))
        f.eggsToday += record.collected;

    // A flock counts once, whatever its head count.
    for (const Animal &animal : repos.animals.getAll(farmId))
        f.activeAnimals += animal.status == QLatin1String("active") ? 1 : 0;

    for (const InventoryItem &item : repos.inventory.getAll(farmId))
        f.lowStockItems += item.isLowStock() ? 1 : 0;

    for (const Expense &expense : repos.finance.getExpenses(farmId, monthStart, now))
        f.expensesThisMonth += expense.amount;
    for (const Income &income : repos.finance.getIncome(farmId, monthStart, now))
        f.incomeThisMonth += income.amount;
    for (const Sale &sale : repos.finance.getSales(farmId, monthStart, now))
        f.incomeThisMonth += sale.total;

    // Open chores come dated first, earliest due first, then undated: overdue ones lead.
    for (FarmTask &task : repos.taskCalendar.getTasks(farmId, false)) {
        if (data.chores.size() == DashboardScreenModel::maxChores)
            break;
        if (!task.due_date || *task.due_date <= choresDueBy)
            data.chores.append(std::move(task));
    }

    // From the current moment, not from midnight: an event stored at today's midnight has passed.
    QList<CalendarEvent> events =
        repos.taskCalendar.getEvents(farmId, now, now.addSecs(DashboardScreenModel::eventWindowSeconds));
    if (events.size() > DashboardScreenModel::maxEvents)
        events.resize(DashboardScreenModel::maxEvents);
    data.events = std::move(events);
    return data;
}

/// A value rounded to a whole number, halves away from zero, without a "-0".
QString wholeNumber(double value)
{
    if (!std::isfinite(value))
        return QStringLiteral("–");
    return QString::number(std::llround(value));
}

} // namespace

DashboardScreenModel::DashboardScreenModel(QObject *parent)
    : QObject(parent)
    , _clock(&LocalDateTime::now)
    , _stats(this)
    , _chores(this)
    , _events(this)
{
}

DashboardScreenModel::~DashboardScreenModel() = default;

void DashboardScreenModel::setFarmState(FarmState *farmState)
{
    // A replaced farm (demo reset, sample rows removed, a restore) is shown at once once the
    // screen has loaded, also while it is kept alive but hidden.
    if (!rebindSource(this, _farmState, farmState, &FarmState::changed, [this] {
            emit titleChanged();
            if (_loadNumber > 0)
                load();
        }))
        return;
    // Records changed on another screen (a chore ticked off, a supply used up) show at once.
    if (_farmState)
        connect(_farmState, &FarmState::recordsChanged, this, &DashboardScreenModel::_followRecords);
    // The service reads and writes the cache through the farm state's repositories.
    _resetWeatherService();
    emit farmStateChanged();
    emit titleChanged();
}

void DashboardScreenModel::setLocaleController(LocaleController *locale)
{
    if (!rebindSource(this, _locale, locale, &LocaleController::languageChanged, &DashboardScreenModel::_retranslate))
        return;
    emit localeControllerChanged();
    _retranslate();
}

void DashboardScreenModel::setWeatherEndpoints(const WeatherEndpoints &endpoints)
{
    _endpoints = endpoints;
    _resetWeatherService();
}

void DashboardScreenModel::setClock(Clock clock)
{
    _clock = clock ? std::move(clock) : Clock(&LocalDateTime::now);
}

QString DashboardScreenModel::title() const
{
    if (_farmState && _farmState->farm())
        return _farmState->farm()->name;
    return ::tr("Dashboard");
}

QString DashboardScreenModel::loadError() const
{
    if (!_loadErrorMessage)
        return {};
    return trf("The dashboard could not be loaded: {0}", *_loadErrorMessage);
}

QString DashboardScreenModel::expensesText() const
{
    return FarmFormat::currency(expensesThisMonth());
}

QString DashboardScreenModel::incomeText() const
{
    return FarmFormat::currency(incomeThisMonth());
}

QString DashboardScreenModel::weatherSummary() const
{
    if (!_weather)
        return {};
    return wholeNumber(_weather->currentTempC) + QStringLiteral("°C · ") + weatherCondition();
}

QString DashboardScreenModel::weatherCondition() const
{
    return _weather ? L10n::translate(_weather->condition) : QString();
}

QString DashboardScreenModel::weatherDetails() const
{
    if (!_weather)
        return {};
    return trf("High {0}° / Low {1}° · Rain {2}% · Wind {3} km/h", wholeNumber(_weather->highC),
               wholeNumber(_weather->lowC), _weather->rainProbability, wholeNumber(_weather->windKph));
}

QString DashboardScreenModel::weatherLocation() const
{
    return _weather ? _weather->locationLabel : QString();
}

QStringList DashboardScreenModel::weatherAlerts() const
{
    QStringList alerts;
    if (_weather) {
        for (const QString &alert : _weather->farmAlerts)
            alerts << L10n::translate(alert);
    }
    return alerts;
}

int DashboardScreenModel::statColumns(qreal width)
{
    if (width >= 1000)
        return 4;
    return width >= 600 ? 3 : 2;
}

int DashboardScreenModel::statRowLength(int index, int count, int columns)
{
    if (columns < 1 || index < 0 || index >= count)
        return 1;
    const int fullRows = count / columns;
    return index < fullRows * columns ? columns : count - fullRows * columns;
}

void DashboardScreenModel::loadSoon()
{
    QTimer::singleShot(0, this, &DashboardScreenModel::load);
}

void DashboardScreenModel::load()
{
    if (!_farmState || !_farmState->farm())
        return;
    const Farm farm = *_farmState->farm();
    const quint64 loadNumber = ++_loadNumber;
    // `loading` is only for the first load: a refresh replaces the figures in place, so the
    // screen keeps its content and scroll position.
    _setLoadError(std::nullopt);

    const LocalDateTime now = _clock();
    if (!_readRecords(farm, now)) {
        if (_weatherLoading) {
            _weatherLoading = false;
            emit weatherChanged();
        }
        return;
    }

    // A signal handler above may have started another load; that one asks for the weather.
    if (loadNumber == _loadNumber)
        _startWeather(farm, now);
}

void DashboardScreenModel::_followRecords()
{
    // Before the first load there is nothing shown to bring up to date. The weather stays.
    if (_loading || !_farmState || !_farmState->farm())
        return;
    _setLoadError(std::nullopt);
    _readRecords(*_farmState->farm(), _clock());
}

bool DashboardScreenModel::_readRecords(const Farm &farm, const LocalDateTime &now)
{
    DashboardData data;
    try {
        data = readDashboard(_farmState->repositories(), farm.id, now);
    } catch (const std::exception &e) {
        // The figures of the load before stay; the screen shows the message and a retry.
        _setLoadError(errorSentence(e));
        _setLoading(false);
        return false;
    }

    if (data.figures != figures()) {
        _stats.setFigures(data.figures);
        emit figuresChanged();
    }
    _chores.setTasks(std::move(data.chores));
    _events.setEvents(std::move(data.events));
    _setLoading(false);
    return true;
}

void DashboardScreenModel::_startWeather(const Farm &farm, const LocalDateTime &now)
{
    if (!_weatherService)
        _weatherService = std::make_unique<WeatherService>(_farmState->repositories(), _endpoints);
    // The last weather stays shown until the answer replaces it, so a refresh does not make
    // the weather and alerts cards jump.
    _weatherLoading = true;
    emit weatherChanged();

    const quint64 loadNumber = _loadNumber;
    // With `this` as receiver, an answer that comes after this model is gone is dropped.
    _weatherService->load(farm, now, this, [this, loadNumber](const WeatherResult &result) {
        if (loadNumber != _loadNumber)
            return;
        _weather = result.snapshot;
        _weatherLoading = false;
        emit weatherChanged();
    });
}

void DashboardScreenModel::_resetWeatherService()
{
    // Dropping the service drops its query under way; its answer will not come.
    _weatherService.reset();
    if (_weatherLoading) {
        _weatherLoading = false;
        emit weatherChanged();
    }
}

void DashboardScreenModel::_setLoading(bool loading)
{
    if (_loading == loading)
        return;
    _loading = loading;
    emit loadingChanged();
}

void DashboardScreenModel::_setLoadError(const std::optional<QString> &message)
{
    if (_loadErrorMessage == message)
        return;
    _loadErrorMessage = message;
    emit loadErrorChanged();
}

void DashboardScreenModel::_retranslate()
{
    emit titleChanged();
    if (_loadErrorMessage)
        emit loadErrorChanged();
    emit weatherChanged();
    _stats.retranslate();
    _chores.retranslate();
    _events.retranslate();
}
