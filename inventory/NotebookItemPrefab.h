#pragma once
#include <string>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// An entry of the notebook's recipe browser: one craftable item.
class NotebookItemPrefab : public engine::Behaviour {
public:
    std::string id;
    engine::Ref<engine::Image> iconImg;
    engine::Ref<engine::Text> nameT;

    void Init(const std::string& _id);
    // Bound to the entry's toggle.
    void OnToggleValueChanged(bool isOn);

    // Shows on `icon` the picture of the item's bag cell, its second child.
    static void ShowItemIcon(const engine::Ref<engine::Image>& icon, const std::string& id);
};
