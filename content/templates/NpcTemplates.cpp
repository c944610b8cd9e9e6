/*
 * Assembles the NPCs from primitive shapes and registers one template per entry of the look table.
 * The root carries the NPC's logic and its bag, while the visible parts, the talk volume and the
 * name anchor are children, so the scale of one never affects another. The trigger and the anchor
 * are wired to the same NPCBase as the root is built.
 */
#include "content/templates/NpcTemplates.h"

#include <memory>

#include "creatures/NPCBag.h"
#include "creatures/NPCBase.h"
#include "creatures/NPCCollider.h"
#include "engine/GameObject.h"
#include "engine/ObjectTemplate.h"
#include "engine/Transform.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace content {

namespace {

using engine::Color;
using engine::GameObject;
using engine::PrimitiveType;
using engine::Vector3;

struct Look {
    const char* id;
    Color coat;
};

// The engineer in blue overalls, the doctor in white, the dressmaker in plum.
const Look kLooks[] = {
    {"1001", {0.20f, 0.35f, 0.65f, 1.0f}},
    {"1002", {0.92f, 0.92f, 0.95f, 1.0f}},
    {"1003", {0.55f, 0.25f, 0.45f, 1.0f}},
};
const Color kSkin{0.87f, 0.70f, 0.56f, 1.0f};

constexpr float kTalkRadius = 3.0f;

// Parents without keeping the world position, so `at` is an offset from the root's feet wherever
// the NPC is placed.
GameObject* Part(GameObject& root, const char* name, const Vector3& at) {
    auto* go = GameObject::Create(name);
    go->transform()->SetParent(root.transform(), false);
    go->transform()->SetLocalPosition(at);
    return go;
}

void Paint(GameObject* go, PrimitiveType mesh, const Color& color, const Vector3& scale) {
    go->transform()->SetLocalScale(scale);
    auto* r = go->AddComponent<engine::MeshRenderer>();
    r->mesh = mesh;
    auto material = std::make_shared<engine::Material>();
    material->SetColor(color);
    r->SetSharedMaterial(material);
}

void BuildNpc(GameObject& root, const Look& look) {
    auto* npc = root.AddComponent<NPCBase>();
    npc->ID = look.id;
    root.AddComponent<NPCBag>();

    auto* body = Part(root, "Body", {0.0f, 0.9f, 0.0f});
    Paint(body, PrimitiveType::Capsule, look.coat, {0.7f, 0.9f, 0.7f});
    // The collider shares the body's scale: a height of 2.0 times 0.9 gives 1.8, and with the
    // centre at 0.9 it reaches from the ground to 1.8. The radius of 0.5 becomes 0.35.
    auto* solid = body->AddComponent<engine::CapsuleCollider>();
    solid->SetRadius(0.5f);
    solid->SetHeight(2.0f);
    Paint(Part(root, "Head", {0.0f, 1.95f, 0.0f}), PrimitiveType::Sphere, kSkin, Vector3(0.4f));

    // A separate, unscaled child keeps the talk radius at its full 3 units; on the scaled body it
    // would shrink.
    auto* trigger = Part(root, "Trigger", {0.0f, 1.0f, 0.0f});
    auto* range = trigger->AddComponent<engine::SphereCollider>();
    range->SetIsTrigger(true);
    range->SetRadius(kTalkRadius);
    trigger->AddComponent<NPCCollider>()->npcBase = npc;

    npc->nameFollow = Part(root, "NameFollow", {0.0f, 2.4f, 0.0f})->transform();
}

}  // namespace

std::string NpcTemplatePath(const std::string& id) {
    return "Prefabs/NPC/" + id;
}

void RegisterNpcTemplates() {
    // Each lambda takes its own copy of the look, as it runs long after the loop variable is gone.
    for (const Look& look : kLooks)
        engine::ObjectTemplate::Register(NpcTemplatePath(look.id),
                                         [look](GameObject& root) { BuildNpc(root, look); });
}

}  // namespace content
