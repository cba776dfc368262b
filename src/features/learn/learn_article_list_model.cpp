// SPDX-License-Identifier: GPL-3.0-or-later
#include "features/learn/learn_article_list_model.h"

#include "l10n/l10n.h"
#include "utils/source_binding.h"

namespace {

QList<ChoiceListModel::Choice> categoryChoices(const QList<KnowledgeArticle> &articles)
{
    // The "All" chip has the empty code, which `_passes` reads as no category; each following chip
    // uses the stored category name as both code and label.
    QList<ChoiceListModel::Choice> choices{{QString(), QStringLiteral(QT_TR_NOOP("All"))}};
    for (const QString &category : LearnArticleListModel::categoriesOf(articles))
        choices.append({category, category});
    return choices;
}

} // namespace

LearnArticleListModel::LearnArticleListModel(QObject *parent)
    : QAbstractListModel(parent)
    , _articles(knowledgeArticles())
    , _categories(new ChoiceListModel(categoryChoices(_articles), this))
    , _open(_articles.size(), false)
{
    // At the start no category is chosen, so "All" is selected, every article is shown in library
    // order, and every card is closed.
    _categories->setSelected(QString(), true);
    for (int article = 0; article < _articles.size(); ++article)
        _shown.append(article);
}

void LearnArticleListModel::setLocaleController(LocaleController *locale)
{
    // Only a reported change of controller is announced; from then on the controller's language
    // changes run `_retranslate`.
    if (rebindSource(this, _locale, locale, &LocaleController::languageChanged, &LearnArticleListModel::_retranslate))
        emit localeControllerChanged();
}

QStringList LearnArticleListModel::categoriesOf(const QList<KnowledgeArticle> &articles)
{
    QStringList categories;
    for (const KnowledgeArticle &article : articles)
        if (!categories.contains(article.category))
            categories.append(article.category);
    return categories;
}

bool LearnArticleListModel::matchesSearch(const KnowledgeArticle &article, const QString &search)
{
    if (search.isEmpty())
        return true;
    // Both sides are lowercased, so "HENS" finds "hens"; the match is a plain substring test on
    // the texts in the current language.
    const QString needle = search.toLower();
    return L10n::translate(article.title).toLower().contains(needle)
        || L10n::translate(article.body).toLower().contains(needle);
}

void LearnArticleListModel::setSearchText(const QString &text)
{
    if (_search == text)
        return;
    _search = text;
    emit searchTextChanged();
    _refilter();
}

void LearnArticleListModel::selectCategory(const QString &category)
{
    // Codes that no chip has are ignored; the empty code belongs to "All", so it passes this
    // check.
    if (category == _category || _categories->indexOf(category) < 0)
        return;
    // The previous chip is cleared before the new one is set, so only the new choice is marked.
    _categories->setSelected(_category, false);
    _category = category;
    _categories->setSelected(_category, true);
    emit selectedCategoryChanged();
    _refilter();
}

void LearnArticleListModel::setExpanded(int row, bool expanded)
{
    // The open state is stored per article, not per row, so a card reopens as it was when a filter
    // shows it again.
    if (row < 0 || row >= count() || _open[_shown[row]] == expanded)
        return;
    _open[_shown[row]] = expanded;
    emit dataChanged(index(row), index(row), {ExpandedRole});
}

void LearnArticleListModel::toggleExpanded(int row)
{
    if (row >= 0 && row < count())
        setExpanded(row, !_open[_shown[row]]);
}

bool LearnArticleListModel::_passes(const KnowledgeArticle &article) const
{
    return (_category.isEmpty() || article.category == _category) && matchesSearch(article, _search);
}

void LearnArticleListModel::_refilter()
{
    const int before = count();
    // Both lists are in the library's order, so one walk over the library finds every row to
    // insert or remove.
    int row = 0;
    // Example: shown [0, 2], article 1 now passes and article 2 no longer does. Article 0 stays
    // (row 1). Article 1 is inserted at row 1, giving [0, 1, 2] and row 2. Article 2 matches
    // `_shown[2]` and is removed, giving [0, 1].
    for (int article = 0; article < _articles.size(); ++article) {
        const bool wasShown = row < _shown.size() && _shown[row] == article;
        const bool show = _passes(_articles[article]);
        if (wasShown && !show) {
            beginRemoveRows({}, row, row);
            // No cursor step after a removal: the next shown entry slides into `row`.
            _shown.removeAt(row);
            endRemoveRows();
        } else if (!wasShown && show) {
            beginInsertRows({}, row, row);
            _shown.insert(row, article);
            endInsertRows();
            // After an insert the entry that was at `row` moves to `row + 1`, so the cursor moves
            // with it.
            ++row;
        } else if (wasShown) {
            ++row;
        }
    }
    if (count() != before)
        emit countChanged();
}

void LearnArticleListModel::_retranslate()
{
    _categories->retranslate();
    // Titles, categories and bodies of all shown rows change language together.
    if (count() > 0)
        emit dataChanged(index(0), index(count() - 1), {TitleRole, CategoryRole, BodyRole});
    // The search reads the texts of the new language.
    _refilter();
}

int LearnArticleListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : count();
}

QVariant LearnArticleListModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    // The view row becomes the article's library position, which also indexes its open flag.
    const int position = _shown[index.row()];
    const KnowledgeArticle &article = _articles[position];
    switch (role) {
    case TitleRole:
    case Qt::DisplayRole:
        return L10n::translate(article.title);
    case CategoryRole:
        return L10n::translate(article.category);
    case IconRole:
        return article.icon;
    case BodyRole:
        return L10n::translate(article.body);
    case ExpandedRole:
        return _open[position];
    default:
        return {};
    }
}

QHash<int, QByteArray> LearnArticleListModel::roleNames() const
{
    return {{TitleRole, "title"},
            {CategoryRole, "category"},
            {IconRole, "iconName"},
            {BodyRole, "body"},
            {ExpandedRole, "expanded"}};
}
