/*
 * Polls the affliction control once per frame and turns the timer chosen by mDebuffType into a
 * fill, with 100 as a full image.
 */
#include "ui/UIDebuffFillamount.h"

#include "player/DeBuffControl.h"

void UIDebuffFillamount::Awake() {
    // An image set beforehand is kept; the own component is just the fallback.
    if (!image) image = GetComponent<engine::Image>();
}

void UIDebuffFillamount::Update() {
    auto* debuffs = DeBuffControl::mInstance;
    if (!debuffs || !image) return;
    switch (mDebuffType) {
        case DebuffType::Bleed:
            image->SetFillAmount(debuffs->bleedTime * 0.01f);
            break;
        case DebuffType::Fracture:
            image->SetFillAmount(debuffs->fractureTime * 0.01f);
            break;
        case DebuffType::Disease:
            image->SetFillAmount(debuffs->diseaseTime * 0.01f);
            break;
        case DebuffType::Breath:
            image->SetFillAmount(debuffs->breathTime * 0.01f);
            break;
        case DebuffType::Cold: {
            float fill = debuffs->coldTime * 0.01f;
            image->SetFillAmount(fill);
            if (!image_cold) break;
            // A coldTime of 70 gives fill 0.7 and yellow, 45 gives white, and 30 or less gives
            // cold_color.
            engine::Color tint = fill > 0.6f   ? engine::Color{1, 0.92f, 0.016f, 1}
                                 : fill > 0.3f ? engine::Color{1, 1, 1, 1}
                                               : cold_color;
            // The colour is written only when the band changes, not on each frame.
            if (image_cold->color != tint) image_cold->color = tint;
            break;
        }
        case DebuffType::none:
            break;
    }
}
