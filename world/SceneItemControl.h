#pragma once
#include <memory>
#include <string>

#include "engine/Behaviour.h"
#include "world/SceneItem.h"

namespace engine {
class Collider;
}

// The component of every world item: its record, how it came into the world, its trigger volume
// and its pick-up into the bag. Whoever instantiates a world item fills this in the same frame.
class SceneItemControl : public engine::Behaviour {
public:
    // How an item came into the world.
    static constexpr int InitType_World = 0;      // spawned or restored: registered and saved
    static constexpr int InitType_Installed = 1;  // installed or planted: never picked up
    static constexpr int InitType_Loose = 2;      // dropped or thrown: not saved, gone after 900 s

    static constexpr float kTriggerRadius = 5.0f;
    static constexpr float kSettleSeconds = 10.0f;
    // How far under the terrain a falling item may get before it is put back on top.
    static constexpr float kBelowGround = 2.0f;
    static constexpr const char* kPickUpSoundPath = "Sounds/prop/getProp";
    static constexpr const char* kTemplateFolder = "Prefabs/ItemPrefab/";

    // A bare record until InitItem replaces it.
    std::unique_ptr<SceneItem> sceneItem = std::make_unique<SceneItem>();
    int InitType = InitType_World;
    // Set by the aim check while it points at the item.
    bool showInfo = false;

    // A fresh record of the kind with the values of `s` that the kind keeps; one unit, whatever
    // `s` holds. A kind outside 1 to 9, or `s` of another kind's class, changes nothing.
    void InitItem(int id, SceneItemType type, const SceneItemProperty& s);
    void SetSceneItemProperty(int id, SceneItemType type, const SceneItemProperty& s, int T);
    void PickedUp();
    // The item's durability (an installation's fuel or strength); 0, and no change, without a record.
    int Durability() const;
    void SetDurability(int durability);
    // Leaves the registry list of its kind (only items of InitType 0 are in one).
    void ActionBeForeDestroy();
    void ShowItemPropety() {}
    // Called 10 s after the first frame: a car's body sleeps, any other item loses its body.
    void RigidbodySleep();

    // "Drug" ... "Staff"; empty outside 1 to 9.
    static std::string TypeToString(SceneItemType type);
    // "Prefabs/ItemPrefab/<Kind>/<name>".
    static std::string TemplatePath(SceneItemType type, const std::string& name);

    void Start() override;
    void FixedUpdate() override;
    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;

private:
    bool MayShowIcon() const;
    void PutBackOnGround(float ground);
};
