/*
 * Puts the install button under its controller and lights the world's fixed campfires. The HUD and
 * the world have to be built first, as both are found by name; whatever is absent is skipped.
 */
#include "content/scenes/playerinfo/Installations.h"

#include "content/templates/InstallTemplates.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ObjectTemplate.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "world/InstallButton.h"

namespace content::playerinfo {

namespace {

// One always-burning fire on each campfire place of the world.
void BuildStaticCampfires() {
    // A world without campfire places is a normal case and passes without a warning, unlike a
    // missing template.
    auto* places = engine::GameObject::Find("StaticCampfires");
    if (!places) return;
    auto fire = engine::Resources::Load<engine::ObjectTemplate>(kStaticCampfirePath);
    if (!fire) {
        engine::Log::Warning("Installations: no template of the scene's campfire");
        return;
    }
    for (int i = 0; i < places->transform()->childCount(); ++i) {
        auto* spot = places->transform()->GetChild(i);
        // Each fire becomes a child of its own place and takes its position and rotation. The new
        // objects go below the places, so the child count that drives this loop does not change.
        engine::Instantiate(*fire, spot->position(), spot->rotation(), spot);
    }
}

}  // namespace

void BuildInstallations() {
    auto* actions = engine::GameObject::Find("/Canvas-main/ActionsWalking");
    auto* install = engine::GameObject::Find("/Canvas-main/ActionsWalking/InstallBtn");
    // The controller sits on the parent, so it keeps running while the button itself is hidden.
    if (actions && install) actions->AddComponent<InstallButton>()->install = install;
    BuildStaticCampfires();
}

}  // namespace content::playerinfo
