/*
 * Exposes the coin label's handler and the live director; Awake and OnDestroy pair the event
 * subscription.
 */
#pragma once
#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/ui/Text.h"

// The start screen's coin counter.
class UIInfoDirector : public engine::Behaviour {
public:
    static inline UIInfoDirector* mInstance = nullptr;

    engine::Ref<engine::Text> mTCoin;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void ShowCoinChange(int num);
};
