#pragma once
#include <string>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// An ingredient row of the notebook's recipe browser.
class NoteBookOriginItem : public engine::Behaviour {
public:
    engine::Ref<engine::Text> nameT, numberT;
    engine::Ref<engine::Image> iconImg;

    void UpdateInfo(const std::string& id, const std::string& number);
};
