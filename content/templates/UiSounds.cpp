/*
 * Registers a fixed list of clips as resources, each under the path by which it is loaded; that
 * path must match the loading code letter for letter, while the second string only names the clip.
 */
#include "content/templates/UiSounds.h"

#include <memory>

#include "engine/Resources.h"
#include "engine/audio/AudioClip.h"

namespace content {

void RegisterUiSounds() {
    struct Sound {
        const char* path;
        const char* name;
        float seconds;
    };
    const Sound sounds[] = {
        {"Sounds/UI/button", "button", 0.2f}, {"Sounds/UI/purchase", "purchase", 0.6f},
        {"Sounds/UI/fanshu", "fanshu", 0.4f}, {"Sounds/action/Drink", "Drink", 0.8f},
        {"Sounds/action/Eat", "Eat", 0.8f},
    };
    for (const auto& s : sounds)
        engine::Resources::Register<engine::AudioClip>(
            s.path, std::make_shared<engine::AudioClip>(s.name, s.seconds));
}

}  // namespace content
