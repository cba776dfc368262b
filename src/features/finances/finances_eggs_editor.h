// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/models/feed_egg_models.h"
#include "ui/day_field.h"
#include "ui/farm_editor.h"
#include "utils/local_date_time.h"

#include <QDateTime>
#include <QVariantMap>

#include <optional>

/// The egg record dialog: one collection's date, eggs collected, broken and kept for the family,
/// dozens sold and the price per dozen, as typed. Each opening for a new record adds one record;
/// a stored record opens with its values and is corrected in place. An empty count or empty
/// dozens sold read as 0 and an empty price as none; text that is no number (a count that is no
/// whole number), a negative figure or one no flock could reach ("1e308") is refused with
/// `inputError`, which names the field. Decimals take a point or the language's separator.
class FinancesEggsEditor : public FarmEditor
{
    Q_OBJECT
    QML_ELEMENT
    /// "Record Eggs" or "Edit Egg Record".
    Q_PROPERTY(QString title READ title NOTIFY openedChanged)
    /// The moment: the stored one, or now for a new record, until another day is picked (that
    /// day's midnight); picked from 1 January 2000 to 1 January 2100.
    Q_PROPERTY(DayField *dateField READ dateField CONSTANT)
    Q_PROPERTY(QString collectedText MEMBER _collectedText NOTIFY collectedTextChanged)
    Q_PROPERTY(QString brokenText MEMBER _brokenText NOTIFY brokenTextChanged)
    Q_PROPERTY(QString familyUseText MEMBER _familyUseText NOTIFY familyUseTextChanged)
    Q_PROPERTY(QString soldDozensText MEMBER _soldDozensText NOTIFY soldDozensTextChanged)
    Q_PROPERTY(QString pricePerDozenText MEMBER _pricePerDozenText NOTIFY pricePerDozenTextChanged)
    /// Why the last Save was refused (shown in the dialog); empty otherwise.
    Q_PROPERTY(QString inputError READ inputError NOTIFY inputErrorChanged)

public:
    /// The most eggs (or dozens) one record may count.
    static constexpr double maxCount = 1e6;
    /// The highest price per dozen.
    static constexpr double maxPrice = 1e6;

    explicit FinancesEggsEditor(QObject *parent = nullptr);

    DayField *dateField() { return &_date; }
    QString inputError() const;
    QString title() const;

    /// Prepares the dialog for a new record of the current farm: dated now, nothing collected,
    /// "0" broken, for the family and sold, "6.00" a dozen.
    Q_INVOKABLE void openNew();
    /// Prepares the dialog for the stored record given as its columns
    /// (`FinancesEggsListModel::recordAt`).
    Q_INVOKABLE void openRecord(const QVariantMap &record);
    /// Stores a new record; false when it was refused (`inputError`) or could not be stored
    /// (`errorText`).
    Q_INVOKABLE bool save();

signals:
    void openedChanged();
    void collectedTextChanged();
    void brokenTextChanged();
    void familyUseTextChanged();
    void soldDozensTextChanged();
    void pricePerDozenTextChanged();
    void inputErrorChanged();

protected:
    void _retranslate() override;

private:
    void _opened();
    void _setInputError(const char *text, const char *field);

    QString _farmId;
    // Kept for the whole opening, so a second Save writes the same record again.
    QString _recordId;
    // The stored record being corrected; none for a new one.
    std::optional<EggRecord> _editing;
    DayField _date;
    QString _collectedText;
    QString _brokenText;
    QString _familyUseText;
    QString _soldDozensText;
    QString _pricePerDozenText;
    // The untranslated message and field name, so that a change of language rewords them.
    const char *_inputError = nullptr;
    const char *_inputErrorField = nullptr;
};
