/*
 * Builds the map screen and its way in and out. The canvas gets a UIMapDirector, which receives
 * the picture, the marker and the marker's arrow, while the back and open buttons switch screens
 * through the HUD's UIGameDirector. Both objects come from BuildHud and are needed before anything
 * is made; if either is absent the build warns and stops.
 */
#include "content/scenes/playerinfo/Map.h"

#include <memory>

#include "content/UiBuild.h"
#include "content/map/MapPicture.h"
#include "content/map/WorldMapLoader.h"
#include "data/LanguageSeting.h"
#include "engine/Log.h"
#include "engine/render/Sprite.h"
#include "ui/UIGameDirector.h"
#include "ui/UIMapDirector.h"
#include "ui/UITextIds.h"

namespace content::playerinfo {

namespace {

const engine::Color kButton{0.25f, 0.3f, 0.35f, 0.9f};
const engine::Color kWhite{1, 1, 1, 1};

// The picture is the same for every game: drawn once per run.
std::shared_ptr<engine::Sprite> MapSprite() {
    // A function-local static is initialised on the first call only, so later scene builds reuse
    // the sprite. It holds a shared pointer, which keeps the picture alive when a scene with the
    // map goes away.
    static std::shared_ptr<engine::Sprite> sprite = [] {
        // The picture is drawn at the size it is shown, one pixel for each layout unit.
        auto picture =
            MapPicture::Make(*WorldMapLoader::Shipped(), static_cast<int>(UIMapDirector::kMapSize.x),
                             static_cast<int>(UIMapDirector::kMapSize.y));
        return std::make_shared<engine::Sprite>("Map", picture);
    }();
    return sprite;
}

}  // namespace

void BuildMap() {
    auto* canvas = engine::GameObject::Find("Canvas-map");
    auto* hudObject = engine::GameObject::Find("UIGameDirector");
    if (!canvas || !hudObject) {
        engine::Log::Warning("map: the HUD has no Canvas-map");
        return;
    }
    // The director sits on the canvas itself, so it is inactive while the map is closed.
    auto* director = canvas->AddComponent<UIMapDirector>();
    content::ui::MakeImage(canvas, "Backdrop", {{0.5f, 0.5f}, {0, 0}, {1136, 640}},
                           {0.05f, 0.06f, 0.07f, 0.9f})
        ->raycastTarget = false;
    auto* map =
        content::ui::MakeImage(canvas, "MapPicture", {{0.5f, 0.5f}, {0, 0}, UIMapDirector::kMapSize}, kWhite);
    map->sprite = MapSprite();
    map->raycastTarget = false;
    director->mapObj = map->gameObject();

    // A child of the picture with a central anchor, so its local position counts from the middle
    // of the map.
    auto* point = content::ui::MakeNode(map->gameObject(), "Point", {{0.5f, 0.5f}, {0, 0}, {24, 24}});
    content::ui::MakeImage(point, "Dot", {{0.5f, 0.5f}, {0, 0}, {10, 10}}, {0.9f, 0.1f, 0.1f, 1})
        ->raycastTarget = false;
    // The arrow's node shares the marker's centre and only its head is 10 units up, so turning the
    // node swings the head around the dot.
    auto* arrow = content::ui::MakeNode(point, "Arrow", {{0.5f, 0.5f}, {0, 0}, {24, 24}});
    content::ui::MakeImage(arrow, "Head", {{0.5f, 0.5f}, {0, 10}, {6, 14}}, {1.0f, 0.85f, 0.2f, 1})
        ->raycastTarget = false;
    director->pointObj = point;
    director->arrowMianObj = arrow;

    auto* d = hudObject->GetComponent<UIGameDirector>();
    // The label is fetched as plain text at build time, in the language set at that moment.
    auto* back = content::ui::MakeButton(canvas, "BackBtn", {{1.0f, 1.0f}, {-16, -16}, {120, 56}},
                                         LanguageSeting::GetString(UITextIds::kMapBack), kButton);
    back->onClick.Add(d, &UIGameDirector::ToMainView);

    // Shown by the HUD's screen switch only.
    canvas->SetActive(false);

    // Without the main screen only the opening button is left out; the map itself is complete by
    // now.
    if (auto* main = engine::GameObject::Find("Canvas-main")) {
        auto* open = content::ui::MakeButton(main, "MapBtn", {{1.0f, 1.0f}, {-184, -16}, {72, 72}},
                                             LanguageSeting::GetString(UITextIds::kMapBtn), kButton);
        open->onClick.Add(d, &UIGameDirector::ToMapView);
    }
}

}  // namespace content::playerinfo
