// The use ray of the held views and the eight use actions behind the use button.

#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "player/CameraRayForUsingItem.h"
#include "player/Flashlight.h"
#include "player/NightVisionEffect.h"
#include "tests/player/held/HeldFixture.h"
#include "ui/PropLoadingBar.h"
#include "ui/UseButton.h"
#include "world/PlantedSlotLogic.h"
#include "world/SceneWeatherControl.h"

namespace heldtest {
namespace {

using engine::GameObject;
using UseAction = CameraRayForUsingItem::UseAction;

// Follows the held items' use actions from a press to their effects. A test holds an item, puts
// trigger boxes in front of the camera as targets, and steps frames so that the ray picks a target
// and the button follows it. It then raises the use event and checks the bag, the hand, the camera
// or the ambient light. The rules that choose an action from a view name and a target from a list
// of hits are static, and two tests call them directly.
constexpr const char* kCanteen = "500301";
constexpr const char* kJar = "500607";

class UseRayTest : public HeldTest {
protected:
    // A box across the view 2 m ahead of the camera.
    GameObject* Ahead(const char* name, const char* tag, float z = 3.0f) {
        auto* go = GameObject::Create(name);
        go->tag = tag;
        go->transform()->SetPosition(camera->transform()->position() + engine::Vector3(0.0f, 0.0f, z));
        auto* box = go->AddComponent<engine::BoxCollider>();
        // The box reaches 1 m each way from its centre, so the default z of 3 puts its near face 2
        // m from the camera.
        box->SetSize({2.0f, 2.0f, 2.0f});
        // A trigger does not push bodies, so a target can stand close to the player without moving
        // them. The use ray therefore has to count triggers as hits.
        box->SetIsTrigger(true);
        return go;
    }

    // Raises the event on the director and not through the button, so a press arrives even while
    // the button is hidden. The seed test needs this for its last press.
    void PressUse() { UIPlayDirector::mInstance->GenUseEvent(); }

    // Looked up on each call, because the ray component belongs to the current view and changing
    // the item replaces that view.
    CameraRayForUsingItem* Ray() const { return holderObj->GetComponentInChildren<CameraRayForUsingItem>(); }

    bool UseButtonShown() const { return UseButton::mInstance->useButton->activeSelf(); }

