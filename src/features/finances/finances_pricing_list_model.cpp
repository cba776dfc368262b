// SPDX-License-Identifier: GPL-3.0-or-later
#include "features/finances/finances_pricing_list_model.h"

#include "data/repositories/app_repositories.h"
#include "data/repositories/repository_error.h"
#include "l10n/l10n.h"
#include "utils/formatters.h"

#include <cmath>

namespace {

/// A stored number a field could have held; none for anything else (text, null, 1e308).
std::optional<double> storedNumber(const nlohmann::ordered_json &object, const char *key, double limit)
{
    // A missing key or a value that is not a number, such as a string, a bool or null, gives none.
    const auto it = object.find(key);
    if (it == object.end() || !it->is_number())
        return std::nullopt;
    // Integers are read as doubles too, so a stored 5 and a stored 5.0 both give 5.
    const double value = it->get<double>();
    // 1e308 is finite, but it is above both limits, so it gives none just as infinity would.
    if (!std::isfinite(value) || std::abs(value) > limit)
        return std::nullopt;
    return value;
}

} // namespace

std::optional<PriceEntry> PriceEntry::fromJson(const nlohmann::ordered_json &object, bool *overrideUnreadable)
{
    // A list item that is not an object, such as a bare string or number, is no entry.
    if (!object.is_object())
        return std::nullopt;
    const auto product = object.find("product");
    const std::optional<double> cost = storedNumber(object, "productionCost", maxAmount);
    const std::optional<double> markup = storedNumber(object, "markupPercent", maxMarkup);
    // The entry is dropped whole when the name is missing or not a string, or when either number
    // is unusable.
    if (product == object.end() || !product->is_string() || !cost || !markup)
        return std::nullopt;
    PriceEntry entry;
    entry.product = QString::fromStdString(product->get<std::string>());
    entry.productionCost = *cost;
    entry.markupPercent = *markup;
    // The override uses the same limit as the cost; an unusable one leaves the rest of the entry
    // intact.
    entry.overridePrice = storedNumber(object, "overridePrice", maxAmount);
    // Missing and null both mean "no override"; anything else that gave none was unreadable.
    const auto override = object.find("overridePrice");
    if (overrideUnreadable)
        *overrideUnreadable = !entry.overridePrice && override != object.end() && !override->is_null();
    return entry;
}

nlohmann::ordered_json PriceEntry::toJson() const
{
    // ordered_json keeps keys in insertion order, so the assignment order below is also the order
    // in the stored text.
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    object["product"] = product.toStdString();
    object["productionCost"] = productionCost;
    object["markupPercent"] = markupPercent;
    // A default-constructed ordered_json is null, which `fromJson` reads back as no override.
    object["overridePrice"] = overridePrice ? nlohmann::ordered_json(*overridePrice) : nlohmann::ordered_json();
    return object;
}

FinancesPricingListModel::Decoded FinancesPricingListModel::decode(const QString &stored)
{
    // With exceptions turned off, bad text parses to a discarded value, which is not an array; bad
    // text, an object and a bare number all decode to no entries, marked incomplete.
    const auto json = nlohmann::ordered_json::parse(stored.toStdString(), nullptr, false);
    if (!json.is_array())
        return {{}, false};
    Decoded decoded;
    // Unreadable items are skipped and the others keep their stored order; one skip marks the
    // whole text incomplete.
    for (const auto &object : json) {
        bool overrideUnreadable = false;
        if (std::optional<PriceEntry> entry = PriceEntry::fromJson(object, &overrideUnreadable))
            decoded.entries.append(std::move(*entry));
        else
            decoded.complete = false;
        // An entry kept without its unreadable override still marks the text incomplete, so the
        // list is not rewritten on its own and the stored override is kept.
        if (overrideUnreadable)
            decoded.complete = false;
    }
    return decoded;
}

QString FinancesPricingListModel::encode(const QList<PriceEntry> &entries)
{
    nlohmann::ordered_json array = nlohmann::ordered_json::array();
    for (const PriceEntry &entry : entries)
        array.push_back(entry.toJson());
    return QString::fromStdString(array.dump());
}

QList<PriceEntry> FinancesPricingListModel::firstList()
{
    // Translated at each call, so the first product is named in whatever language is active when
    // the list is first stored.
    return {{::tr("Eggs (dozen)"), 3.5, 40, std::nullopt}};
}

QList<PriceEntry> FinancesPricingListModel::entriesOf(const std::optional<QString> &stored)
{
    // Only a missing setting gives the first list; stored text that cannot be read gives what
    // could be read, which may be nothing.
    return stored ? decode(*stored).entries : firstList();
}

FinancesPricingListModel::FinancesPricingListModel(QObject *parent)
    : FarmListModel(parent)
{
}

QString FinancesPricingListModel::readProblem() const
{
    return _unreadable ? ::tr("Your saved price list could not be read in full. It stays stored as it was until "
                              "you change the list.")
                       : QString();
}

void FinancesPricingListModel::_setUnreadable(bool unreadable)
{
    if (_unreadable == unreadable)
        return;
    _unreadable = unreadable;
    emit readProblemChanged();
}

