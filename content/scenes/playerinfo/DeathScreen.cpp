/*
 * Builds the contents of "Canvas-die" and connects them to a new UIDieDirector. The labels for the
 * results and for the saving text start empty and are stored in the director's fields, and the two
 * buttons call back into it. Without the canvas the function returns before it creates anything.
 */
#include "content/scenes/playerinfo/DeathScreen.h"

#include "content/UiBuild.h"
#include "engine/GameObject.h"
#include "ui/UIDieDirector.h"
#include "ui/UIGameDirector.h"

namespace content::playerinfo {

using engine::Color;
using engine::GameObject;

namespace {

constexpr engine::Vector2 kCentre{0.5f, 0.5f}, kTop{0.5f, 1.0f}, kBottom{0.5f, 0.0f};
const Color kButton{0.25f, 0.3f, 0.35f, 0.95f};
const Color kWhite{1, 1, 1, 1};

}  // namespace

void BuildDeathScreen(UIGameDirector& hud) {
    GameObject* canvas = nullptr;
    // The loop has no break, so if two entries carry this name the last one is used.
    for (auto& c : hud.allCanvas)
        if (c && c->name == "Canvas-die") canvas = c.get();
    if (!canvas) return;
    // The director waits for the death with its screen hidden.
    auto* d = GameObject::Create("UIDieDirector")->AddComponent<UIDieDirector>();
    // Only the canvas goes inactive; the director sits on a separate object and stays active. The
    // nodes below are then added under the hidden canvas.
    canvas->SetActive(false);
    engine::Ref<UIDieDirector> self(d);

    auto* panel =
        content::ui::MakeImage(canvas, "Panel", {kCentre, {0, 0}, {640, 520}}, {0.1f, 0.02f, 0.02f, 0.9f})
            ->gameObject();
    content::ui::MakeTextLabel(panel, "Title", {kTop, {0, -20}, {600, 70}}, 21201, 48,
                               {0.9f, 0.2f, 0.15f, 1});
    // The member pointer says which director label a row fills, so a new result needs only a field
    // and a table line.
    struct Row {
        const char* name;
        int caption;
        engine::Ref<engine::Text> UIDieDirector::*field;
    };
    const Row rows[] = {
        {"SurvivalDay", 21202, &UIDieDirector::survivalDayT},
        {"KillZombie", 21203, &UIDieDirector::killzombieT},
        {"Letter", 21204, &UIDieDirector::letterT},
        {"RewardGold", 21205, &UIDieDirector::rewardGoldT},
    };
    // Rows are 50 high and 60 apart, which leaves gaps of 10: the four stand at -110, -170, -230
    // and -290.
    float y = -110.0f;
    for (const auto& row : rows) {
        auto* node = content::ui::MakeNode(panel, row.name, {kTop, {0, y}, {560, 50}});
        content::ui::MakeTextLabel(node, "Caption", {{0.0f, 0.5f}, {0, 0}, {340, 50}}, row.caption, 26,
                                   kWhite);
        // The value label is created empty and written through the row's member pointer, so for
        // "Letter" this sets d->letterT.
        d->*row.field =
            content::ui::MakeLabel(node, "Value", {{1.0f, 0.5f}, {0, 0}, {200, 50}}, "", 30, kWhite);
        y -= 60.0f;
    }
    auto* saving = content::ui::MakeNode(panel, "Saving", {kBottom, {0, 100}, {560, 40}});
    content::ui::MakeTextLabel(saving, "Caption", {{0.0f, 0.5f}, {0, 0}, {200, 40}}, 21208, 22, kWhite);
    d->savingT = content::ui::MakeLabel(saving, "Dots", {{1.0f, 0.5f}, {0, 0}, {340, 40}}, "", 22, kWhite);

    // The two buttons are 180 wide with anchors 220 apart, so 40 units stay free between them.
    // Both handlers hold a copy of the director reference and test it before the call.
    content::ui::MakeTextButton(panel, "CloseBtn", {kBottom, {-110, 24}, {180, 60}}, 21206, kButton)
        ->onClick.AddListener([self] {
            if (self) self->OnBtnClose();
        });
    content::ui::MakeTextButton(panel, "ShowRewardBtn", {kBottom, {110, 24}, {180, 60}}, 21207, kButton)
        ->onClick.AddListener([self] {
            if (self) self->OnBtnShowReward();
        });
}

}  // namespace content::playerinfo
