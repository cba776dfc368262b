// SPDX-License-Identifier: GPL-3.0-or-later
#include "features/search/search_list_model.h"

#include "data/models/animal_kinds.h"
#include "data/models/crop_category.h"
#include "data/models/land_use_category.h"
#include "data/repositories/app_repositories.h"
#include "data/seed/knowledge_articles.h"
#include "l10n/code_labels.h"
#include "l10n/l10n.h"
#include "utils/formatters.h"
#include "utils/text_fold.h"

namespace {

// One kind's fixed texts: its key, untranslated plural label, icon name and destination screen
// key.
struct KindText
{
    const char *kind;
    const char *label;
    const char *icon;
    const char *destination;
};

// The kinds in the order their results are grouped: the repository's, then the library.
constexpr KindText kindTexts[] = {
    {"animal", QT_TR_NOOP("Animals"), "pets", "animals"},
    {"healthRecord", QT_TR_NOOP("Health records"), "medical_services", "animals"},
    {"crop", QT_TR_NOOP("Crops"), "eco", "crops"},
    {"planting", QT_TR_NOOP("Plantings"), "grass", "crops"},
    {"harvest", QT_TR_NOOP("Harvests"), "shopping_basket", "crops"},
    {"landArea", QT_TR_NOOP("Land areas"), "landscape", "property"},
    {"soilTest", QT_TR_NOOP("Soil tests"), "science", "property"},
    {"familyMember", QT_TR_NOOP("Family members"), "person", "property"},
    {"expense", QT_TR_NOOP("Expenses"), "trending_down", "finances"},
    {"income", QT_TR_NOOP("Income"), "trending_up", "finances"},
    {"feed", QT_TR_NOOP("Feeds"), "grain", "finances"},
    {"inventoryItem", QT_TR_NOOP("Supplies"), "inventory_2", "inventory"},
    {"chore", QT_TR_NOOP("Chores"), "checklist", "calendar"},
    {"event", QT_TR_NOOP("Events"), "event", "calendar"},
    {"article", QT_TR_NOOP("Library articles"), "menu_book", "learn"},
};

// A linear search over the kinds. An unknown kind gives nullptr, which callers turn into an empty
// label, destination or icon.
const KindText *kindText(const QString &kind)
{
    for (const KindText &entry : kindTexts) {
        if (kind == QLatin1String(entry.kind))
            return &entry;
    }
    return nullptr;
}

/// The parts that are not empty, joined by a middle dot.
QString joined(const QStringList &parts)
{
    // Blank parts are dropped but kept parts are not trimmed: {"Cow", "", "Barn"} gives "Cow ·
    // Barn", and a missing date leaves no stray dot.
    QStringList shown;
    for (const QString &part : parts) {
        if (!part.trimmed().isEmpty())
            shown.append(part);
    }
    return shown.join(QStringLiteral(" · "));
}

QString dateText(const std::optional<LocalDateTime> &date)
{
    // An absent date gives an empty string, which `joined` then drops.
    return date ? FarmFormat::date(*date) : QString();
}

} // namespace

SearchListModel::SearchListModel(QObject *parent)
    : FarmListModel(parent)
{
}

void SearchListModel::setQuery(const QString &query)
{
    // The typed text is stored and announced on every change, even when the search itself does not
    // change.
    if (query == _query)
        return;
    _query = query;
    emit queryChanged();
    const QStringList words = textfold::searchWords(query);
    // Edits that leave the folded word list the same do not search again or announce new results.
    if (words == _words)
        return;
    _words = words;
    load();
    emit resultsChanged();
}

QString SearchListModel::noResultsText() const
{
    // The trimmed query is quoted, so trailing spaces do not show inside the quotes.
    return trf(QT_TR_NOOP("No records match \u201c{0}\u201d."), _query.trimmed());
}

void SearchListModel::setHighlightColor(const QColor &color)
{
    if (color == _highlight)
        return;
    _highlight = color;
    emit highlightColorChanged();
    // Only the markup roles depend on the colour. With no rows, `index(0)` would be invalid, so
    // nothing is announced.
    if (!_rows.isEmpty())
        emit dataChanged(index(0), index(rowCount() - 1), {TitleMarkupRole, SubtitleMarkupRole, ExcerptMarkupRole});
}

