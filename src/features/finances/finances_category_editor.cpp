// SPDX-License-Identifier: GPL-3.0-or-later
#include "features/finances/finances_category_editor.h"

#include "data/repositories/app_repositories.h"
#include "l10n/l10n.h"
#include "utils/id_gen.h"

namespace {

// The same refusal text serves both adding and renaming; _storeUnlessRefused receives it for when
// the step returns false.
constexpr const char *taken = QT_TR_NOOP("That category already exists.");

} // namespace

FinancesCategoryEditor::FinancesCategoryEditor(QObject *parent)
    : FarmEditor(parent)
{
}

void FinancesCategoryEditor::setKind(const QString &kind)
{
    if (kind == _kind)
        return;
    _kind = kind;
    emit kindChanged();
}

void FinancesCategoryEditor::openNew()
{
    // Forgetting any category from an earlier opening makes save add rather than rename. A fresh
    // id is drawn once per opening.
    _category.reset();
    _newId = newId();
    _isNew = true;
    _name.clear();
    emit opened();
    emit nameChanged();
}

void FinancesCategoryEditor::openCategory(const QVariantMap &record)
{
    _category = FinanceCategory::fromMap(record);
    _isNew = false;
    _name = _category->name;
    emit opened();
    emit nameChanged();
}

bool FinancesCategoryEditor::save()
{
    const Farm *farm = _farm();
    const QString trimmed = _name.trimmed();
    if (!farm || trimmed.isEmpty())
        return false;
    const FinanceRepository &finance = farmState()->repositories().finance;
    // This path covers both a category opened for renaming and one that an earlier Save of this
    // opening added.
    if (_category) {
        const FinanceCategory category = *_category;
        // The copy keeps the stored name for the repository call. The remembered category takes
        // the trimmed name only once renameCustomCategory accepts it.
        return _storeUnlessRefused(QT_TR_NOOP("The category could not be renamed: {0}"), taken, [&] {
            if (!finance.renameCustomCategory(category, _name))
                return false;
            _category->name = trimmed;
            return true;
        });
    }
    FinanceCategory added;
    // The id drawn in openNew is reused here, so a Save retried after a failure still adds under
    // the same id.
    added.id = _newId;
    added.farm_id = farm->id;
    added.kind = _kind;
    added.name = trimmed;
    return _storeUnlessRefused(QT_TR_NOOP("The category could not be added: {0}"), taken, [&] {
        // Built-in names count in the language shown too: "Pienso" is "Feed" to a Spanish eye.
        const QString lower = trimmed.toLower();
        for (const QString &existing : finance.getCategories(added.farm_id, added.kind))
            if (existing.toLower() == lower || ::tr(existing).toLower() == lower)
                return false;
        finance.addCustomCategory(added.id, added.farm_id, added.kind, added.name);
        // A second Save of this opening renames what the first one added.
        _category = added;
        return true;
    });
}
