// The play buttons' static events, the use button and the pointer-over-interface test.

#include <gtest/gtest.h>

#include "content/Content.h"
#include "engine/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "player/CameraRayCheckItemInfo.h"
#include "player/ItemSticker.h"
#include "tests/ui/hud/HudFixture.h"
#include "ui/IPointerOverUI.h"
#include "ui/UIPlayDirector.h"
#include "ui/UseButton.h"

namespace {

using engine::GameObject;

// A component as subscriber: Add with an object and a method ties the handler to that object's
// life, which a plain lambda does not have.
class Listener : public engine::Behaviour {
public:
    int calls = 0;
    void Heard() { ++calls; }
};

// Works without the HUD fixture: a test makes a bare director or loads a whole scene, then raises
// events and looks at who was called.
class PlayEventsTest : public testsupport::EngineTest {
protected:
    // The events are static: handlers of one test must not outlive it.
    void TearDown() override {
        // Many handlers capture locals of the test body by reference, and those are gone by now.
        // Clearing comes before the base teardown, so nothing raised while objects are destroyed
        // can reach them. An event added to the director belongs in this list too.
        for (auto* e : {&UIPlayDirector::OnFire, &UIPlayDirector::OffFire, &UIPlayDirector::OnUse,
                        &UIPlayDirector::OnInstall, &UIPlayDirector::OnPickUp, &UIPlayDirector::OnAWP,
                        &UIPlayDirector::BackFire})
            e->Clear();
        EngineTest::TearDown();
    }

    // Makes the component alone, with no buttons, so a test raises events by calling its methods.
    UIPlayDirector* Director() {
        return GameObject::Create("UIPlayDirector")->AddComponent<UIPlayDirector>();
    }
};

// Handlers are added and removed while the event is being raised. In the first raise the late
// handler must wait, and the one that removes itself must not make the next be skipped. In the
// second raise self is gone and late comes last.
TEST_F(PlayEventsTest, ARaiseCallsTheHandlersSubscribedWhenItStarted) {
    auto* director = Director();
    std::vector<std::string> calls;
    // Declared before its handler, which captures it by reference; it gets its value when Add
    // returns, well before the first raise.
    engine::Connection self;
    bool added = false;
    UIPlayDirector::OnUse.Add([&] {
        calls.push_back("first");
        // Without the flag the second raise would add another late handler.
        if (!added) UIPlayDirector::OnUse.Add([&] { calls.push_back("late"); });
        added = true;
    });
    self = UIPlayDirector::OnUse.Add([&] {
        calls.push_back("self");
        UIPlayDirector::OnUse.Remove(self);
    });
    UIPlayDirector::OnUse.Add([&] { calls.push_back("last"); });
    director->GenUseEvent();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "self", "last"}));
    calls.clear();
    director->GenUseEvent();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "last", "late"}));
}

// Pairs each event with the method that raises it and counts calls per event, so a method wired to
// the wrong event or raising twice is caught.
TEST_F(PlayEventsTest, EachRaiserReachesOnlyItsOwnEvent) {
    auto* director = Director();
    struct Raiser {
        engine::Event<>* event;
        void (UIPlayDirector::*raise)();
    };
    const std::vector<Raiser> raisers = {
        {&UIPlayDirector::OnFire, &UIPlayDirector::GenFireEvent},
        {&UIPlayDirector::OffFire, &UIPlayDirector::OffFireEvent},
        {&UIPlayDirector::OnUse, &UIPlayDirector::GenUseEvent},
        {&UIPlayDirector::OnInstall, &UIPlayDirector::GenInstallEvent},
        {&UIPlayDirector::OnPickUp, &UIPlayDirector::GenPickUpEvent},
        {&UIPlayDirector::OnAWP, &UIPlayDirector::GenAWPEvent},
        {&UIPlayDirector::BackFire, &UIPlayDirector::BackFireEvent},
    };
    std::vector<int> heard(raisers.size(), 0);
    // The index is captured by value, since the loop variable changes; the counters are shared by
    // reference.
    for (size_t i = 0; i < raisers.size(); ++i) raisers[i].event->Add([&heard, i] { ++heard[i]; });
    for (size_t i = 0; i < raisers.size(); ++i) {
        (director->*raisers[i].raise)();
        std::vector<int> expected(raisers.size(), 0);
        // Counts add up over the loop: after the third raise the first three are 1 and the other
        // four are 0.
        for (size_t j = 0; j <= i; ++j) expected[j] = 1;
        EXPECT_EQ(heard, expected) << i;
    }
    // Nobody listening: nothing happens.
    for (auto& r : raisers) r.event->Clear();
    for (auto& r : raisers) (director->*r.raise)();
}