void SearchListModel::setPerKind(int perKind)
{
    // Zero or negative limits are ignored, so at least one record per kind can show.
    if (perKind == _perKind || perKind <= 0)
        return;
    _perKind = perKind;
    emit perKindChanged();
    load();
}

QString SearchListModel::kindLabel(const QString &kind)
{
    const KindText *entry = kindText(kind);
    // The label is translated at call time, so it follows the current language.
    return entry ? L10n::translate(QString::fromLatin1(entry->label)) : QString();
}

QString SearchListModel::destinationOf(const QString &kind)
{
    const KindText *entry = kindText(kind);
    return entry ? QString::fromLatin1(entry->destination) : QString();
}

void SearchListModel::_read(const Farm *farm)
{
    QList<Row> rows;
    // Built over `rows` by reference, so whatever `rows` holds when it runs is what the view
    // shows.
    const auto replace = [&] { _resetRows([&] { _rows = rows; }); };
    // Without a farm or a word to search for, the list is emptied.
    if (farm && !_words.isEmpty()) {
        try {
            const QList<SearchHit> hits = farmState()->repositories().search.search(farm->id, _words, _perKind);
            for (const SearchHit &hit : hits)
                rows.append(_rowOf(hit));
        } catch (...) {
            // No results of an earlier query stay on show beside the message.
            replace();
            throw;
        }
        // Articles come after the repository's hits, matching the last place of "article" in
        // `kindTexts`.
        rows.append(_articles());
    }
    replace();
}

void SearchListModel::_retranslate()
{
    // Rows store labels in the language of the last search, so a language change searches again;
    // with no words, there is nothing to redo.
    if (!_words.isEmpty())
        load();
    // Announces `noResultsText`, whose wording is translated.
    emit resultsChanged();
}

QString SearchListModel::_excerptOf(const QStringList &texts, const QStringList &skip) const
{
    for (const QString &text : texts) {
        // The first text that holds any searched word gives the excerpt. Texts in `skip` are
        // passed over because they are already shown as the title or subtitle.
        if (!skip.contains(text) && textfold::matchesAny(text, _words))
            return textfold::excerpt(text, _words);
    }
    return {};
}

SearchListModel::Row SearchListModel::_rowOf(const SearchHit &hit) const
{
    // The hit's title is the default; branches below replace the title or set a subtitle per kind.
    // Kinds with no branch, such as "familyMember", keep an empty subtitle.
    Row row{hit.kind, hit.id, kindLabel(hit.kind), hit.title, {}, {}};
    const QString &kind = hit.kind;
    const QString date = dateText(hit.date);
    if (kind == QLatin1String("animal")) {
        row.subtitle = joined({AnimalSpecies::label(hit.code), hit.parentTitle});
    } else if (kind == QLatin1String("healthRecord")) {
        row.subtitle = joined({hit.parentTitle, codeLabel(hit.code), date});
    } else if (kind == QLatin1String("crop")) {
        row.subtitle = CropCategory::label(hit.code);
    } else if (kind == QLatin1String("planting")) {
        row.subtitle = joined({trf(QT_TR_NOOP("Planted {0}"), date), codeLabel(hit.code)});
    } else if (kind == QLatin1String("harvest")) {
        row.subtitle = trf(QT_TR_NOOP("Harvested {0}"), date);
    } else if (kind == QLatin1String("landArea")) {
        // A land area is titled by its category's label, not by the hit's title.
        row.title = LandUseCategory::label(hit.code);
    } else if (kind == QLatin1String("soilTest")) {
        row.title = trf(QT_TR_NOOP("Soil test of {0}"), date);
        row.subtitle = hit.code.isEmpty() ? QString() : codeLabel(hit.code);
    } else if (kind == QLatin1String("expense") || kind == QLatin1String("income")) {
        const QString category = L10n::translate(hit.code);
        // A record whose title is blank is titled by its translated category.
        if (row.title.trimmed().isEmpty())
            row.title = category;
        row.subtitle = joined({category, date});
    } else if (kind == QLatin1String("feed")) {
        row.subtitle = hit.code.isEmpty() ? QString() : AnimalSpecies::label(hit.code);
    } else if (kind == QLatin1String("inventoryItem")) {
        row.subtitle = L10n::translate(hit.code);
    } else if (kind == QLatin1String("chore")) {
        // A chore without a due date gets no subtitle rather than "Due " with nothing after it.
        row.subtitle = hit.date ? trf(QT_TR_NOOP("Due {0}"), date) : QString();
    } else if (kind == QLatin1String("event")) {
        row.subtitle = joined({codeLabel(hit.code), date});
    }
    row.excerpt = _excerptOf(hit.texts, {hit.title, hit.parentTitle});
    return row;
}

