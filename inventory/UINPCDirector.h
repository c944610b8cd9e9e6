#pragma once
#include "creatures/NPCBase.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

// The NPC screen: the current NPC, the button floating over it and its pages.
// Filled in later: the pages themselves (talk, trade, the NPC's bag).
class UINPCDirector : public engine::Behaviour {
public:
    static inline UINPCDirector* mInstance = nullptr;

    engine::Ref<engine::GameObject> NPCUINodeObj;
    engine::Ref<engine::Text> NPCNameT;
    engine::Ref<engine::Button> NPCBtn;
    engine::Ref<NPCBase> curNPC;
    // Set while an NPC is current, so the HUD brings the button back on its return to main.
    bool is_reActive = false;

    void Awake() override;
    void OnDestroy() override;

    void ReActive();
};