// Components must drop out of the static events when they are destroyed, or the next raise would
// call into freed objects.
TEST_F(PlayEventsTest, DestroyedListenersLeaveTheEvents) {
    Director();
    auto* camera = GameObject::Create("Camera")->AddComponent<CameraRayCheckItemInfo>();
    auto* holder = GameObject::Create("Weapons")->AddComponent<ItemSticker>();
    auto* other = GameObject::Create("Listener")->AddComponent<Listener>();
    UIPlayDirector::OnUse.Add(other, &Listener::Heard);
    // Gives the two components a frame to subscribe. OnUse then has the listener and one of them.
    Step(1);
    EXPECT_EQ(UIPlayDirector::OnPickUp.Count(), 1u);
    EXPECT_EQ(UIPlayDirector::OnUse.Count(), 2u);
    engine::Object::Destroy(camera->gameObject());
    engine::Object::Destroy(holder->gameObject());
    // Destroy takes effect with the frame, so the counts are read after a step.
    Step(1);
    for (auto* e : {&UIPlayDirector::OnFire, &UIPlayDirector::OffFire, &UIPlayDirector::OnInstall,
                    &UIPlayDirector::OnPickUp, &UIPlayDirector::OnAWP, &UIPlayDirector::BackFire})
        EXPECT_EQ(e->Count(), 0u);
    EXPECT_EQ(UIPlayDirector::OnUse.Count(), 1u);
    EXPECT_EQ(ItemSticker::mInstance, nullptr);
    EXPECT_EQ(CameraRayCheckItemInfo::mInstance, nullptr);
    // Destroyed at once, with no frame before the raise: the raise must skip the dead listener and
    // leave no entry behind.
    engine::Object::DestroyImmediate(other->gameObject());
    UIPlayDirector::mInstance->GenUseEvent();
    EXPECT_EQ(UIPlayDirector::OnUse.Count(), 0u);
}

// A play scene built again has one holder and one aim ray listening, not two.
TEST_F(PlayEventsTest, APlaySceneBuiltAgainLeavesNoOldHandlers) {
    content::RegisterAll();
    // The second load replaces the first scene. A count of 2 would mean that the old scene's
    // handlers stayed and one press acted twice.
    for (int run = 0; run < 2; ++run) {
        engine::SceneManager::LoadScene("PlayerInfo");
        Step(2);
        EXPECT_EQ(UIPlayDirector::OnFire.Count(), 1u) << run;
        EXPECT_EQ(UIPlayDirector::OnUse.Count(), 1u) << run;
        EXPECT_EQ(UIPlayDirector::OnPickUp.Count(), 1u) << run;
    }
    // The start scene has no director and no listeners, so leaving play must empty the events and
    // the static instance.
    engine::SceneManager::LoadScene("Start");
    Step(2);
    EXPECT_EQ(UIPlayDirector::OnFire.Count(), 0u);
    EXPECT_EQ(UIPlayDirector::mInstance, nullptr);
}

