#pragma once
#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/ui/Text.h"

// A label that shows a fixed interface text, set again each time it is enabled.
class LocalLanguage : public engine::Behaviour {
public:
    int languagekey = 0;
    engine::Ref<engine::Text> mText;

    void OnEnable() override;
};
