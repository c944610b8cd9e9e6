/*
 * Keeps the lamp under the main camera lit while this component lives, and takes one point of
 * durability from the held item whenever the timer passes one second.
 */
#include "player/TorchLogic.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/render/Light.h"
#include "inventory/UIBagDirector.h"
#include "player/PlayerInfo.h"

void TorchLogic::Start() {
    if (auto* go = engine::GameObject::FindWithTag("MainCamera")) cam = go->GetComponent<engine::Camera>();
    SetLamp(true);
}

void TorchLogic::SetLamp(bool on) const {
    if (!cam) return;
    if (auto* lamp = cam->GetComponentInChildren<engine::Light>(true)) lamp->SetEnabled(on);
}

void TorchLogic::Update() {
    time += engine::Time::deltaTime;
    if (time <= 1.0f) return;
    // The excess is dropped: with frames of 0.4 s a point goes every 1.2 s.
    time = 0.0f;
    auto* info = PlayerInfo::mInstance;
    if (!info || !info->tmp) return;
    info->tmp->set_durable(info->tmp->durable() - 1);
    if (UIBagDirector::mInstance) UIBagDirector::mInstance->UpdateEquipmentArribute(info->tmp);
}

void TorchLogic::OnDestroy() {
    SetLamp(false);
}
