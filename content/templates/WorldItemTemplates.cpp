/*
 * Gives every named row of six item tables a template for the object that lies in the world. Each
 * table stands for one kind, and all its items share that kind's shape, weight and material; only
 * their paths differ. The tables are read once, at registration, and the objects are built later
 * from the stored look. The pick-up icon and sound, common to all kinds, are registered as
 * resources at the end.
 */
#include "content/templates/WorldItemTemplates.h"

#include <memory>
#include <string>

#include "bat/Records.h"
#include "bat/StaticExcel.pb.h"
#include "engine/Application.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/ObjectTemplate.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/audio/AudioClip.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "world/SceneItemControl.h"
#include "world/SceneItemIconShow.h"

namespace content {

namespace {

// How the items of one kind look without art: a primitive of a size and colour, and a weight.
struct KindLook {
    // Besides its place in the template path, the type also supplies the name of the kind's
    // material.
    SceneItemType type;
    engine::PrimitiveType mesh;
    engine::Vector3 size;
    engine::Color color;
    float mass;
};

const KindLook kDrug{
    SceneItemType::drug, engine::PrimitiveType::Cube, {0.25f, 0.12f, 0.18f}, {0.9f, 0.9f, 0.9f, 1}, 0.3f};
const KindLook kFood{SceneItemType::food,
                     engine::PrimitiveType::Cylinder,
                     {0.18f, 0.25f, 0.18f},
                     {0.95f, 0.55f, 0.15f, 1},
                     0.5f};
const KindLook kWeapon{
    SceneItemType::weapon, engine::PrimitiveType::Cube, {0.12f, 0.12f, 0.9f}, {0.3f, 0.3f, 0.32f, 1}, 2.0f};
const KindLook kArmor{
    SceneItemType::armor, engine::PrimitiveType::Cube, {0.5f, 0.25f, 0.4f}, {0.35f, 0.45f, 0.25f, 1}, 2.0f};
const KindLook kTool{
    SceneItemType::tool, engine::PrimitiveType::Cube, {0.3f, 0.2f, 0.45f}, {0.95f, 0.8f, 0.2f, 1}, 1.5f};
const KindLook kStaff{
    SceneItemType::staff, engine::PrimitiveType::Cube, {0.4f, 0.3f, 0.4f}, {0.55f, 0.4f, 0.25f, 1}, 1.0f};

// The mesh sits on a child, so the item's own scale stays 1 and its trigger keeps its radius.
void BuildItem(engine::GameObject& root, const KindLook& look,
               const std::shared_ptr<engine::Material>& material) {
    root.tag = "SceneItem";
    auto* model = engine::GameObject::Create("Model");
    model->transform()->SetParent(root.transform(), false);
    model->transform()->SetLocalScale(look.size);
    auto* renderer = model->AddComponent<engine::MeshRenderer>();
    renderer->mesh = look.mesh;
    renderer->SetSharedMaterial(material);
    // The collider repeats the model's size because it sits on the unscaled root and gets nothing
    // from the child's scale.
    root.AddComponent<engine::BoxCollider>()->SetSize(look.size);
    auto* body = root.AddComponent<engine::Rigidbody>();
    body->SetMass(look.mass);
    // Lets an item fall and slide but not tip over, so it comes to rest in the orientation in
    // which it was placed.
    body->SetFreezeRotation(true);
    root.AddComponent<SceneItemControl>();
}

// `Coll` must be the collection type that belongs to the named table, as the bytes are parsed as
// that type. If reading or parsing fails, this kind is left without templates and the other kinds
// go on as usual.
template <typename Coll>
void RegisterKind(const std::string& table, const KindLook& look) {
    const std::string file = engine::Application::streamingAssetsPath() + "/ExcelData/" + table + ".dat";
    auto bytes = engine::Files::ReadAll(file);
    auto coll = bytes ? Records::Parse<Coll>(*bytes) : std::nullopt;
    if (!coll) {
        engine::Log::Warning("WorldItemTemplates: cannot read {}; its items have no world template", file);
        return;
    }
    // One material serves the whole table. The lambdas share ownership of it, so it outlives this
    // function, and a change of its colour would show on every item of the kind.
    auto material = std::make_shared<engine::Material>();
    material->name = SceneItemControl::TypeToString(look.type);
    material->SetColor(look.color);
    for (const auto& row : coll->unit()) {
        // The name is the item's part of the path, so a row without one could not be asked for.
        if (row.name().empty()) continue;
        engine::ObjectTemplate::Register(
            SceneItemControl::TemplatePath(look.type, row.name()),
            [look, material](engine::GameObject& root) { BuildItem(root, look, material); });
    }
}

}  // namespace

// Weapons and tools are registered here in their lying form only; the views held in the hand come
// from the same two tables but use other paths. The order of the six calls does not matter, since
// the type is part of what makes up each path.
void RegisterWorldItemTemplates() {
    RegisterKind<ProtoData::TDrugColl>("TDrug", kDrug);
    RegisterKind<ProtoData::TFoodColl>("TFood", kFood);
    RegisterKind<ProtoData::TWeaponColl>("TWeapon", kWeapon);
    RegisterKind<ProtoData::TArmorColl>("TArmor", kArmor);
    RegisterKind<ProtoData::TToolColl>("TTool", kTool);
    RegisterKind<ProtoData::TStaffColl>("TStaff", kStaff);

    engine::Resources::Register(SceneItemIconShow::kPickUpIconPath,
                                std::make_shared<engine::Texture2D>("pickupIcon", 64, 64));
    engine::Resources::Register(
        SceneItemControl::kPickUpSoundPath,
        engine::AudioClip::FromWav(
            "getProp", engine::Application::streamingAssetsPath() + "/Sounds/prop/getProp.wav", 0.5f));
}

}  // namespace content
