/*
 * Shows a craftable item by its id and passes that id to the notebook screen when its toggle turns
 * on. The picture comes from the item's bag cell template, which is only inspected, so no cell is
 * created. The bag screen must exist, because it turns the id into the type and name that form the
 * template path.
 */
#include "inventory/NotebookItemPrefab.h"

#include "data/LanguageSeting.h"
#include "engine/ObjectTemplate.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "inventory/BagItemPrefab.h"
#include "inventory/UIBagDirector.h"
#include "inventory/UINotebookDirector.h"

void NotebookItemPrefab::ShowItemIcon(const engine::Ref<engine::Image>& icon, const std::string& id) {
    auto* bag = UIBagDirector::mInstance;
    if (!icon || !bag) return;
    auto stack = bag->CreateBagItemByID(id);
    auto tmpl = engine::Resources::Load<engine::ObjectTemplate>(
        BagItemPrefab::TemplatePath(stack->type(), stack->name()));
    auto* cell = tmpl ? tmpl->Inspect() : nullptr;
    // Without a second child there is no picture, and the icon keeps what it showed.
    if (!cell || cell->transform()->childCount() < 2) return;
    if (auto* picture = cell->transform()->GetChild(1)->gameObject()->GetComponent<engine::Image>()) {
        icon->sprite = picture->sprite;
        // Without art the picture is its colour.
        icon->color = picture->color;
    }
}

void NotebookItemPrefab::Init(const std::string& _id) {
    id = _id;
    ShowItemIcon(iconImg, id);
    if (nameT) nameT->text = LanguageSeting::GetName(id).value_or(id);
}

void NotebookItemPrefab::OnToggleValueChanged(bool isOn) {
    if (isOn && UINotebookDirector::mInstance)
        UINotebookDirector::mInstance->UpdateToggle_CombinationItem(id);
}
