#include "content/scenes/StartScene.h"

#include "data/TmpData.h"
#include "data/UserDataControl.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/UIInfoDirector.h"

namespace content {

namespace {

void BuildCoinCounter() {
    auto* canvas = engine::GameObject::Create("Canvas-info");
    canvas->AddComponent<engine::RectTransform>();
    canvas->AddComponent<engine::Canvas>();

    auto* coin = engine::GameObject::Create("Coin");
    coin->transform()->SetParent(canvas->transform(), false);
    auto* rect = coin->AddComponent<engine::RectTransform>();
    rect->anchorMin = rect->anchorMax = rect->pivot = {1.0f, 1.0f};
    rect->anchoredPosition = {-20.0f, -20.0f};
    rect->sizeDelta = {200.0f, 50.0f};
    auto* text = coin->AddComponent<engine::Text>();
    text->fontSize = 30;
    text->color = {1.0f, 0.85f, 0.2f, 1.0f};

    canvas->AddComponent<UIInfoDirector>()->mTCoin = text;
}

}  // namespace

void BuildStartScene() {
    engine::GameObject::Create("UserDataControl")->AddComponent<UserDataControl>();
    engine::GameObject::Create("TmpData")->AddComponent<TmpData>();
    BuildCoinCounter();
}

void RegisterStartScene() {
    engine::SceneManager::RegisterScene("Start", BuildStartScene);
}

}  // namespace content
