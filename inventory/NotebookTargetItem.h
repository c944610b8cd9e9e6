#pragma once
#include <string>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// The product panel of the notebook's recipe browser.
class NotebookTargetItem : public engine::Behaviour {
public:
    engine::Ref<engine::Text> nameT;
    engine::Ref<engine::Image> iconImg;

    void UpdateInfo(const std::string& id);
};
