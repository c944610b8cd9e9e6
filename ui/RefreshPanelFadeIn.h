#pragma once
#include <string>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// The refresh panel's image: fades in from white towards black, writes its texts at fixed times
// and hides the panel again.
class RefreshPanelFadeIn : public engine::Behaviour {
public:
    static inline RefreshPanelFadeIn* mInstance = nullptr;

    engine::Ref<engine::Image> mImage;
    float speed = 0.3f;
    float a = 0.0f;
    float c = 1.0f;
    engine::Ref<engine::Text> T;

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void ChangeTextExtra(const std::string& text);
    void ChangeText();
    void Deactive();
};
