#pragma once
#include <memory>
#include <string>
#include <vector>

#include "bat/Save.pb.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/audio/AudioClip.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RaycastHit.h"

class PropLoadingBar;

// The use ray of a held view: every frame it looks along the camera for the view's target and
// shows the use button when it finds it (or when the item needs none); the use button then runs
// the item's action, chosen by a word in the view's name.
class CameraRayForUsingItem : public engine::Behaviour {
public:
    static constexpr const char* kNoTarget = "notarget";
    static constexpr float kFillSeconds = 4.0f;
    static constexpr float kZoomFieldOfView = 20.0f;
    static constexpr float kPlainFieldOfView = 60.0f;

    // The actions in the order their words are tried.
    enum class UseAction {
        none,
        Binoculars,
        Canteen,
        EmptyJar,
        Fertilizer,
        Flashlight,
        NightVision,
        AWP,
        Seed
    };

    float Ranged = 4.0f;
    // Part of a hit object's name or tag; kNoTarget when the item needs nothing to aim at.
    std::string target = kNoTarget;
    // Presses counted by the toggling actions; a new view starts with its toggle off.
    int useCount = 0;
    // What the last target check chose; distance 0 and no collider when nothing.
    engine::RaycastHit surface;
    // Hidden while the binoculars zoom or the goggles are on.
    engine::Ref<engine::GameObject> coverPart;
    bool OnAnimationEvent = false;
    std::shared_ptr<engine::AudioClip> itemUseClip;
    std::string buttonName;
    bool showBotton = false;

    // The first action whose word the view's name contains.
    static UseAction ActionFor(const std::string& viewName);
    // The first hit, in the query's order, whose object name contains `target`, or else whose tag
    // does; an empty hit when none.
    static engine::RaycastHit ChooseTarget(const std::vector<engine::RaycastHit>& hits,
                                           const std::string& target);
    // The fill bar running, if any: containers fill one at a time.
    static PropLoadingBar* FillingBar();
    // The object of the last chosen hit while it still exists.
    engine::GameObject* SurfaceObject() const {
        return mSurfaceCollider ? mSurfaceCollider->gameObject() : nullptr;
    }

    void Update() override;
    void OnDestroy() override;
    void OnUseItem();

private:
    engine::RaycastHit TargetCheck() const;
    void Toggle(void (CameraRayForUsingItem::*apply)(bool on));
    void Zoom(bool on);
    void NightVision(bool on);
    void Scope(bool on);
    void StartFilling();
    void FillDone();
    void PlantSeed();
    void UsedUp();

    static inline engine::Ref<PropLoadingBar> sFillingBar;
    // The surface's collider may go between the check and a press.
    engine::Ref<engine::Collider> mSurfaceCollider;
    // The held item whose fill this view started; the bar does nothing once it left the hand.
    std::shared_ptr<ProtoData::EquipmentItem> mFillingItem;
};
