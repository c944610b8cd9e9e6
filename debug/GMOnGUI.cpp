#include "debug/GMOnGUI.h"

#include <fmt/format.h>

#include "data/GameConfigurate.h"
#include "data/GameDataKit.h"
#include "engine/ui/Gui.h"

// Coins are what a player pays with: these buttons exist only with the developer switch on.
void GMOnGUI::Awake() {
    if (!GameConfigurate::Test) SetEnabled(false);
}

void GMOnGUI::OnGUI() {
    if (!GameConfigurate::Test) return;
    if (engine::Gui::Button({800, 20, 80, 20}, fmt::format("add coin {}", coinNum)))
        GameDataKit::AddCoin(coinNum);
    if (engine::Gui::Button({800, 50, 80, 20}, fmt::format("reduce coin {}", coinNum)))
        GameDataKit::ReduceCoin(coinNum);
}
