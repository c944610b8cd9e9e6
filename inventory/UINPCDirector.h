#pragma once
#include <memory>

#include "bat/Save.pb.h"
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
    // The button and name over the current NPC, hidden while another screen is up.
    void HideNPCButton();
    // The status node over the current NPC, back on the main screen.
    void ShowNPCNode();
    // Filled in later: a stack of the NPC's offer goes back into the player's bag.
    void TmpBagToPlayerBag(std::shared_ptr<ProtoData::BagItem> _data);
    // Filled in later: a stack of the player's bag is offered to the NPC.
    void PlayerBagToTmpBag(std::shared_ptr<ProtoData::BagItem> _data);
};
