// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/models/inventory_weather_models.h"

#include <nlohmann/json.hpp>

#include <limits>

using rec::Column;

const char *const InventoryItem::table = "inventory_items";
const std::vector<Column<InventoryItem>> &InventoryItem::columns()
{
    // No column here carries default text. updated_at comes last, as in the struct.
    static const std::vector<Column<InventoryItem>> c{
        {"id", &InventoryItem::id},
        {"farm_id", &InventoryItem::farm_id},
        {"category", &InventoryItem::category},
        {"name", &InventoryItem::name},
        {"quantity", &InventoryItem::quantity},
        {"unit", &InventoryItem::unit},
        {"low_stock_threshold", &InventoryItem::low_stock_threshold},
        {"notes", &InventoryItem::notes},
        {"is_sample", &InventoryItem::is_sample},
        {"updated_at", &InventoryItem::updated_at},
    };
    return c;
}

namespace {

using Json = nlohmann::ordered_json;

// Each reader leaves `out` alone and answers false when the key is missing or of another type.
bool readReal(const Json &object, const char *key, double &out)
{
    const auto it = object.find(key);
    // Any JSON number passes, integer or floating point, so a stored 12 reads as 12.0.
    if (it == object.end() || !it->is_number())
        return false;
    out = it->get<double>();
    return true;
}

bool readInt(const Json &object, const char *key, int &out)
{
    const auto it = object.find(key);
    if (it == object.end() || !it->is_number_integer())
        return false;
    // nlohmann keeps unsigned and signed integers apart, so each branch checks the range against
    // int before narrowing. For example, 3000000000 answers false and leaves out untouched.
    if (it->is_number_unsigned()) {
        const auto v = it->get<std::uint64_t>();
        if (v > std::uint64_t(std::numeric_limits<int>::max()))
            return false;
        out = int(v);
        return true;
    }
    const auto v = it->get<std::int64_t>();
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
        return false;
    out = int(v);
    return true;
}

bool readText(const Json &object, const char *key, QString &out)
{
    const auto it = object.find(key);
    if (it == object.end() || !it->is_string())
        return false;
    // get_ref borrows the stored std::string without copying it; fromStdString decodes it as
    // UTF-8.
    out = QString::fromStdString(it->get_ref<const std::string &>());
    return true;
}

bool readTextList(const Json &object, const char *key, QStringList &out)
{
    const auto it = object.find(key);
    if (it == object.end() || !it->is_array())
        return false;
    // The list is built locally and assigned only at the end, so a non-string item leaves out as
    // it was. For example, ["frost", 3] answers false with out unchanged.
    QStringList list;
    for (const Json &item : *it) {
        if (!item.is_string())
            return false;
        list << QString::fromStdString(item.get_ref<const std::string &>());
    }
    out = list;
    return true;
}

} // namespace

Json WeatherSnapshot::toJson() const
{
    // The alerts start as an explicit array, so an empty list is written as [] rather than null,
    // and fromJson's readTextList accepts it back.
    Json alerts = Json::array();
    for (const QString &alert : farmAlerts)
        alerts.push_back(alert.toStdString());
    Json json = Json::object();
    // ordered_json keeps insertion order, so the keys are assigned in member order to make the
    // dump list them in that order.
    json["currentTempC"] = currentTempC;
    json["condition"] = condition.toStdString();
    json["highC"] = highC;
    json["lowC"] = lowC;
    json["rainProbability"] = rainProbability;
    json["windKph"] = windKph;
    json["humidity"] = humidity;
    json["fetchedAt"] = fetchedAt.toStdString();
    json["locationLabel"] = locationLabel.toStdString();
    json["farmAlerts"] = std::move(alerts);
    return json;
}

QString WeatherSnapshot::toJsonText() const
{
    // dump() with no indent gives the compact form, for example {"currentTempC":12.0,...}.
    return QString::fromStdString(toJson().dump());
}

std::optional<WeatherSnapshot> WeatherSnapshot::fromJson(const Json &json)
{
    if (!json.is_object())
        return std::nullopt;
    WeatherSnapshot s;
    // fetchedAt is first read as plain text because the member is a LocalDateTime; that text is
    // parsed only after every key has been read.
    QString fetchedAt;
    // The || chain stops at the first reader that fails. Any failure discards the partly filled s,
    // so a snapshot is returned only when all ten keys read.
    if (!readReal(json, "currentTempC", s.currentTempC) || !readText(json, "condition", s.condition)
        || !readReal(json, "highC", s.highC) || !readReal(json, "lowC", s.lowC)
        || !readInt(json, "rainProbability", s.rainProbability) || !readReal(json, "windKph", s.windKph)
        || !readInt(json, "humidity", s.humidity) || !readText(json, "fetchedAt", fetchedAt)
        || !readText(json, "locationLabel", s.locationLabel) || !readTextList(json, "farmAlerts", s.farmAlerts))
        return std::nullopt;
    const std::optional<LocalDateTime> moment = LocalDateTime::parse(fetchedAt);
    if (!moment)
        return std::nullopt;
    s.fetchedAt = *moment;
    return s;
}

std::optional<WeatherSnapshot> WeatherSnapshot::fromJsonText(const QString &text)
{
    // With allow_exceptions false, bad text yields a discarded value instead of a thrown parse
    // error, and that is turned into no snapshot.
    const Json json = Json::parse(text.toStdString(), nullptr, /*allow_exceptions=*/false);
    if (json.is_discarded())
        return std::nullopt;
    return fromJson(json);
}