    // Gives an empty string when no weapon component is held, so a comparison fails cleanly
    // instead of reading through null.
    std::string HeldView() const {
        auto* weapon = HeldWeapon();
        return weapon ? weapon->gameObject()->name : "";
    }
};

// The order of the rules decides, not the place of the word in the name: "AWP Binoculars" gives
// Binoculars although AWP is written first.
TEST(UseRayRules, FirstWordInTheViewNameChoosesTheAction) {
    const std::vector<std::pair<std::string, UseAction>> cases = {
        {"Binoculars(Clone)", UseAction::Binoculars},
        {"Canteen(Clone)", UseAction::Canteen},
        {"Empty Jar(Clone)", UseAction::EmptyJar},
        {"Fertilizer(Clone)", UseAction::Fertilizer},
        {"Flashlight(Clone)", UseAction::Flashlight},
        {"Night-vision(Clone)", UseAction::NightVision},
        {"AWP(Clone)", UseAction::AWP},
        {"Corn Seed(Clone)", UseAction::Seed},
        // Earlier rules win over later ones in the same name.
        {"Canteen Seed", UseAction::Canteen},
        {"AWP Binoculars", UseAction::Binoculars},
        {"Night-vision Flashlight", UseAction::Flashlight},
        // Words match case-sensitively.
        {"canteen(Clone)", UseAction::none},
        {"Night-Vision(Clone)", UseAction::none},
        {"Hand(Clone)", UseAction::none},
        {"", UseAction::none},
    };
    for (const auto& [name, action] : cases)
        EXPECT_EQ(CameraRayForUsingItem::ActionFor(name), action) << name;
}

TEST_F(UseRayTest, TargetMatchesNameThenTagInTheQueryOrder) {
    auto* byTag = Ahead("Lake", "Inwater", 2.0f);
    auto* byName = Ahead("RiverInwater", "Untagged", 3.0f);
    // Differs from the searched word by case in both name and tag, so it must be passed over even
    // though it is the nearest and comes first in the list.
    auto* other = Ahead("inwater", "inwater", 1.5f);
    // Builds hits by hand, which fixes their order and lets the distances contradict it.
    auto hit = [](GameObject* go, float distance) {
        engine::RaycastHit h;
        h.collider = go->GetComponent<engine::Collider>();
        h.distance = distance;
        return h;
    };
    // The query's order decides, not the distance; case matters.
    EXPECT_EQ(
        CameraRayForUsingItem::ChooseTarget({hit(other, 0.5f), hit(byName, 3), hit(byTag, 1)}, "Inwater")
            .collider->gameObject(),
        byName);
    // With the two swapped, the tag match wins at distance 2 over the name match at 1, so neither
    // kind of match ranks above the other.
    EXPECT_EQ(CameraRayForUsingItem::ChooseTarget({hit(byTag, 2), hit(byName, 1)}, "Inwater")
                  .collider->gameObject(),
              byTag);
    // Without a match the result is a default hit, and a null collider is how a caller can tell.
    const auto none = CameraRayForUsingItem::ChooseTarget({hit(other, 0.5f)}, "Inwater");
    EXPECT_EQ(none.collider, nullptr);
    EXPECT_EQ(none.distance, 0.0f);
}

TEST_F(UseRayTest, UseButtonFollowsTheTarget) {
    Hold(kCanteen, "Canteen", "Tool");
    // The button trails the ray by a frame, so one step finds the target and the next one updates
    // the button.
    Step(2, kFrame);
    EXPECT_FALSE(UseButtonShown()) << "nothing to fill from in view";
    auto* water = Ahead("Water", "Inwater");
    Step(2, kFrame);
    EXPECT_TRUE(UseButtonShown());
    EXPECT_EQ(Ray()->SurfaceObject(), water);
    // Gone at the end of the next frame, seen missing the frame after, hidden the one after that.
    engine::Object::Destroy(water);
    Step(3, kFrame);
    EXPECT_FALSE(UseButtonShown());
    EXPECT_EQ(Ray()->SurfaceObject(), nullptr);

    // An item that needs nothing in view shows it looking at the sky; the bare hand hides it.
    Hold("500901", "Fertilizer", "Tool");
    Step(2, kFrame);
    EXPECT_TRUE(UseButtonShown());
    info->AttachFPSItemView(nullptr);
    Step(2, kFrame);
    EXPECT_FALSE(UseButtonShown());
}

TEST_F(UseRayTest, ContainersFillOncePerBar) {
    struct Case {
        const char* id;
        const char* name;
        const char* water;
    };
    for (const Case& c : {Case{kCanteen, "Canteen", "200404"}, Case{kJar, "Empty Jar", "200403"}}) {
        SCOPED_TRACE(c.name);
        auto* lake = Ahead("Water", "Inwater");
        Hold(c.id, c.name, "Tool");
        Step(1, kFrame);
        PressUse();
        ASSERT_NE(CameraRayForUsingItem::FillingBar(), nullptr);
        EXPECT_FALSE(UseButton::mInstance->onUse);
        StepSeconds(1.0f, kFrame);
        // A second press while the bar runs is ignored.
        PressUse();
        // This makes 3.5 s since the first press, and the bar must still be running. The next
        // second brings it to 4.5 s, when the water must be there. Had the press at 1 s restarted
        // the bar, it would end after 4.5 s and the check would fail.
        StepSeconds(2.5f, kFrame);
        EXPECT_EQ(InBag(c.water), 0);
        StepSeconds(1.0f, kFrame);
        EXPECT_EQ(CameraRayForUsingItem::FillingBar(), nullptr);
        EXPECT_EQ(InBag(c.water), 1);
        EXPECT_EQ(HeldView(), "Hand(Clone)") << "the container is used up";
        EXPECT_EQ(info->tmp, nullptr);
        // Long enough for a second bar to finish, so a fill queued by the ignored press would show
        // up as a second water.
        StepSeconds(5.0f, kFrame);
        EXPECT_EQ(InBag(c.water), 1);
        engine::Object::Destroy(lake);
        // Destroy acts at the end of the frame. Without this step the next container would find
        // two lakes in the same place.
        Step(1, kFrame);
    }
    ASSERT_EQ(UIBagDirector::curBagItemList.size(), 2u);
    const auto& water = *UIBagDirector::curBagItemList.front();
    EXPECT_EQ(water.name(), "Jugged Infected Water");
    EXPECT_EQ(water.type(), "Food");
    EXPECT_EQ(water.durable(), 999);
    EXPECT_EQ(water.fresh(), 40);
    EXPECT_EQ(water.weight(), 1.0f);
    EXPECT_EQ(water.shortcut(), 6);
}

TEST_F(UseRayTest, SwitchingItemsDuringTheFillFillsNothing) {
    Ahead("Water", "Inwater");
    Hold(kCanteen, "Canteen", "Tool");
    Step(1, kFrame);
    PressUse();
    StepSeconds(1.0f, kFrame);
    auto flashlight = Hold("500101", "Flashlight", "Tool");
    // Five seconds have now passed since the press, more than a bar needs, so a fill that survived
    // the switch would already have landed in the bag.
    StepSeconds(4.0f, kFrame);
    EXPECT_EQ(InBag("200404"), 0);
    EXPECT_EQ(info->tmp, flashlight) << "the new item is not used up";
    EXPECT_EQ(HeldView(), "Flashlight(Clone)");

    // Back to a canteen: the old bar is over, a new one fills.
    Hold(kCanteen, "Canteen", "Tool");
    Step(1, kFrame);
    PressUse();
    StepSeconds(4.5f, kFrame);
    EXPECT_EQ(InBag("200404"), 1);
}

TEST_F(UseRayTest, BinocularsAndScopeZoomAndRestoreWhenPutAway) {
    Hold("500102", "Binoculars", "Tool");
    auto* cover = Ray()->coverPart.get();
    ASSERT_NE(cover, nullptr);
    // Presses alternate between zoomed and normal, so an odd count leaves the field of view at 20
    // and the fourth press brings back 60. The cover is hidden only while zoomed.
    for (int press = 1; press <= 3; ++press) PressUse();
    EXPECT_EQ(camera->fieldOfView, 20.0f);
    EXPECT_FALSE(cover->activeSelf());
    PressUse();
    EXPECT_EQ(camera->fieldOfView, 60.0f);
    EXPECT_TRUE(cover->activeSelf());

    Hold("300401", "AWP", "Weapon", 5);
    auto* rifle = HeldWeapon()->GetComponentInChildren<engine::MeshRenderer>();
    PressUse();
    EXPECT_EQ(camera->fieldOfView, 20.0f);
    EXPECT_TRUE(hud->sniper_Obj->activeSelf());
    EXPECT_FALSE(rifle->enabled());
    // Changes the item while the scope is still up. No second press comes, so putting the rifle
    // away has to restore the field of view and hide the scope picture itself.
    Hold("500102", "Binoculars", "Tool");
    EXPECT_EQ(camera->fieldOfView, 60.0f);
    EXPECT_FALSE(hud->sniper_Obj->activeSelf());
    // A new view starts with its toggle off.
    PressUse();
    EXPECT_EQ(camera->fieldOfView, 20.0f);
}

TEST_F(UseRayTest, NightVisionSwitchesTheEffectAndTheAmbientLight) {
    auto* effect = camera->gameObject()->AddComponent<NightVisionEffect>();
    // Starts switched off, so that the first press has something to turn on.
    effect->SetEnabled(false);
    auto* weather = GameObject::Create("Weather")->AddComponent<SceneWeatherControl>();
    // Disabled so that its own updates cannot change the ambient light. The action still reads the
    // stored colour from it.
    weather->SetEnabled(false);
    weather->Ambient_Color_Temp = {0.1f, 0.2f, 0.3f, 1.0f};
    // Differs from the weather's colour on purpose: after the second press the light must be the
    // weather's 0.1, 0.2, 0.3 and not the 0.5 grey that was there before the first.
    engine::RenderSettings::ambientLight = {0.5f, 0.5f, 0.5f, 1.0f};

    Hold("500902", "Night-vision", "Tool");
    auto* cover = Ray()->coverPart.get();
    PressUse();
    EXPECT_TRUE(effect->enabled());
    EXPECT_FALSE(cover->activeSelf());
    EXPECT_EQ(engine::RenderSettings::ambientLight, engine::Color(1.0f, 1.0f, 1.0f, 1.0f));
    PressUse();
    EXPECT_FALSE(effect->enabled());
    EXPECT_TRUE(cover->activeSelf());
    EXPECT_EQ(engine::RenderSettings::ambientLight, weather->Ambient_Color_Temp);

    // Putting the goggles away switches the effect off; the light is left to the weather.
    PressUse();
    info->AttachFPSItemView(nullptr);
    Step(1, kFrame);
    EXPECT_FALSE(effect->enabled());
    // Still the white of the last press, since the weather component that would set it again is
    // disabled here.
    EXPECT_EQ(engine::RenderSettings::ambientLight, engine::Color(1.0f, 1.0f, 1.0f, 1.0f));
}

TEST_F(UseRayTest, FertilizerIsUsedUpOnEveryPressAndTheFlashlightToggles) {
    Hold("500901", "Fertilizer", "Tool");
    PressUse();
    EXPECT_EQ(info->tmp, nullptr);
    // Comparing the whole list shows that the used view is gone too, and not just that the hand is
    // back.
    EXPECT_EQ(Views(), std::vector<std::string>{"Hand(Clone)"});

    Hold("500101", "Flashlight", "Tool");
    auto* flashlight = holderObj->GetComponentInChildren<Flashlight>();
    PressUse();
    EXPECT_TRUE(flashlight->isLight);
    PressUse();
    EXPECT_FALSE(flashlight->isLight);
}

TEST_F(UseRayTest, SeedsArePlantedOnlyInAPlotWithRoom) {
    auto* plot = Ahead("PlantedSlot(Clone)", "SceneItem");
    auto* slots = plot->AddComponent<PlantedSlotLogic>();
    // A slot is taken when its entry is not zero, so these five values make a full plot.
    slots->seedType = {500801, 500802, 500803, 500801, 500802};
    Hold("500801", "Corn Seed", "Tool");
    Step(1, kFrame);
    EXPECT_TRUE(UseButtonShown());
    PressUse();
    EXPECT_EQ(HeldView(), "Corn Seed(Clone)") << "a full plot takes no seed";

    // Frees a slot in the middle, so room has to be looked for in the whole array and not only at
    // its end.
    slots->seedType[2] = 0;
    PressUse();
    EXPECT_EQ(info->tmp, nullptr);
    EXPECT_EQ(Views(), std::vector<std::string>{"Hand(Clone)"});

    // Aiming past the plot, nothing is planted.
    Hold("500802", "Potato Seed", "Tool");
    engine::Object::Destroy(plot);
    // The plot goes at the end of the first frame, and the ray needs the second to lose it as a
    // target.
    Step(2, kFrame);
    PressUse();
    EXPECT_EQ(HeldView(), "Potato Seed(Clone)");
}

}  // namespace
}  // namespace heldtest
