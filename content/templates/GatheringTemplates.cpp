/*
 * Builds by code the objects that the gathering side of the game creates by path: a tree that can
 * be felled, invisible triggers for trees and minerals, and letters lying on the ground.
 * RegisterGatheringTemplates ties each path to a build function, which receives a root object and
 * hangs components and children on it. The builders share two helpers, one that places a child and
 * one that gives an object a coloured mesh. Registration has to come before anything asks for
 * these paths, and the letter icon and pick-up sound are registered in the same call.
 */
#include "content/templates/GatheringTemplates.h"

#include <memory>
#include <string>

#include "engine/GameObject.h"
#include "engine/ObjectTemplate.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/audio/AudioClip.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "world/LetterIconShow.h"
#include "world/LetterLogic.h"
#include "world/LetterManager.h"
#include "world/Lettertrigger.h"
#include "world/TreeLogic.h"

namespace content {

namespace {

using engine::GameObject;
using engine::PrimitiveType;
using engine::Vector3;

const engine::Color kBark{0.40f, 0.27f, 0.15f, 1.0f};
const engine::Color kCut{0.80f, 0.65f, 0.40f, 1.0f};
const engine::Color kLeaves{0.18f, 0.42f, 0.16f, 1.0f};
const engine::Color kPaper{0.95f, 0.92f, 0.82f, 1.0f};

// The position is set after parenting, so it counts from the parent's origin and not from the
// world's.
GameObject* Child(engine::Transform* parent, const char* name, const Vector3& localPosition) {
    auto* go = GameObject::Create(name);
    go->transform()->SetParent(parent, false);
    go->transform()->SetLocalPosition(localPosition);
    return go;
}

// The scale goes on the object that carries the mesh, and children would inherit it. That is why
// the tree parts below keep colliders on an unscaled object and put the mesh on a child. Each call
// makes its own material, so recolouring one part leaves the others alone.
void Show(GameObject* go, PrimitiveType mesh, const engine::Color& color, const Vector3& scale) {
    go->transform()->SetLocalScale(scale);
    auto* r = go->AddComponent<engine::MeshRenderer>();
    r->mesh = mesh;
    auto material = std::make_shared<engine::Material>();
    material->SetColor(color);
    r->SetSharedMaterial(material);
}

// As tall as the trees of the tree node: a stump that stays, and a trunk with its crown that
// is lifted off the stump by each blow and falls when the tree is felled.
void BuildTreeCut(GameObject& root) {
    auto* logic = root.AddComponent<TreeLogic>();

    auto* stump = Child(root.transform(), "Stump", {0.0f, 0.0f, 0.0f});
    stump->tag = "Tree";
    auto* stumpBox = stump->AddComponent<engine::BoxCollider>();
    // 0.6 high and centred at 0.3, the box spans 0 to 0.6, which is exactly where the trunk's
    // origin sits.
    stumpBox->SetSize({0.7f, 0.6f, 0.7f});
    stumpBox->SetCenter({0.0f, 0.3f, 0.0f});
    Show(Child(stump->transform(), "StumpModel", {0.0f, 0.3f, 0.0f}), PrimitiveType::Cylinder, kCut,
         {0.6f, 0.3f, 0.6f});

    // The trunk is a sibling of the stump, so moving it carries its collider, crown and top marker
    // along while the stump stays put.
    auto* trunk = Child(root.transform(), "Trunk", {0.0f, 0.6f, 0.0f});
    auto* body = Child(trunk->transform(), "TrunkCollider", {0.0f, 0.0f, 0.0f});
    body->tag = "Tree";
    auto* capsule = body->AddComponent<engine::CapsuleCollider>();
    capsule->SetRadius(0.35f);
    // In trunk space the capsule runs from 0 to 4.4, that is 0.6 to 5.0 above the root. The
    // crown's collider, centred at 6.0 with radius 1.5, starts at 4.5, so the two overlap and
    // leave no gap.
    capsule->SetHeight(4.4f);
    capsule->SetCenter({0.0f, 2.2f, 0.0f});
    Show(Child(body->transform(), "TrunkModel", {0.0f, 2.2f, 0.0f}), PrimitiveType::Cylinder, kBark,
         {0.6f, 2.2f, 0.6f});
    auto* crown = Child(trunk->transform(), "CrownCollider", {0.0f, 5.4f, 0.0f});
    crown->tag = "Tree";
    crown->AddComponent<engine::SphereCollider>()->SetRadius(1.5f);
    Show(Child(crown->transform(), "CrownModel", {0.0f, 0.0f, 0.0f}), PrimitiveType::Sphere, kLeaves,
         Vector3(4.0f));
    auto* top = Child(trunk->transform(), "Top", {0.0f, 5.4f, 0.0f});

    // The logic works on these exact objects, so a part that is renamed or rebuilt must still be
    // assigned here.
    logic->tree_part = trunk;
    logic->topPos = top->transform();
    logic->collider_01 = stump;
    logic->collider_02_01 = body;
    logic->collider_02_02 = crown;
}

// Invisible: the terrain draws the tree; the trigger only answers the gathering ray.
void BuildTreeTrigger(GameObject& root) {
    auto* c = root.AddComponent<engine::CapsuleCollider>();
    c->SetIsTrigger(true);
    c->SetRadius(0.6f);
    c->SetHeight(6.0f);
    c->SetCenter({0.0f, 3.0f, 0.0f});
}

void BuildMineralTrigger(GameObject& root) {
    auto* c = root.AddComponent<engine::BoxCollider>();
    c->SetIsTrigger(true);
    // Centred at 0.6 with a height of 1.4, the box reaches from -0.1 to 1.3 and so dips slightly
    // below the origin.
    c->SetSize({1.8f, 1.4f, 1.6f});
    c->SetCenter({0.0f, 0.6f, 0.0f});
}

// A folded sheet on the ground, with the range in which the player sees its tap icon.
void BuildLetter(GameObject& root) {
    auto* range = root.AddComponent<engine::SphereCollider>();
    range->SetIsTrigger(true);
    range->SetRadius(2.5f);
    root.AddComponent<Lettertrigger>();
    root.AddComponent<LetterIconShow>();
    Show(Child(root.transform(), "Paper", {0.0f, 0.02f, 0.0f}), PrimitiveType::Cube, kPaper,
         {0.3f, 0.03f, 0.4f});
}

}  // namespace

void RegisterGatheringTemplates() {
    engine::ObjectTemplate::Register(kTreeCutPath, BuildTreeCut);
    engine::ObjectTemplate::Register(kTreeTriggerPath, BuildTreeTrigger);
    engine::ObjectTemplate::Register(kMineralTriggerPath, BuildMineralTrigger);
    // The parent nodes need nothing beyond the object itself, hence the empty builders.
    engine::ObjectTemplate::Register(kTreeTriggerParentPath, [](GameObject&) {});
    engine::ObjectTemplate::Register(kMineralTriggerParentPath, [](GameObject&) {});
    // Letters are numbered from 1 up to and including kLetterCount. They share one builder, so the
    // number exists only in the path.
    for (int n = 1; n <= LetterManager::kLetterCount; ++n)
        engine::ObjectTemplate::Register(LetterLogic::kLetterPathPrefix + std::to_string(n), BuildLetter);
    engine::Resources::Register(LetterIconShow::kIconPath,
                                std::make_shared<engine::Texture2D>("letterIcon", 64, 40));
    engine::Resources::Register(LetterManager::kPickUpSoundPath,
                                std::make_shared<engine::AudioClip>("fanshu", 0.6f));
}

}  // namespace content
