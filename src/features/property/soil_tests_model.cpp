// SPDX-License-Identifier: GPL-3.0-or-later
#include "features/property/soil_tests_model.h"

#include "data/repositories/app_repositories.h"
#include "features/property/field_setter.h"
#include "features/property/typed_input.h"
#include "l10n/code_labels.h"
#include "l10n/l10n.h"
#include "utils/formatters.h"
#include "utils/id_gen.h"

namespace {

// Shown in place of any value that is missing or was left empty.
const QString dash = QStringLiteral("—");

QString orDash(const std::optional<QString> &value)
{
    // Both a missing value and an empty string give the dash; "12" stays "12".
    return value && !value->isEmpty() ? *value : dash;
}

} // namespace

SoilTestsModel::SoilTestsModel(QObject *parent)
    : FarmListModel(parent)
    , _soilTypes(ChoiceListModel::soilTypes(QT_TR_NOOP("I don't know")))
{
    // The form is ready from construction, with a new id and the current moment.
    beginNewTest();
}

void SoilTestsModel::_read(const Farm *farm)
{
    // The repository is read before the reset, so the reset lambda only swaps lists. With no farm,
    // the list is empty and the soil type is unset.
    QList<SoilTest> tests;
    if (farm)
        tests = farmState()->repositories().crops.getSoilTests(farm->id);
    _resetRows([&] {
        _tests = std::move(tests);
        _farmSoilType = farm ? farm->soil_type : std::nullopt;
    });
    // Announces `knownSoilText`, which depends on `_farmSoilType`; the guidance texts share the
    // signal.
    emit textsChanged();
}

void SoilTestsModel::_retranslate()
{
    FarmListModel::_retranslate();
    _soilTypes.retranslate();
    emit textsChanged();
    // `formDateText` is formatted for the language, so it is announced again even though the date
    // itself is unchanged.
    emit formDateChanged();
}

QString SoilTestsModel::knownSoilText() const
{
    // A stored "unknown" code is treated the same as no soil type and gets the advice text.
    if (!_farmSoilType || *_farmSoilType == u"unknown")
        return ::tr("You haven't set a soil type yet. A simple jar or squeeze test can give a rough idea, but a lab "
                    "soil test is the most reliable way to know your soil.");
    return codeLabel(*_farmSoilType);
}

QString SoilTestsModel::guidanceTitle()
{
    return ::tr("Soil Management Basics");
}

QString SoilTestsModel::guidanceText()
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

QString SoilTestsModel::title(const SoilTest &test)
{
    // A test without a soil type falls back to the generic "Soil test" label.
    const QString soil = test.soil_type ? codeLabel(*test.soil_type) : ::tr("Soil test");
    return FarmFormat::date(test.test_date) + QStringLiteral(" · ") + soil;
}

QString SoilTestsModel::subtitle(const SoilTest &test)
{
    // pH is rounded to one decimal, so 6.54 shows as "6.5"; with only N = "12" the subtitle reads
    // "pH 6.5 · N 12 · P — · K —".
    const QString ph = test.ph ? QString::number(*test.ph, 'f', 1) : dash;
    return trf("pH {0} · N {1} · P {2} · K {3}", ph, orDash(test.nitrogen), orDash(test.phosphorus),
               orDash(test.potassium));
}

void SoilTestsModel::setFormDate(QDate date)
{
    // Only the day is compared, so picking today again keeps the exact time set by `beginNewTest`
    // instead of moving it to midnight.
    if (!date.isValid() || date == _formDate.date())
        return;
    // A picked day is stored as its midnight, not the time of day of the earlier value.
    _formDate = LocalDateTime::startOfDay(date);
    emit formDateChanged();
}

QString SoilTestsModel::formDateText() const
{
    return FarmFormat::date(_formDate);
}

void SoilTestsModel::setFormSoilType(const QString &code)
{
    // Codes that are not among the offered soil types are ignored, as is the current code, so no
    // needless signal is sent.
    if (_soilTypes.indexOf(code) < 0 || code == _formSoilType)
        return;
    _formSoilType = code;
    emit formSoilTypeChanged();
}

