// SPDX-License-Identifier: GPL-3.0-or-later
#include "features/property/property_soil_list_model.h"

#include "data/repositories/app_repositories.h"
#include "l10n/code_labels.h"
#include "l10n/l10n.h"
#include "utils/formatters.h"

namespace {

// Shown for any value a card lacks.
const QString dash = QStringLiteral("—");

QString orDash(const std::optional<QString> &value)
{
    // An empty string counts as missing, the same as an absent value.
    return value && !value->isEmpty() ? *value : dash;
}

} // namespace

PropertySoilListModel::PropertySoilListModel(QObject *parent)
    : FarmListModel(parent)
{
}

// The farm's soil type is taken in the same reset as the tests, so the card and rows belong to one
// farm. `textsChanged` then refreshes the card texts.
void PropertySoilListModel::_read(const Farm *farm)
{
    QList<SoilTest> tests;
    if (farm)
        tests = farmState()->repositories().crops.getSoilTests(farm->id);
    _resetRows([&] {
        _tests = std::move(tests);
        _farmSoilType = farm ? farm->soil_type : std::nullopt;
    });
    emit textsChanged();
}

void PropertySoilListModel::_retranslate()
{
    FarmListModel::_retranslate();
    emit textsChanged();
}

QString PropertySoilListModel::knownSoilText() const
{
    // The stored code "unknown" is treated like no soil type at all and gives the advice text.
    if (!_farmSoilType || *_farmSoilType == u"unknown")
        return ::tr("You haven't set a soil type yet. A simple jar or squeeze test can give a rough idea, but a lab "
                    "soil test is the most reliable way to know your soil.");
    return codeLabel(*_farmSoilType);
}

// Static and stateless; the `textsChanged` emitted on a language change makes the view read it
// again.
QString PropertySoilListModel::guidanceTitle()
{
    return ::tr("Soil Management Basics");
}

QString PropertySoilListModel::guidanceText()
{
    return ::tr("• Compost and manure build organic matter and feed soil biology over time.\n"
                "• Cover crops and crop rotation reduce erosion and break pest/disease cycles.\n"
                "• Mulching conserves moisture and suppresses weeds.\n"
                "• Lime raises pH; only apply based on an actual soil test result.\n"
                "• Drainage and erosion control protect topsoil on sloped or wet ground.\n"
                "\n"
                "Avoid applying fertilizer amounts without a current soil test and knowledge of what you are "
                "growing — over-fertilizing wastes money and can harm waterways.");
}

QString PropertySoilListModel::title(const SoilTest &test)
{
    // Example: a test with no soil type gives "date · Soil test", with the date formatted by
    // `FarmFormat::date`.
    const QString soil = test.soil_type ? codeLabel(*test.soil_type) : ::tr("Soil test");
    return FarmFormat::date(test.test_date) + QStringLiteral(" · ") + soil;
}

QString PropertySoilListModel::subtitle(const SoilTest &test)
{
    // Example: no pH, nitrogen "12", the rest empty gives "pH — · N 12 · P — · K —". N, P and K
    // are shown as typed text, while pH is formatted to one decimal.
    const QString ph = test.ph ? FarmFormat::decimal(*test.ph, 1) : dash;
    return trf("pH {0} · N {1} · P {2} · K {3}", ph, orDash(test.nitrogen), orDash(test.phosphorus),
               orDash(test.potassium));
}

int PropertySoilListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(_tests.size());
}

QVariant PropertySoilListModel::data(const QModelIndex &index, int role) const
{
    // Only valid top-level indexes pass, so the row is inside `_tests`.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const SoilTest &test = _tests[index.row()];
    switch (role) {
    case RecordIdRole:
        return test.id;
    case TitleRole:
    case Qt::DisplayRole:
        return title(test);
    case SubtitleRole:
        return subtitle(test);
    case SoilTypeRole:
        // The raw code, or "" when the test has none, unlike the translated label in the title.
        return test.soil_type.value_or(QString());
    case IsSampleRole:
        return test.is_sample;
    default:
        return {};
    }
}

QHash<int, QByteArray> PropertySoilListModel::roleNames() const
{
    return {{RecordIdRole, "recordId"},
            {TitleRole, "title"},
            {SubtitleRole, "subtitle"},
            {SoilTypeRole, "soilType"},
            {IsSampleRole, "isSample"}};
}
