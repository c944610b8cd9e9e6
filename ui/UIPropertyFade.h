#pragma once
#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/ui/Image.h"
#include "player/CharacterGlobleInfo.h"

// A vital bar's warning: the image breathes in and out while its vital value is low.
class UIPropertyFade : public engine::Behaviour {
public:
    enum class P_type { hp = 0, hunger = 1, thirst = 2, immunity = 3 };

    float fade_speed = 2.0f;
    bool is_active = false;
    engine::Ref<engine::Image> m_image;
    engine::Color _color{1, 1, 1, 1};
    bool is_inverse = false;
    engine::Ref<CharacterGlobleInfo> m_characterGlobleInfo;
    P_type t = P_type::hp;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void Fade();

    // One step of the breathing, towards transparent from near opaque and back from near clear:
    // the new alpha of `color`, judged by the image's alpha now.
    static float FadeStep(const engine::Image& image, engine::Color& color, bool& inverse, float speed);

private:
    bool StatusIsLow() const;
};
