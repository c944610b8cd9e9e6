/*
 * Starts and ends two world incidents, reached through mInstance, which is set in Start. Fog
 * fields are spawned under a parent that SceneWeatherControl supplies, and they are later found
 * again as the children of that parent, so no list of them is kept here. Ghost attacks run on a
 * repeating timer that hurts the player. EventBack ends both incidents and can be called when
 * neither is running.
 */
#include "world/EnviromentIncident.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ObjectTemplate.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "player/PlayerInfo.h"
#include "world/SceneWeatherControl.h"

namespace {

constexpr const char* kRadiationTemplate = "Prefabs/WeatherSystem/Fog_Green";
constexpr const char* kGhostSound = "Sounds/enviroment/GhostAttack";
constexpr int kRadiationFields = 15;

engine::Transform* RadiationParent() {
    auto* weather = SceneWeatherControl::mInstance;
    return weather ? weather->AreaRadiationParent() : nullptr;
}

}  // namespace

void EnviromentIncident::Start() {
    mInstance = this;
}

void EnviromentIncident::OnDestroy() {
    // The check keeps an old instance from clearing the pointer of a newer one that has already
    // registered.
    if (mInstance == this) mInstance = nullptr;
}

void EnviromentIncident::AreaRadiationGenerate() {
    auto* parent = RadiationParent();
    if (!parent) {
        engine::Log::Warning("Horror night: no parent for the radiation fields");
        return;
    }
    for (int i = 0; i < kRadiationFields; ++i) {
        auto fog = engine::Resources::Load<engine::ObjectTemplate>(kRadiationTemplate);
        // Returning here rather than continuing means a missing template is logged once, not
        // fifteen times.
        if (!fog) {
            engine::Log::Warning("Horror night: no template '{}'", kRadiationTemplate);
            return;
        }
        const float x = engine::Random::Range(-350.0f, 350.0f);
        const float z = engine::Random::Range(-350.0f, 350.0f);
        engine::Instantiate(*fog, {x, 40.0f, z}, engine::Math::Identity, parent);
    }
}

void EnviromentIncident::AreaRadiationDisappear() {
    auto* parent = RadiationParent();
    if (!parent) return;
    // A child is not checked for being fog, so anything else placed under this parent goes too.
    for (int i = 0; i < parent->childCount(); ++i) engine::Object::Destroy(parent->GetChild(i)->gameObject());
}

void EnviromentIncident::GhostAttack() {
    // The first attack comes after 60 s, then one every 50 s: at 60, 110, 160 and so on.
    InvokeRepeating(&EnviromentIncident::GhostAttackPlayer, 60.0f, 50.0f);
}

void EnviromentIncident::GhostAttackPlayer() {
    if (PlayerInfo::mInstance) PlayerInfo::mInstance->Hurt(8);
    auto* cam = engine::Camera::main();
    if (auto clip = engine::Resources::Load<engine::AudioClip>(kGhostSound); clip && cam)
        engine::AudioSource::PlayClipAtPoint(clip, cam->transform()->position());
}

void EnviromentIncident::GhostDisappear() {
    if (IsInvoking(&EnviromentIncident::GhostAttackPlayer))
        CancelInvoke(&EnviromentIncident::GhostAttackPlayer);
}

void EnviromentIncident::EventBack() {
    AreaRadiationDisappear();
    GhostDisappear();
}
