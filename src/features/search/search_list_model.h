// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/repositories/search_repository.h"
#include "ui/farm_list_model.h"

#include <QColor>
#include <QVariantMap>

/// The results of the search over every kind of record: the farm's records (through the search
/// repository) and the library's articles in the current language, grouped by kind in a fixed
/// order, at most `perKind` of each, newest first where they are dated. Every typed word must
/// begin a word of the record's texts, without regard to case or accents. Titles, subtitles and
/// excerpts come plain (for screen readers) and as styled text with the matches highlighted.
/// A new query searches at once; a language change searches again, since the names of codes
/// that matched may not match any more.
class SearchListModel : public FarmListModel
{
    Q_OBJECT
    QML_ELEMENT
    /// The text as typed.
    Q_PROPERTY(QString query READ query WRITE setQuery NOTIFY queryChanged)
    /// Whether the query holds a word to search for.
    Q_PROPERTY(bool searched READ searched NOTIFY resultsChanged)
    /// The text shown for a query that found nothing, naming the query.
    Q_PROPERTY(QString noResultsText READ noResultsText NOTIFY resultsChanged)
    /// The colour of highlighted words ("#rrggbb"), the theme's.
    Q_PROPERTY(QColor highlightColor READ highlightColor WRITE setHighlightColor NOTIFY highlightColorChanged)
    /// How many records of each kind are shown at most.
    Q_PROPERTY(int perKind READ perKind WRITE setPerKind NOTIFY perKindChanged)

public:
    enum Role {
        KindRole = Qt::UserRole + 1,
        KindLabelRole,
        IconRole,
        RecordIdRole,
        TitleRole,
        SubtitleRole,
        ExcerptRole,
        TitleMarkupRole,
        SubtitleMarkupRole,
        ExcerptMarkupRole,
    };
    Q_ENUM(Role)

    explicit SearchListModel(QObject *parent = nullptr);

    QString query() const { return _query; }
    void setQuery(const QString &query);
    bool searched() const { return !_words.isEmpty(); }
    QString noResultsText() const;
    QColor highlightColor() const { return _highlight; }
    void setHighlightColor(const QColor &color);
    int perKind() const { return _perKind; }
    void setPerKind(int perKind);

    /// The plural name of a kind ("Animals", "Health records", …) in the current language.
    static QString kindLabel(const QString &kind);
    /// The key of the screen where records of a kind are shown ("animals", "crops", …).
    static QString destinationOf(const QString &kind);

    /// What opening the result at `row` needs: the screen's key ("destination"), the result's
    /// "kind" and "id", and the "record" to show there (its columns as stored now; the animal or
    /// crop of a health record, planting or harvest; an article's English title). Nothing (an
    /// invalid value) when there is no such row or the record is gone (then an error is reported).
    Q_INVOKABLE QVariant openingOf(int row);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void queryChanged();
    void resultsChanged();
    void highlightColorChanged();
    void perKindChanged();

protected:
    void _read(const Farm *farm) override;
    void _retranslate() override;

private:
    /// One shown result, its texts in the language of the last search.
    struct Row
    {
        QString kind;
        QString id;
        QString kindLabel;
        QString title;
        QString subtitle;
        QString excerpt;
    };

    Row _rowOf(const SearchHit &hit) const;
    QList<Row> _articles() const;
    QString _excerptOf(const QStringList &texts, const QStringList &skip) const;

    QString _query;
    QStringList _words;
    QColor _highlight = QColor(0x2e, 0x7d, 0x32);
    int _perKind = 20;
    QList<Row> _rows;
};
