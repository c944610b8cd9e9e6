#pragma once
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

class ItemSticker;

// Shows the HUD's use button while `onUse` is set. The held view's rays write the flag every frame
// and the use actions clear it, so the button follows it a frame later whatever order they run in.
class UseButton : public engine::Behaviour {
public:
    static inline UseButton* mInstance = nullptr;

    engine::Ref<engine::GameObject> useButton;
    bool onUse = false;
    bool useIng = true;
    bool install = true;
    engine::Ref<ItemSticker> weaponsView;

    void Start() override;
    void Update() override;
    void OnDestroy() override;
};
