// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/models/crop_models.h"
#include "ui/farm_list_model.h"

/// The soil tab's rows: the farm's soil tests newest first, with the farm's known soil type and
/// the fixed guidance card. New tests are entered through `PropertySoilTestEditor`.
class PropertySoilListModel : public FarmListModel
{
    Q_OBJECT
    QML_ELEMENT
    /// The "Known Soil Type" card's text: the soil type's label, or advice when it is not known.
    Q_PROPERTY(QString knownSoilText READ knownSoilText NOTIFY textsChanged)
    Q_PROPERTY(QString guidanceTitle READ guidanceTitle NOTIFY textsChanged)
    /// The guidance card's text, with line breaks.
    Q_PROPERTY(QString guidanceText READ guidanceText NOTIFY textsChanged)

public:
    enum Role { RecordIdRole = Qt::UserRole + 1, TitleRole, SubtitleRole, SoilTypeRole, IsSampleRole };

    explicit PropertySoilListModel(QObject *parent = nullptr);

    const QList<SoilTest> &tests() const { return _tests; }
    QString knownSoilText() const;
    static QString guidanceTitle();
    static QString guidanceText();
    /// A card's title: the test's day and its soil type, or "Soil test" without one.
    static QString title(const SoilTest &test);
    /// A card's subtitle: pH with one decimal, then N, P and K as typed; "—" for a missing value.
    static QString subtitle(const SoilTest &test);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void textsChanged();

protected:
    void _read(const Farm *farm) override;
    void _retranslate() override;

private:
    QList<SoilTest> _tests;
    std::optional<QString> _farmSoilType;
};
