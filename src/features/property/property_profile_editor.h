// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/farm_editor.h"
#include "ui/farm_fields.h"

#include <optional>

/// The farm profile form: its fields are filled once from the current farm (`load`), and `save`
/// stores them through the farm state, which every screen showing the farm follows. An emptied
/// name and an unreadable acreage keep the farm's previous values.
class PropertyProfileEditor : public FarmEditor
{
    Q_OBJECT
    QML_ELEMENT
    /// True until `load` has filled the fields.
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)
    Q_PROPERTY(FarmFields *fields READ fields CONSTANT)
    Q_PROPERTY(bool hasCreek MEMBER _creek NOTIFY waterChanged)
    Q_PROPERTY(bool hasPond MEMBER _pond NOTIFY waterChanged)
    Q_PROPERTY(bool hasWell MEMBER _well NOTIFY waterChanged)
    Q_PROPERTY(bool hasMunicipalWater MEMBER _municipalWater NOTIFY waterChanged)
    Q_PROPERTY(bool hasIrrigation MEMBER _irrigation NOTIFY waterChanged)

public:
    explicit PropertyProfileEditor(QObject *parent = nullptr);

    bool loading() const { return !_farm.has_value(); }
    FarmFields *fields() { return &_fields; }

    /// Fills the fields from the current farm.
    Q_INVOKABLE void load();
    /// The record `save` would store: the loaded farm with the form's values.
    Farm edited() const;
    /// Stores the edited farm through the farm state. False (with `errorText` and `errorOccurred`)
    /// when storing failed; the fields keep what the user typed.
    Q_INVOKABLE bool save();

signals:
    void loadingChanged();
    void waterChanged();

protected:
    void _retranslate() override { _fields.retranslate(); }

private:
    FarmFields _fields;
    /// The record the form was filled from.
    std::optional<Farm> _farm;
    bool _creek = false;
    bool _pond = false;
    bool _well = false;
    bool _municipalWater = false;
    bool _irrigation = false;
};
