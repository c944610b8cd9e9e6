/*
 * Lights a lamp from two sides: the spotlight looks for a running generator when it starts, and
 * SwitchAround switches the lamps near a given point afterwards. Both find their neighbours with
 * Around and end in SetLamp, which keeps isLight in step with the request.
 */
#include "world/SpotlightLogic.h"

#include <algorithm>

#include "engine/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "world/GeneratorLogic.h"
#include "world/SceneItemControl.h"

namespace {

// The logic of every neighbour within `radius` whose object's name contains `name`; a collider
// that carries none (a ghost, a child) is passed over.
template <typename T>
std::vector<T*> Around(const engine::Vector3& position, float radius, const char* name) {
    std::vector<T*> found;
    for (engine::Collider* c : engine::Physics::OverlapSphere(position, radius)) {
        // A substring match, so a name with something added, such as "Spotlight(Clone)", still
        // counts.
        if (c->gameObject()->name.find(name) == std::string::npos) continue;
        T* logic = c->GetComponent<T>();
        // An object with several colliders turns up once for each, so its logic is listed only the
        // first time.
        if (logic && std::find(found.begin(), found.end(), logic) == found.end()) found.push_back(logic);
    }
    return found;
}

}  // namespace

void SpotlightLogic::Awake() {
    sceneItemControl = GetComponent<SceneItemControl>();
}

void SpotlightLogic::Start() {
    for (GeneratorLogic* generator : Around<GeneratorLogic>(transform()->position(), kRadius, "Generator"))
        if (generator->isStart) {
            // One running generator is enough; the others need no look.
            LightOn();
            return;
        }
}

void SpotlightLogic::SetLamp(bool on) {
    // Since isLight starts false, switching off a lamp that was never lit ends here without
    // looking up the child.
    if (isLight == on) return;
    if (!spotLight)
        if (engine::Transform* lamp = transform()->Find("Light")) spotLight = lamp->gameObject();
    if (spotLight) spotLight->SetActive(on);
    isLight = on;
}

void SpotlightLogic::LightOn() {
    SetLamp(true);
}

void SpotlightLogic::LightOff() {
    SetLamp(false);
}

void SpotlightLogic::SwitchAround(const engine::Vector3& position, float radius, bool on) {
    for (SpotlightLogic* lamp : Around<SpotlightLogic>(position, radius, "Spotlight")) {
        if (on)
            lamp->LightOn();
        else
            lamp->LightOff();
    }
}