void FinancesPricingListModel::_read(const Farm *)
{
    // The list belongs to the installation, so it is read with or without a farm.
    const std::optional<QString> stored = farmState()->repositories().settings.get(settingsKey);
    if (!stored) {
        // The first visit: one product to start from, named in the language of the moment, and
        // stored at once so that later visits find it (or the empty list the user leaves).
        const QList<PriceEntry> first = firstList();
        // The rows are set before the store is attempted, so the product appears even when storing
        // fails; `_attempt` reports that failure through its message.
        _resetRows([&] { _entries = first; });
        _setUnreadable(false);
        _attempt(QT_TR_NOOP("The price list could not be saved: {0}"), [&] { _store(first); });
        return;
    }
    // An incomplete list is shown as far as it reads, but it is not written back here.
    Decoded decoded = decode(*stored);
    _resetRows([&] { _entries = std::move(decoded.entries); });
    _setUnreadable(!decoded.complete);
}

void FinancesPricingListModel::_retranslate()
{
    // The base class rewords its own texts first; the read problem is worded only when read, so
    // signalling is enough.
    FarmListModel::_retranslate();
    emit readProblemChanged();
}

void FinancesPricingListModel::_store(const QList<PriceEntry> &entries) const
{
    farmState()->repositories().settings.set(settingsKey, encode(entries));
}

QVariantMap FinancesPricingListModel::entryAt(int row) const
{
    // Outside the list the map is empty, which `openEntry` ignores.
    if (row < 0 || row >= _entries.size())
        return {};
    const PriceEntry &entry = _entries[row];
    QVariantMap map{{QStringLiteral("product"), entry.product},
                    {QStringLiteral("productionCost"), entry.productionCost},
                    {QStringLiteral("markupPercent"), entry.markupPercent}};
    if (entry.overridePrice)
        map.insert(QStringLiteral("overridePrice"), *entry.overridePrice);
    return map;
}

bool FinancesPricingListModel::deleteEntry(int row)
{
    if (!farmState() || row < 0 || row >= _entries.size())
        return false;
    // Works on a copy, so `_entries` and the view change only after the store has worked; when it
    // fails, the row stays listed.
    QList<PriceEntry> next = _entries;
    const PriceEntry entry = next.takeAt(row);
    const SettingsRepository &settings = farmState()->repositories().settings;
    std::optional<QString> before;
    if (!_attempt(QT_TR_NOOP("The price list could not be saved: {0}"), [&] {
            // The previous text is read in the same step, just before it is overwritten, so undo
            // can put back exactly that text, or nothing when no setting existed.
            before = settings.get(settingsKey);
            _store(next);
        }))
        return false;
    // The stored list now equals the list shown, so an earlier read problem no longer applies.
    _setUnreadable(false);
    beginRemoveRows({}, row, row);
    _entries.removeAt(row);
    endRemoveRows();
    emit countChanged();

    // Taking it back restores the stored text exactly while the list is as the deletion left
    // it; after other changes the product goes back to its place among them.
    const QString after = encode(next);
    // The undo step holds the settings repository by reference and its own copies of the texts,
    // the entry and the row, so the repository has to outlive the offer.
    farmState()->deletionUndo()->offer(trf("“{0}” deleted.", entry.product), [&settings, before, after, entry, row] {
        const std::optional<QString> now = settings.get(settingsKey);
        // Deleting B from row 1 of [A,B,C] leaves [A,C]; if the setting still reads [A,C], the
        // earlier text is written back verbatim, with anything it held that could not be read.
        if (before && now == after) {
            settings.set(settingsKey, *before);
            return;
        }
        // When no setting exists, the empty text decodes to no entries marked incomplete; `now` is
        // empty, so nothing is thrown and the entry is stored as a list of one.
        Decoded current = decode(now.value_or(QString()));
        // Throws instead of writing, so restoring one product cannot drop entries that could not
        // be read.
        if (now && !current.complete)
            throw RepositoryError(QT_TR_NOOP("The stored price list cannot be read in full."));
        // The row is clamped: with row 4 and two current entries the product goes in at position
        // 2, the end.
        current.entries.insert(std::min<qsizetype>(row, current.entries.size()), entry);
        settings.set(settingsKey, encode(current.entries));
    });
    return true;
}

int FinancesPricingListModel::rowCount(const QModelIndex &parent) const
{
    // The list is flat, so no index has children.
    return parent.isValid() ? 0 : int(_entries.size());
}

QVariant FinancesPricingListModel::data(const QModelIndex &index, int role) const
{
    // Rejects an invalid index or one with a parent before the row is used to index `_entries`.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const PriceEntry &entry = _entries[index.row()];
    switch (role) {
    case ProductRole:
    case Qt::DisplayRole:
        return entry.product;
    case CostTextRole:
        return trf("Production cost: {0}", FarmFormat::currency(entry.productionCost));
    case MarkupTextRole: {
        // Whole percent, halves away from zero; never "-0".
        const double markup = std::round(entry.markupPercent);
        return trf("Markup: {0}%", QString::number(markup == 0 ? 0.0 : markup, 'f', 0));
    }
    case SuggestedTextRole:
        // For example, a cost of 3.5 with a 40% markup suggests 3.5 × 1.4 = 4.9.
        return trf("Suggested price: {0}", FarmFormat::currency(entry.suggestedPrice()));
    case PriceTextRole:
        return entry.overridePrice ? trf("Your price: {0}", FarmFormat::currency(*entry.overridePrice))
                                   : ::tr("Using suggested price");
    case HasOverrideRole:
        return entry.overridePrice.has_value();
    default:
        return {};
    }
}

QHash<int, QByteArray> FinancesPricingListModel::roleNames() const
{
    // These names are the role names the QML delegates read.
    return {{ProductRole, "product"},         {CostTextRole, "costText"},   {MarkupTextRole, "markupText"},
            {SuggestedTextRole, "suggestedText"}, {PriceTextRole, "priceText"}, {HasOverrideRole, "hasOverride"}};
}
