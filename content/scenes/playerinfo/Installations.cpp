#include "content/scenes/playerinfo/Installations.h"

#include "engine/GameObject.h"
#include "ui/UseButton.h"
#include "world/InstallButton.h"

namespace content::playerinfo {

void BuildInstallations() {
    auto* actions = engine::GameObject::Find("/Canvas-main/ActionsWalking");
    if (!actions) return;
    if (auto* install = engine::GameObject::Find("/Canvas-main/ActionsWalking/InstallBtn"))
        actions->AddComponent<InstallButton>()->install = install;
    // The install ray acts only while a use button follows its flag. It hides the button in its
    // first frame: hidden now, the button would not be found to be bound.
    auto* use = engine::GameObject::Find("/Canvas-main/ActionsWalking/UseBtn");
    if (!use || actions->GetComponent<UseButton>()) return;
    actions->AddComponent<UseButton>()->useButton = use;
}

}  // namespace content::playerinfo
