/*
 * Fills an ingredient row from an item id; an id without a name in the language data shows as
 * itself.
 */
#include "inventory/NoteBookOriginItem.h"

#include "data/LanguageSeting.h"
#include "inventory/NotebookItemPrefab.h"

void NoteBookOriginItem::UpdateInfo(const std::string& id, const std::string& number) {
    if (nameT) nameT->text = LanguageSeting::GetName(id).value_or(id);
    NotebookItemPrefab::ShowItemIcon(iconImg, id);
    if (numberT) numberT->text = "x " + number;
}