// The HUD's buttons raise the director's events as a finger presses them.
TEST_F(PlayEventsTest, PlaySceneButtonsRaiseTheirEvents) {
    content::RegisterAll();
    engine::SceneManager::LoadScene("PlayerInfo");
    Step(2);
    // The main view has to be open, because the buttons looked up below must be visible to be
    // found and pressed.
    UIGameDirector::mInstance->ToMainView();
    // The use button is hidden until its flag is set and one more frame has run.
    UseButton::mInstance->onUse = true;
    Step(1);
    std::vector<std::string> heard;
    // The name is copied into the handler, since the parameter ends with this call.
    auto listen = [&heard](engine::Event<>& e, const char* name) {
        e.Add([&heard, name] { heard.push_back(name); });
    };
    listen(UIPlayDirector::OnFire, "fire");
    listen(UIPlayDirector::OffFire, "fire off");
    listen(UIPlayDirector::BackFire, "back");
    listen(UIPlayDirector::OnUse, "use");
    listen(UIPlayDirector::OnInstall, "install");
    listen(UIPlayDirector::OnAWP, "scope");
    auto centre = [](const char* name) {
        auto* go = GameObject::Find(std::string("/Canvas-main/ActionsWalking/") + name);
        EXPECT_NE(go, nullptr) << name;
        auto r = go->GetComponent<engine::RectTransform>()->ScreenRect();
        return engine::Vector2{r.x + r.width * 0.5f, r.y + r.height * 0.5f};
    };
    const auto fire = centre("FireBtn");
    // Down and up are sent apart to show that firing starts with the press and not with the
    // release. Both use pointer 1, so they belong to one touch.
    engine::EventSystem::PointerDown(1, fire);
    EXPECT_EQ(heard, std::vector<std::string>{"fire"});
    engine::EventSystem::PointerUp(1, fire);
    engine::EventSystem::Click(centre("UseBtn"));
    engine::EventSystem::Click(centre("ScopeBtn"));
    // The release and two clicks account for five more events, so a single action on a button can
    // raise more than one, and their order is fixed here.
    EXPECT_EQ(heard, (std::vector<std::string>{"fire", "fire off", "back", "use", "install", "scope"}));
}

class UseButtonTest : public HudTest {
protected:
    // Hidden objects are not found by path.
    GameObject* Button() const { return UseButton::mInstance->useButton.get(); }
};

// The flag is read once per frame: setting it changes nothing until the next step.
TEST_F(UseButtonTest, FollowsItsFlagAFrameLater) {
    hud->ToMainView();
    Step(1);
    auto* use = UseButton::mInstance;
    ASSERT_NE(use, nullptr);
    EXPECT_FALSE(Button()->activeSelf());
    use->onUse = true;
    EXPECT_FALSE(Button()->activeSelf());
    Step(1);
    EXPECT_TRUE(Button()->activeSelf());
    // Set and cleared before the button's own step: never shown.
    use->onUse = false;
    Step(1);
    EXPECT_FALSE(Button()->activeSelf());
    use->onUse = true;
    use->onUse = false;
    Step(1);
    EXPECT_FALSE(Button()->activeSelf());

    // With useIng off a step takes the request back. The second step gives a button that reacts a
    // frame late the chance to appear.
    use->useIng = false;
    use->onUse = true;
    Step(1);
    EXPECT_FALSE(use->onUse);
    Step(1);
    EXPECT_FALSE(Button()->activeSelf());
}

// Asks about the same point through two canvases. The answer depends on the canvas passed in, so a
// button of the main canvas does not count for the info canvas.
TEST_F(UseButtonTest, PointerOverTheInterfaceThroughOneCanvasOrAll) {
    hud->ToMainView();
    Step(1);
    auto* fire = GameObject::Find("/Canvas-main/ActionsWalking/FireBtn");
    auto r = fire->GetComponent<engine::RectTransform>()->ScreenRect();
    const engine::Vector2 onFire{r.x + r.width * 0.5f, r.y + r.height * 0.5f};
    auto& pointer = IPointerOverUI::Instance();
    auto* main = GameObject::Find("/Canvas-main")->GetComponent<engine::Canvas>();
    auto* info = GameObject::Find("/Canvas-info")->GetComponent<engine::Canvas>();
    EXPECT_TRUE(pointer.IsPointerOverUIObject(*main, onFire));
    EXPECT_FALSE(pointer.IsPointerOverUIObject(*info, onFire));
    // Left of the middle the main screen shows nothing that takes a press.
    EXPECT_FALSE(pointer.IsPointerOverUIObject(*main, {400, 420}));
}

}  // namespace
