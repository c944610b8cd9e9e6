/*
 * Builds the comic scene: one panel for each entry of kPages under a single canvas, with a
 * picture, a caption and a next button. The buttons all report to one UIInterludeDirector, which
 * receives the panels through comicObjs. RegisterInterludeScene ties the builder to its scene
 * name.
 */
#include "content/scenes/InterludeScene.h"

#include <string>

#include "content/UiBuild.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/audio/AudioClip.h"
#include "ui/UIInterludeDirector.h"

namespace content {

namespace {

constexpr engine::Vector2 kCentre{0.5f, 0.5f}, kBottom{0.5f, 0.0f}, kBottomRight{1.0f, 0.0f};

// One panel per page, each with its caption; the art is a plain coloured panel.
struct Page {
    int caption;
    engine::Color color;
};
const Page kPages[] = {
    {21030, {0.15f, 0.17f, 0.2f, 1}},
    {21031, {0.22f, 0.12f, 0.1f, 1}},
    {21032, {0.12f, 0.18f, 0.12f, 1}},
    {21033, {0.2f, 0.18f, 0.1f, 1}},
};

}  // namespace

void BuildInterludeScene() {
    auto* root = ui::MakeCanvas("Canvas-comic", 0);
    auto* director = root->AddComponent<UIInterludeDirector>();
    engine::Ref<UIInterludeDirector> self(director);
    int n = 0;
    for (const auto& page : kPages) {
        auto* panel =
            ui::MakeImage(root, "Page" + std::to_string(++n), {kCentre, {0, 0}, {1136, 640}}, page.color)
                ->gameObject();
        ui::MakeImage(panel, "Picture", {kCentre, {0, 60}, {900, 380}}, {0.3f, 0.3f, 0.32f, 1})
            ->raycastTarget = false;
        ui::MakeTextLabel(panel, "Caption", {kBottom, {0, 110}, {960, 80}}, page.caption, 30, {1, 1, 1, 1});
        auto* next = ui::MakeTextButton(panel, "NextBtn", {kBottomRight, {-30, 24}, {180, 64}}, 21022,
                                        {0.25f, 0.3f, 0.35f, 0.95f});
        // The listener captures a Ref instead of the bare pointer and tests it, so a press does
        // nothing once the director is gone.
        next->onClick.AddListener([self] {
            if (self) self->OnNextBtnPressed();
        });
        // Appended in the order of kPages, so a panel's index in comicObjs is its page number
        // minus 1.
        director->comicObjs.emplace_back(panel);
    }
}

void RegisterInterludeScene() {
    engine::SceneManager::RegisterScene("ComicInterlude", BuildInterludeScene);
}

}  // namespace content
