#pragma once
#include "engine/Behaviour.h"
#include "engine/Ref.h"

class CharacterGlobleInfo;

// Hands the driving buttons and the stick's steering to the driven car every frame, and shows
// its fuel on the HUD.
class PlayerCarControl : public engine::Behaviour {
public:
    engine::Ref<CharacterGlobleInfo> m_characterGlobleInfo;

    void Start() override;
    void Update() override;
};
