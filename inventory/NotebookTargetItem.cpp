/*
 * Shows the chosen product's name and picture, both found from its id alone.
 */
#include "inventory/NotebookTargetItem.h"

#include "data/LanguageSeting.h"
#include "inventory/NotebookItemPrefab.h"

void NotebookTargetItem::UpdateInfo(const std::string& id) {
    if (nameT) nameT->text = LanguageSeting::GetName(id).value_or(id);
    NotebookItemPrefab::ShowItemIcon(iconImg, id);
}
