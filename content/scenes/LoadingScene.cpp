/*
 * Builds the loading scene: a backdrop, a tip line, a label with a second text for the dots, and a
 * spinner. The tip and dots labels start empty and are handed to the LoadingDirector through its
 * fields, while the spinner carries a component of its own.
 */
#include "content/scenes/LoadingScene.h"

#include "content/UiBuild.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "ui/LoadingDirector.h"
#include "ui/UIFXLoadingImg.h"

namespace content {

namespace {

constexpr engine::Vector2 kCentre{0.5f, 0.5f}, kBottom{0.5f, 0.0f}, kBottomRight{1.0f, 0.0f};

}  // namespace

void BuildLoadingScene() {
    auto* root = ui::MakeCanvas("Canvas-loading", 0);
    ui::MakeImage(root, "Backdrop", {kCentre, {0, 0}, {1136, 640}}, {0.05f, 0.05f, 0.06f, 1})->raycastTarget =
        false;
    auto* director = root->AddComponent<LoadingDirector>();
    // The director is added before its labels exist, so tipsT and loadingT are filled in here.
    director->tipsT = ui::MakeLabel(root, "Tip", {kBottom, {0, 120}, {1000, 80}}, "", 24, {1, 1, 1, 1});
    ui::MakeTextLabel(root, "Label", {kBottomRight, {-170, 40}, {160, 40}}, 21023, 26, {1, 1, 1, 1});
    director->loadingT =
        ui::MakeLabel(root, "Dots", {kBottomRight, {-30, 40}, {140, 40}}, "", 26, {1, 1, 1, 1});
    auto* spinner =
        ui::MakeImage(root, "Spinner", {kBottomRight, {-340, 40}, {40, 40}}, {1.0f, 0.85f, 0.2f, 1});
    spinner->raycastTarget = false;
    spinner->gameObject()->AddComponent<UIFXLoadingImg>();
}

void RegisterLoadingScene() {
    engine::SceneManager::RegisterScene("Loading", BuildLoadingScene);
}

}  // namespace content
