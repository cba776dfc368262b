// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/core/locale_controller.h"
#include "data/seed/knowledge_articles.h"
#include "ui/choice_list_model.h"

#include <QAbstractListModel>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

/// The knowledge library's articles that the user's category and search let through, in the
/// library's order. An article shows when no category is chosen or it is the chosen one, and when
/// the search text is empty or occurs, ignoring case, in its title or body as shown in the current
/// language. The search text is taken as typed, blanks included. Each article remembers whether
/// its card is open, also while a filter hides it.
class LearnArticleListModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    /// Texts and the search follow this controller's language changes.
    Q_PROPERTY(LocaleController *localeController READ localeController WRITE setLocaleController NOTIFY
                   localeControllerChanged)
    /// Every change filters the articles again at once.
    Q_PROPERTY(QString searchText READ searchText WRITE setSearchText NOTIFY searchTextChanged)
    /// The chosen category's English name; empty when all categories are shown.
    Q_PROPERTY(QString selectedCategory READ selectedCategory NOTIFY selectedCategoryChanged)
    /// The chips: "All" (code "") and then each category in order of first occurrence, the
    /// chosen one selected.
    Q_PROPERTY(ChoiceListModel *categories READ categories CONSTANT)
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Role { TitleRole = Qt::UserRole + 1, CategoryRole, IconRole, BodyRole, ExpandedRole };

    explicit LearnArticleListModel(QObject *parent = nullptr);

    LocaleController *localeController() const { return _locale; }
    void setLocaleController(LocaleController *locale);
    QString searchText() const { return _search; }
    void setSearchText(const QString &text);
    QString selectedCategory() const { return _category; }
    ChoiceListModel *categories() const { return _categories; }
    int count() const { return static_cast<int>(_shown.size()); }

    /// The distinct categories of `articles` in order of first occurrence.
    static QStringList categoriesOf(const QList<KnowledgeArticle> &articles);
    /// Whether `article` passes the search in the current language.
    static bool matchesSearch(const KnowledgeArticle &article, const QString &search);

    /// Shows only `category`'s articles; an empty text shows every category. A category the
    /// library lacks changes nothing, and choosing the chosen one again keeps it.
    Q_INVOKABLE void selectCategory(const QString &category);
    /// Opens or closes the card of the article shown at `row`.
    Q_INVOKABLE void setExpanded(int row, bool expanded);
    Q_INVOKABLE void toggleExpanded(int row);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void localeControllerChanged();
    void searchTextChanged();
    void selectedCategoryChanged();
    void countChanged();

private:
    bool _passes(const KnowledgeArticle &article) const;
    /// Brings the shown rows in line with the filters, row by row, so open cards and the scroll
    /// position of a view stay where they are.
    void _refilter();
    void _retranslate();

    const QList<KnowledgeArticle> &_articles;
    QPointer<LocaleController> _locale;
    ChoiceListModel *_categories;
    QString _search;
    QString _category;
    /// Positions in `_articles` of the shown rows, ascending.
    QList<int> _shown;
    /// Per article: its card is open.
    QList<bool> _open;
};
