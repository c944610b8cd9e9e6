#pragma once
#include <memory>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/ui/Image.h"

// Names the coin-shop entry that the row or button it sits on buys.
class UIIapItem : public engine::Behaviour {
public:
    int index = 0;
    // The row's selection mark; empty on plain buttons.
    engine::Ref<engine::Image> selectLogo;

    void ShowSelectLogo(std::shared_ptr<engine::Sprite> sprite) {
        if (selectLogo) selectLogo->sprite = std::move(sprite);
    }
};