QList<SearchListModel::Row> SearchListModel::_articles() const
{
    QList<Row> out;
    const QString label = kindLabel(QStringLiteral("article"));
    for (const KnowledgeArticle &article : knowledgeArticles()) {
        // Stops once `_perKind` articles have matched, in the order `knowledgeArticles` gives
        // them.
        if (out.size() >= _perKind)
            break;
        const QString title = L10n::translate(article.title);
        const QString category = L10n::translate(article.category);
        const QString body = L10n::translate(article.body);
        // Title, category and body are joined by newlines, so each word must occur somewhere in
        // them but not all in one text.
        if (!textfold::matchesAll(title + u'\n' + category + u'\n' + body, _words))
            continue;
        // The id is the untranslated title, which `openingOf` passes back as the record's title.
        out.append(Row{QStringLiteral("article"), article.title, label, title, category, _excerptOf({body}, {})});
    }
    return out;
}

QVariant SearchListModel::openingOf(int row)
{
    // An out-of-range row gives an invalid value with no error.
    if (row < 0 || row >= _rows.size())
        return {};
    const Row &result = _rows.at(row);
    QVariantMap record;
    // Articles are opened from their title alone, without reading the repository.
    if (result.kind == QLatin1String("article")) {
        record.insert(QStringLiteral("title"), result.id);
    } else {
        const bool read = _attempt(QT_TR_NOOP("The record could not be opened: {0}"), [&] {
            record = farmState()->repositories().search.openingRecord(result.kind, result.id);
        });
        // A failed read was already reported through `_attempt`; nothing is returned.
        if (!read)
            return {};
        // An empty record means the row outlived its record, so the user is told and nothing
        // opens.
        if (record.isEmpty()) {
            emit errorOccurred(trf(QT_TR_NOOP("This record no longer exists.")));
            return {};
        }
    }
    return QVariantMap{{QStringLiteral("destination"), destinationOf(result.kind)},
                       {QStringLiteral("kind"), result.kind},
                       {QStringLiteral("id"), result.id},
                       {QStringLiteral("record"), record}};
}

int SearchListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(_rows.size());
}

QVariant SearchListModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Row &row = _rows.at(index.row());
    // The highlight colour as "#rrggbb", shared by all three markup roles.
    const QString color = _highlight.name();
    switch (role) {
    case KindRole:
        return row.kind;
    case KindLabelRole:
        return row.kindLabel;
    case IconRole: {
        const KindText *entry = kindText(row.kind);
        // The icon comes from `kindTexts`, not from the row; an unknown kind gives an empty icon
        // name.
        return entry ? QString::fromLatin1(entry->icon) : QString();
    }
    case RecordIdRole:
        return row.id;
    case TitleRole:
        return row.title;
    case SubtitleRole:
        return row.subtitle;
    case ExcerptRole:
        return row.excerpt;
    case TitleMarkupRole:
        return textfold::highlighted(row.title, _words, color);
    case SubtitleMarkupRole:
        return textfold::highlighted(row.subtitle, _words, color);
    case ExcerptMarkupRole:
        return textfold::highlighted(row.excerpt, _words, color);
    default:
        return {};
    }
}

QHash<int, QByteArray> SearchListModel::roleNames() const
{
    return {{KindRole, "kind"},
            {KindLabelRole, "kindLabel"},
            {IconRole, "kindIcon"},
            {RecordIdRole, "recordId"},
            {TitleRole, "title"},
            {SubtitleRole, "subtitle"},
            {ExcerptRole, "excerpt"},
            {TitleMarkupRole, "titleMarkup"},
            {SubtitleMarkupRole, "subtitleMarkup"},
            {ExcerptMarkupRole, "excerptMarkup"}};
}
