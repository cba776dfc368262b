// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/models/animal_models.h"
#include "ui/farm_list_model.h"

#include <QHash>
#include <QVariantList>
#include <QVariantMap>

/// The herd list: the farm's animals and groups by name, narrowed to one species by the species
/// chips, each row with its avatar symbol, title and subtitle. The catalogue's breed names come
/// with every load. Animals are added and edited through `AnimalsEditor`.
class AnimalsListModel : public FarmListModel
{
    Q_OBJECT
    QML_ELEMENT
    /// The chosen species code, or empty for all. It survives reloads while that species still
    /// has animals.
    Q_PROPERTY(QString speciesFilter READ speciesFilter WRITE setSpeciesFilter NOTIFY speciesChanged)
    /// The chip row: "All" (code empty), then one map (code, label) per species of the loaded
    /// animals, in the order of each species' first animal.
    Q_PROPERTY(QVariantList speciesChips READ speciesChips NOTIFY speciesChanged)
    /// The chip row is shown only for more than one species.
    Q_PROPERTY(bool showSpeciesChips READ showSpeciesChips NOTIFY speciesChanged)
    /// How many animals the farm has, whatever the filter.
    Q_PROPERTY(int totalCount READ totalCount NOTIFY speciesChanged)

public:
    enum Role { RecordIdRole = Qt::UserRole + 1, NameRole, SubtitleRole, SpeciesRole, AvatarIconRole, AvatarOutlinedRole, IsSampleRole };

    explicit AnimalsListModel(QObject *parent = nullptr);

    QString speciesFilter() const { return _filter; }
    void setSpeciesFilter(const QString &code);
    QVariantList speciesChips() const;
    bool showSpeciesChips() const { return _species.size() > 1; }
    int totalCount() const { return static_cast<int>(_animals.size()); }
    /// The species codes of the loaded animals, in order of first appearance.
    const QStringList &species() const { return _species; }

    /// A row's subtitle: species label, "{0} animals" for a counted group, the breed (the
    /// catalogue's name for a breed id, else the typed breed), and the status unless active,
    /// joined by " · " with empty parts left out. `breedNames` maps breed ids to names.
    static QString subtitle(const Animal &animal, const QHash<QString, QString> &breedNames);
    /// The avatar's symbol: an egg for poultry, a paw for pigs, a hive for bees, else a paw.
    static QString avatarIcon(const QString &species);
    /// Whether the avatar's symbol is drawn as an outline (everything but pigs and bees).
    static bool avatarOutlined(const QString &species);

    /// The animal at `row` as its stored columns, for the form; empty outside the list.
    Q_INVOKABLE QVariantMap recordAt(int row) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void speciesChanged();

protected:
    void _read(const Farm *farm) override;
    void _retranslate() override;

private:
    void _applyFilter();

    QList<Animal> _animals;
    QHash<QString, QString> _breedNames;
    QStringList _species;
    QString _filter;
    // Rows of `_animals` that pass the filter, in list order.
    QList<qsizetype> _shown;
};
