// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/models/animal_models.h"
#include "ui/farm_list_model.h"

#include <QVariantList>

/// The breed database tab: the catalogue one species at a time, chickens narrowed further by one
/// of the quick filters, each breed with the rows its expanded card lists. It only reads.
class AnimalsBreedListModel : public FarmListModel
{
    Q_OBJECT
    QML_ELEMENT
    /// The species chips: maps (code, label) of the catalogue's species in code order.
    Q_PROPERTY(QVariantList speciesChips READ speciesChips NOTIFY chipsChanged)
    /// The chosen species; "chicken" at first. Choosing one resets the filter to "all".
    Q_PROPERTY(QString species READ species WRITE setSpecies NOTIFY chipsChanged)
    /// The chicken filters' chips: maps (code, label) in their order.
    Q_PROPERTY(QVariantList filterChips READ filterChips NOTIFY chipsChanged)
    /// The chosen filter's code; "all" at first.
    Q_PROPERTY(QString filter READ filter WRITE setFilter NOTIFY chipsChanged)
    /// The filters apply, and show, only for chickens.
    Q_PROPERTY(bool showFilters READ showFilters NOTIFY chipsChanged)

public:
    enum Role { BreedIdRole = Qt::UserRole + 1, NameRole, SummaryRole, RowsRole };

    /// One line of an expanded card: a text, or a rating from 1 to 5 drawn as five dots.
    struct DetailRow
    {
        QString label;
        QString text;
        /// The rating; none for a text row.
        std::optional<int> rating;
    };

    explicit AnimalsBreedListModel(QObject *parent = nullptr);

    /// The filter codes in their order: all, bestTemperament, strongEggProduction, coldHardy,
    /// familyFriendly, dualPurpose.
    static const QStringList &filterCodes();
    /// Whether a chicken breed passes the filter; an unknown code lets every breed pass.
    static bool passes(const Breed &breed, const QString &filter);
    /// The rows of a breed's expanded card, in their order, labels and texts translated.
    static QList<DetailRow> detailRows(const Breed &breed);

    QVariantList speciesChips() const;
    QString species() const { return _species; }
    void setSpecies(const QString &code);
    QVariantList filterChips() const;
    QString filter() const { return _filter; }
    void setFilter(const QString &code);
    bool showFilters() const { return _species == QLatin1String("chicken"); }
    /// The breeds shown, in catalogue order.
    QList<Breed> shownBreeds() const;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void chipsChanged();

protected:
    void _read(const Farm *farm) override;
    void _retranslate() override;

private:
    void _applyFilter();

    QList<Breed> _breeds;
    QStringList _speciesCodes;
    QString _species = QStringLiteral("chicken");
    QString _filter = QStringLiteral("all");
    // Rows of `_breeds` shown, in catalogue order.
    QList<qsizetype> _shown;
};