void SoilTestsModel::setFormPh(const QString &text)
{
    assignField(this, _formPh, text, &SoilTestsModel::formPhChanged);
}

void SoilTestsModel::setFormOrganicMatter(const QString &text)
{
    assignField(this, _formOrganicMatter, text, &SoilTestsModel::formOrganicMatterChanged);
}

void SoilTestsModel::setFormNitrogen(const QString &text)
{
    assignField(this, _formNitrogen, text, &SoilTestsModel::formNitrogenChanged);
}

void SoilTestsModel::setFormPhosphorus(const QString &text)
{
    assignField(this, _formPhosphorus, text, &SoilTestsModel::formPhosphorusChanged);
}

void SoilTestsModel::setFormPotassium(const QString &text)
{
    assignField(this, _formPotassium, text, &SoilTestsModel::formPotassiumChanged);
}

void SoilTestsModel::setFormNotes(const QString &text)
{
    assignField(this, _formNotes, text, &SoilTestsModel::formNotesChanged);
}

void SoilTestsModel::beginNewTest()
{
    const Farm *farm = _farm();
    // The farm is fixed when the form opens; `saveTest` falls back to the current farm only if
    // none was current then.
    _formFarmId = farm ? farm->id : QString();
    _formTestId = newId();
    _formDate = LocalDateTime::now();
    _formSoilType = QStringLiteral("loam");
    // The date and soil type are assigned directly, so their signals are emitted here; the texts
    // go through their setters, which handle notification.
    emit formDateChanged();
    emit formSoilTypeChanged();
    setFormPh({});
    setFormOrganicMatter({});
    setFormNitrogen({});
    setFormPhosphorus({});
    setFormPotassium({});
    setFormNotes({});
}

bool SoilTestsModel::saveTest()
{
    const Farm *current = _farm();
    // An empty stored farm id means no farm was current at opening; the farm current now is used
    // instead.
    const QString farmId = !_formFarmId.isEmpty() ? _formFarmId : current ? current->id : QString();
    // Without farm state or any farm, it returns false and sets no error text.
    if (!farmState() || farmId.isEmpty())
        return false;
    SoilTest test;
    test.id = _formTestId;
    test.farm_id = farmId;
    test.test_date = _formDate;
    test.soil_type = _formSoilType;
    test.ph = readTypedNumber(_formPh);
    test.organic_matter = trimmedOrNone(_formOrganicMatter);
    test.nitrogen = trimmedOrNone(_formNitrogen);
    test.phosphorus = trimmedOrNone(_formPhosphorus);
    test.potassium = trimmedOrNone(_formPotassium);
    test.notes = trimmedOrNone(_formNotes);
    // `_formTestId` is reused on every attempt, so a retry upserts the same record rather than
    // creating another.
    const bool saved = _attempt(QT_TR_NOOP("The soil test could not be saved: {0}"),
                                [&] { farmState()->repositories().crops.upsertSoilTest(test); });
    // Only a successful save reloads the list; the form keeps its values and id until
    // `beginNewTest` starts the next test.
    if (saved)
        load();
    return saved;
}

int SoilTestsModel::rowCount(const QModelIndex &parent) const
{
    // A flat list: child indexes have no rows.
    return parent.isValid() ? 0 : static_cast<int>(_tests.size());
}

QVariant SoilTestsModel::data(const QModelIndex &index, int role) const
{
    // Rejects indexes from other models, out of range or with a parent before `_tests` is indexed.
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
        // A test without a soil type gives an empty string rather than an invalid value.
        return test.soil_type.value_or(QString());
    case IsSampleRole:
        return test.is_sample;
    default:
        return {};
    }
}

QHash<int, QByteArray> SoilTestsModel::roleNames() const
{
    // These names are the roles QML delegates read; the display role has no name of its own and
    // gives the title.
    return {{RecordIdRole, "recordId"},
            {TitleRole, "title"},
            {SubtitleRole, "subtitle"},
            {SoilTypeRole, "soilType"},
            {IsSampleRole, "isSample"}};
}
