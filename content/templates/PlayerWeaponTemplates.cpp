/*
 * Turns the rows of the weapon and tool tables into held views. Each row is first reduced to a
 * Tuning, which names a kind, a look and a few numbers; a copy of it is stored with the template,
 * and BuildView turns it into objects whenever the view is instantiated. The kind decides which
 * weapon settings, clips and extra parts are added. Projectiles, effects and bullet holes are
 * templates of their own, which the gun and thrown views look up by path while they are being
 * built, so those paths have to be registered by then.
 */
#include "content/templates/PlayerWeaponTemplates.h"

#include <memory>
#include <string>

#include "bat/Records.h"
#include "bat/StaticExcel.pb.h"
#include "content/templates/InstallTemplates.h"
#include "engine/Application.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/ObjectTemplate.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "player/AnimationUse.h"
#include "player/BulletHole.h"
#include "player/CameraRayForInstallItem.h"
#include "player/CameraRayForUsingItem.h"
#include "player/Canteen.h"
#include "player/ChainsawGoAttack.h"
#include "player/Flashlight.h"
#include "player/PlayerAttackEvent.h"
#include "player/PlayerInfo.h"
#include "player/Projectile.h"
#include "player/TorchLogic.h"
#include "player/Weapon.h"
#include "player/WeaponsAnimation.h"
#include "world/FXDelayDestroy.h"
#include "world/SignalshellLogic.h"
#include "world/ZombieLure.h"

namespace content {

namespace {

using engine::GameObject;
using engine::PrimitiveType;
using engine::Vector3;

constexpr const char* kSharpStoneProjectile = "Prefabs/Projectile/Sharp Stone";
constexpr const char* kSignalShellProjectile = "Prefabs/Projectile/Signal shell";
constexpr const char* kBulletHole = "Prefabs/Particle/BulletHoles/Default";
constexpr const char* kMuzzleFlash = "Prefabs/Particle/MuzzleFlash";
constexpr const char* kImpact = "Prefabs/Particle/ProjectilesEffect/Impact";

// The hit frame of a swing lies a third into its clip; a shot hits at once.
constexpr float kSwingHitAt = 0.33f;
constexpr float kShotHitAt = 0.0f;

// Chosen once per row in HandTuning, WeaponRow or ToolRow and acted on in BuildView. A new kind
// needs a case in that switch, or its view gets a Weapon with no settings and no clips.
enum class Kind { Hand, Melee, Gun, Chainsaw, Thrown, Tool, Torch, Flashlight };

// How one view looks without art: its model's primitive, size and colour, and its pose.
struct Look {
    PrimitiveType mesh = PrimitiveType::Cube;
    Vector3 size{0.06f, 0.06f, 0.55f};
    engine::Color color{0.5f, 0.5f, 0.5f, 1.0f};
    Vector3 pose{0.32f, -0.34f, 0.7f};
};

// All that BuildView knows about a view. It is copied into the template's builder, so it must hold
// values and no pointers into the parsed tables, which are freed once registration ends. A row
// that matches no special rule keeps these defaults, apart from what its table supplies.
struct Tuning {
    Kind kind = Kind::Melee;
    std::string name;
    int power = 10;
    float rate = 1.0f;
    int capacity = 0;
    Look look;
};

std::shared_ptr<engine::AudioClip> Sound(const std::string& name, float seconds) {
    return std::make_shared<engine::AudioClip>(name, seconds);
}

std::shared_ptr<engine::Material> Colour(const engine::Color& c) {
    auto m = std::make_shared<engine::Material>();
    m->SetColor(c);
    return m;
}

// The position is relative to the parent, which is why SetParent is told not to preserve the world
// position.
GameObject* Child(GameObject& parent, const char* name, const Vector3& at) {
    auto* go = GameObject::Create(name);
    go->transform()->SetParent(parent.transform(), false);
    go->transform()->SetLocalPosition(at);
    return go;
}

// Scales the object itself, so anything parented below it would be stretched as well. Callers
// therefore hang further parts on the root, beside the shown object.
void Show(GameObject& go, PrimitiveType mesh, const Vector3& size, const engine::Color& color) {
    go.transform()->SetLocalScale(size);
    auto* r = go.AddComponent<engine::MeshRenderer>();
    r->mesh = mesh;
    r->SetSharedMaterial(Colour(color));
}

// Looked up while a view is being built, not while it is registered.
std::shared_ptr<const engine::ObjectTemplate> Template(const char* path) {
    return engine::Resources::Load<engine::ObjectTemplate>(path);
}

// The animated model: the clips the weapon asks for, the hit event in "Fire".
void AddClips(GameObject& model, bool hits, float hitAt) {
    auto* animation = model.AddComponent<engine::Animation>();
    animation->playAutomatically = false;
    std::vector<engine::AnimationEvent> events;
    // The event and the PlayerAttackEvent added at the end go together, on the object that plays
    // the clip. With a clip of 1.0 and hitAt 0.33 a swing strikes a third of the way through,
    // while a gun passes 0 and strikes on the first frame. Views that do not hit get neither.
    if (hits) events.push_back({hitAt, "PlayerAnimationAttack", std::nullopt});
    animation->AddClip(std::make_shared<engine::AnimationClip>("Fire", 1.0f, engine::WrapMode::Once, events));
    for (const char* clip : {"Reload", "Use"})
        animation->AddClip(std::make_shared<engine::AnimationClip>(clip, 1.0f));
    for (const char* clip : {"TakeIn", "TakeOut"})
        animation->AddClip(std::make_shared<engine::AnimationClip>(clip, 0.3f));
    model.AddComponent<AnimationUse>();
    if (hits) model.AddComponent<PlayerAttackEvent>();
}

void TuneMelee(Weapon& w, const Tuning& t) {
    w.type = WeaponType::Raycast;
    w.isattack = true;
    // Bare hands are the one kind that leaves this off.
    w.isdamaged = t.kind != Kind::Hand;
    w.infiniteAmmo = true;
    w.power = t.power;
    w.rateOfFire = t.rate;
    w.range = 2.5f;
    w.makeBulletHoles = false;
    w.makeMuzzleEffects = false;
    w.fireSound = Sound("hit_flesh", 0.4f);
    w.nosomething = Sound("swing", 0.3f);
    w.cutTree = Sound("cut_tree", 0.5f);
    w.cutstone = Sound("cut_stone", 0.5f);
}

// Several settings hang on the exact name in the weapon table. A gun whose name is not mentioned
// here gets a range of 200, a reload of 2 seconds, one ray per shot and semi-automatic fire.
void TuneGun(Weapon& w, const Tuning& t) {
    w.type = WeaponType::Raycast;
    w.isgun = true;
    w.isattack = true;
    w.isdamaged = true;
    w.rateOfFire = t.rate;
    w.ammoCapacity = t.capacity;
    w.range = t.name == "AWP" ? 600.0f : 200.0f;
    w.reloadTime = t.name == "AWP" || t.name == "Hunting Rifle" ? 2.5f : 2.0f;
    // The shotgun's charge is three rays that share the row's damage.
    w.shotPerRound = t.name == "Shotgun" ? 3 : 1;
    // Must follow shotPerRound, which it divides by: a shotgun row with damage 60 gives each of
    // its three rays 20, while the other guns divide by one and keep the full damage.
    w.power = t.power / w.shotPerRound;
    const bool automatic = t.name == "Submachine Gun" || t.name == "Assault Rifle";
    w.auto_ = automatic ? Auto::Full : Auto::Semi;
    w.burstRate = automatic ? 30 : 3;
    w.muzzleEffects = {Template(kMuzzleFlash)};
    w.hitEffects = {Template(kImpact)};
    w.defaultBulletHoles = {Template(kBulletHole)};
    w.fireSound = Sound("gun_hit", 0.3f);
    w.nosomething = Sound("gun_shot", 0.4f);
    w.cutTree = Sound("gun_shot_wood", 0.4f);
    w.cutstone = Sound("gun_shot_stone", 0.4f);
    w.reloadSound = Sound("reload", 1.0f);
}

// The row's damage is not used for thrown items. BuildProjectile gives the projectile a fixed
// damage of its own.
void TuneThrown(Weapon& w, const Tuning& t, const char* projectile) {
    w.type = WeaponType::Projectile;
    w.infiniteAmmo = true;
    w.rateOfFire = t.rate;
    w.projectile = Template(projectile);
    w.makeMuzzleEffects = false;
    w.makeBulletHoles = false;
    w.fireSound = Sound("throw", 0.4f);
}

// A tool is held, not swung: its fire button does nothing.
void TuneTool(Weapon& w) {
    w.type = WeaponType::Raycast;
    w.infiniteAmmo = true;
    w.makeMuzzleEffects = false;
    w.makeBulletHoles = false;
}

// What the use ray of each used item looks for: the containers a water volume (its tag), the seeds
// a planting plot (its name); the rest need nothing in view.
constexpr const char* kWaterTarget = "Inwater";
constexpr const char* kPlotTarget = "PlantedSlot";

// Items used through the use button carry the use ray; the model is the part the binoculars and
// the goggles hide.
void AddUseRay(GameObject& root, GameObject& model, const std::string& name) {
    using UseAction = CameraRayForUsingItem::UseAction;
    // The item's name alone decides whether it has a use action, so this works for a view of
    // whatever kind. Actions other than the water and seed ones still get the ray, with its target
    // left as it was.
    const UseAction action = CameraRayForUsingItem::ActionFor(name);
    if (action == UseAction::none) return;
    auto* ray = root.AddComponent<CameraRayForUsingItem>();
    ray->coverPart = &model;
    if (action == UseAction::Canteen || action == UseAction::EmptyJar) {
        ray->target = kWaterTarget;
        root.AddComponent<Canteen>();
    } else if (action == UseAction::Seed) {
        ray->target = kPlotTarget;
    }
}

// The root stays unscaled and holds the logic; the model is a child that carries the scale, the
// mesh and the clips. Pose, sound source and model come first for every kind, then the switch
// tunes the weapon.
void BuildView(GameObject& root, const Tuning& t) {
    auto* pose = root.AddComponent<WeaponsAnimation>();
    pose->myVector = t.look.pose;
    root.AddComponent<engine::AudioSource>()->playOnAwake = false;
    auto* model = Child(root, "Model", Vector3(0.0f));
    Show(*model, t.look.mesh, t.look.size, t.look.color);
    // Added before the switch because each case tunes it, and the chainsaw's blade also keeps a
    // pointer to it.
    auto* weapon = root.AddComponent<Weapon>();
    switch (t.kind) {
        case Kind::Hand:
        case Kind::Melee:
            TuneMelee(*weapon, t);
            AddClips(*model, true, kSwingHitAt);
            break;
        case Kind::Chainsaw: {
            TuneMelee(*weapon, t);
            AddClips(*model, true, kSwingHitAt);
            // The two markers lie 0.25 apart along the forward axis, from 0.2 to 0.45, and give
            // the blade its rest and its far position. All three are children of the root, so the
            // blade's own scale does not shift the markers and they stay put when it moves.
            auto* rest = Child(root, "BladeStart", {0.0f, 0.0f, 0.2f});
            auto* out = Child(root, "BladeEnd", {0.0f, 0.0f, 0.45f});
            auto* blade = Child(root, "Blade", rest->transform()->localPosition());
            Show(*blade, PrimitiveType::Cube, {0.03f, 0.1f, 0.5f}, {0.75f, 0.75f, 0.78f, 1.0f});
            auto* slide = blade->AddComponent<ChainsawGoAttack>();
            slide->start = rest->transform();
            slide->end = out->transform();
            slide->crawldownPosition = rest->transform()->localPosition();
            slide->chainsawWeapon = weapon;
            break;
        }
        case Kind::Gun:
            TuneGun(*weapon, t);
            AddClips(*model, true, kShotHitAt);
            break;
        case Kind::Thrown:
            // The kind was chosen by id in WeaponRow and ToolRow, but the projectile is chosen by
            // name, and any name other than this one throws the signal shell. The row with the
            // sharp stone's id must therefore keep exactly this name.
            TuneThrown(*weapon, t, t.name == "Sharp Stone" ? kSharpStoneProjectile : kSignalShellProjectile);
            AddClips(*model, false, 0.0f);
            break;
        case Kind::Tool:
            TuneTool(*weapon);
            AddClips(*model, false, 0.0f);
            // Only plain tools get here. A tool that ToolRow turned into another kind has no
            // install ray, even if its name is installable.
            if (IsInstallable(t.name)) root.AddComponent<CameraRayForInstallItem>();
            break;
        case Kind::Torch: {
            TuneTool(*weapon);
            AddClips(*model, false, 0.0f);
            // Hung on the root, since the model's thin scale of 0.05 by 0.2 by 0.05 would squash
            // the sphere. At 0.22 it sits near the top of the stick.
            auto* flame = Child(root, "Flame", {0.0f, 0.22f, 0.0f});
            Show(*flame, PrimitiveType::Sphere, Vector3(0.1f), {1.0f, 0.55f, 0.1f, 1.0f});
            root.AddComponent<TorchLogic>();
            break;
        }
        case Kind::Flashlight: {
            TuneTool(*weapon);
            AddClips(*model, false, 0.0f);
            // The light has an object of its own, so Flashlight can be handed the beam as a whole,
            // apart from the model.
            auto* spot = Child(root, "SpotLight", {0.0f, 0.0f, 0.2f});
            auto* light = spot->AddComponent<engine::Light>();
            light->type = engine::LightType::Spot;
            light->range = 25.0f;
            light->spotAngle = 40.0f;
            auto* flashlight = root.AddComponent<Flashlight>();
            flashlight->power = 300;
            flashlight->spotLight = spot;
            break;
        }
    }
    // Runs after the switch because it concerns every kind, and the model it may have to hide
    // exists by now.
    AddUseRay(root, *model, t.name);
}

// Changes only the colour and leaves size and pose at the defaults of Look. Names in neither list
// stay metal grey. ToolRow uses it too, for tools that are swung.
Look MeleeLook(const std::string& name) {
    Look l;
    l.color = {0.62f, 0.62f, 0.66f, 1.0f};
    if (name == "Baseball Bat" || name == "Wooden Spear" || name == "Police Baton")
        l.color = {0.5f, 0.33f, 0.18f, 1.0f};
    if (name == "Fire Axe" || name == "Hatchet" || name == "Sledgehammer" || name == "Pickaxe")
        l.color = {0.7f, 0.15f, 0.12f, 1.0f};
    return l;
}

// The tests run from the most specific to the most general and the first match wins: the stone's
// id, then the chainsaw's name, then a clip size above zero for guns. A row that passes none of
// them stays a melee weapon, the default of Tuning.
Tuning WeaponRow(const ProtoData::TWeapon& row) {
    Tuning t;
    t.name = row.name();
    t.power = row.damage();
    // A speed of zero or less is replaced by 1.0, so the rate of fire is always positive.
    t.rate = row.speed() > 0.0f ? row.speed() : 1.0f;
    t.capacity = row.clip();
    t.look = MeleeLook(row.name());
    if (row.id() == Weapon::kSharpStoneId) {
        t.kind = Kind::Thrown;
        t.look = {
            PrimitiveType::Sphere, {0.1f, 0.08f, 0.12f}, {0.45f, 0.45f, 0.43f, 1.0f}, {0.3f, -0.3f, 0.6f}};
    } else if (row.name() == "Chainsaw") {
        t.kind = Kind::Chainsaw;
        t.look = {
            PrimitiveType::Cube, {0.16f, 0.2f, 0.35f}, {0.95f, 0.45f, 0.1f, 1.0f}, {0.3f, -0.35f, 0.6f}};
    } else if (row.clip() > 0) {
        t.kind = Kind::Gun;
        t.look = {
            PrimitiveType::Cube, {0.05f, 0.09f, 0.32f}, {0.12f, 0.12f, 0.14f, 1.0f}, {0.22f, -0.22f, 0.62f}};
    }
    return t;
}

// Tools that are swung like a weapon: their gathering rows in the equipment table make the blows
// cut wood or break stone. The tool table has no damage column, so their blows are tuned here.
struct StrikingTool {
    const char* name;
    int power;
    float rate;
};
constexpr StrikingTool kStrikingTools[] = {{"Hand Saw", 10, 1.0f}, {"Shovel", 15, 0.8f}};

// The result points into the constant table above, so it stays valid; null means the tool is
// merely held.
const StrikingTool* StrikingToolNamed(const std::string& name) {
    for (const StrikingTool& tool : kStrikingTools)
        if (name == tool.name) return &tool;
    return nullptr;
}

// Starts from a held tool shown as a yellow box, then lets the first matching rule replace the
// kind and the look. The tool table supplies only the id and the name here; power and rate keep
// their defaults unless the tool strikes.
Tuning ToolRow(const ProtoData::TTool& row) {
    Tuning t;
    t.name = row.name();
    t.kind = Kind::Tool;
    t.look.size = {0.14f, 0.14f, 0.2f};
    t.look.color = {0.95f, 0.8f, 0.2f, 1.0f};
    if (const StrikingTool* striking = StrikingToolNamed(row.name())) {
        t.kind = Kind::Melee;
        t.power = striking->power;
        t.rate = striking->rate;
        // Replaces the whole look, including the box size set above, so a striking tool is drawn
        // as long as a melee weapon (0.55).
        t.look = MeleeLook(row.name());
    } else if (row.id() == Weapon::kSignalShellId) {
        t.kind = Kind::Thrown;
        t.look = {
            PrimitiveType::Cylinder, {0.06f, 0.12f, 0.06f}, {0.9f, 0.1f, 0.1f, 1.0f}, {0.3f, -0.3f, 0.6f}};
    } else if (row.name() == "Torch") {
        t.kind = Kind::Torch;
        t.look = {
            PrimitiveType::Cylinder, {0.05f, 0.2f, 0.05f}, {0.45f, 0.3f, 0.15f, 1.0f}, {0.3f, -0.35f, 0.6f}};
    } else if (row.name() == "Flashlight") {
        t.kind = Kind::Flashlight;
        t.look = {
            PrimitiveType::Cylinder, {0.05f, 0.12f, 0.05f}, {0.1f, 0.1f, 0.1f, 1.0f}, {0.28f, -0.3f, 0.6f}};
    }
    return t;
}

// The hands are in no table. Both stances hit alike and differ only in pose and name, and that
// name becomes the last part of the path, so code that asks for a stance must use the same
// spelling.
Tuning HandTuning(bool crouched) {
    Tuning t;
    t.kind = Kind::Hand;
    t.name = crouched ? "Hand_crawl" : "Hand";
    t.power = 5;
    t.rate = 1.5f;
    t.look = {PrimitiveType::Cube,
              {0.1f, 0.1f, 0.28f},
              {0.92f, 0.74f, 0.6f, 1.0f},
              crouched ? Vector3{0.28f, -0.22f, 0.55f} : Vector3{0.3f, -0.3f, 0.6f}};
    return t;
}

// The name completes the path, so it has to be unique across the hands and both tables: two rows
// with one name would claim the same template.
void RegisterView(const Tuning& t) {
    engine::ObjectTemplate::Register(std::string(PlayerInfo::kViewFolder) + t.name,
                                     [t](GameObject& root) { BuildView(root, t); });
}

template <typename Coll>
std::optional<Coll> ReadTable(const std::string& table) {
    // A file that cannot be read and one that cannot be parsed end the same way, with one warning
    // and an empty result, and the caller then skips that table.
    const std::string file = engine::Application::streamingAssetsPath() + "/ExcelData/" + table + ".dat";
    auto bytes = engine::Files::ReadAll(file);
    auto coll = bytes ? Records::Parse<Coll>(*bytes) : std::nullopt;
    if (!coll)
        engine::Log::Warning("PlayerWeaponTemplates: cannot read {}; its items have no held view", file);
    return coll;
}

void BuildProjectile(GameObject& root, bool shell) {
    // Only the model is scaled: a scaled root would shrink the shell's lure volume with it.
    auto* model = Child(root, "Model", Vector3(0.0f));
    Show(*model, shell ? PrimitiveType::Cylinder : PrimitiveType::Sphere,
         shell ? Vector3{0.06f, 0.12f, 0.06f} : Vector3{0.1f, 0.08f, 0.12f},
         shell ? engine::Color{0.9f, 0.1f, 0.1f, 1.0f} : engine::Color{0.45f, 0.45f, 0.43f, 1.0f});
    // This small solid sphere is what strikes things. The shell adds a second sphere further down,
    // a trigger, which only detects.
    root.AddComponent<engine::SphereCollider>()->SetRadius(0.06f);
    root.AddComponent<engine::Rigidbody>()->SetMass(shell ? 0.3f : 0.5f);
    auto* p = root.AddComponent<Projectile>();
    p->initialForce = 300.0f;
    // Fixed here rather than taken from the table: the stone does 10, the shell none.
    p->damage = shell ? 0 : 10;
    if (shell) {
        root.AddComponent<SignalshellLogic>();
        // Zombies that come near the shell in flight follow it at once.
        auto* reach = root.AddComponent<engine::SphereCollider>();
        reach->SetIsTrigger(true);
        reach->SetRadius(ZombieLure::kRadius);
        auto* glow = root.AddComponent<engine::Light>();
        glow->color = {1.0f, 0.2f, 0.1f, 1.0f};
        glow->range = 8.0f;
    }
}

// A one-shot effect. The same `seconds` sets how long it emits, how long a particle lives and the
// delay given to FXDelayDestroy, so the three stay in step. The root itself may be scaled here
// because nothing hangs below it.
void BuildEffect(GameObject& root, const engine::Color& color, float size, float seconds) {
    Show(root, PrimitiveType::Sphere, Vector3(size), color);
    auto* particles = root.AddComponent<engine::ParticleSystem>();
    particles->loop = false;
    particles->duration = seconds;
    particles->startLifetime = seconds;
    root.AddComponent<FXDelayDestroy>()->time_delay = seconds;
}

// The mark stands 2 cm off the surface: its ray must start clear of the surface to find it.
void BuildBulletHole(GameObject& root) {
    auto* mark = Child(root, "Mark", {0.0f, 0.02f, 0.0f});
    Show(*mark, PrimitiveType::Cylinder, {0.06f, 0.002f, 0.06f}, {0.05f, 0.05f, 0.05f, 1.0f});
    // The component gets the mark as a separate object, while the root remains at the point of
    // impact.
    root.AddComponent<BulletHole>()->bulletHoleMesh = mark;
}

}  // namespace

// The projectiles and effects come before the views that refer to them by path. That way a view
// finds them however soon after registration it is built.
void RegisterPlayerWeaponTemplates() {
    engine::ObjectTemplate::Register(kSharpStoneProjectile,
                                     [](GameObject& root) { BuildProjectile(root, false); });
    engine::ObjectTemplate::Register(kSignalShellProjectile,
                                     [](GameObject& root) { BuildProjectile(root, true); });
    engine::ObjectTemplate::Register(kMuzzleFlash, [](GameObject& root) {
        BuildEffect(root, {1.0f, 0.85f, 0.3f, 1.0f}, 0.08f, 0.05f);
    });
    engine::ObjectTemplate::Register(kImpact, [](GameObject& root) {
        BuildEffect(root, {0.8f, 0.75f, 0.6f, 1.0f}, 0.06f, 0.3f);
    });
    engine::ObjectTemplate::Register(Weapon::kDigSparksPath, [](GameObject& root) {
        BuildEffect(root, {1.0f, 0.8f, 0.2f, 1.0f}, 0.05f, 0.4f);
    });
    engine::ObjectTemplate::Register(kBulletHole, BuildBulletHole);

    // Registered without looking at the tables, so the player has hands even when neither table
    // can be read.
    RegisterView(HandTuning(false));
    RegisterView(HandTuning(true));
    // Each table stands alone: if this one fails, the tools are still registered. In both, rows
    // without a name are skipped, since the name is what completes a view's path.
    if (auto weapons = ReadTable<ProtoData::TWeaponColl>("TWeapon"))
        for (const auto& row : weapons->unit())
            if (!row.name().empty()) RegisterView(WeaponRow(row));
    if (auto tools = ReadTable<ProtoData::TToolColl>("TTool"))
        for (const auto& row : tools->unit())
            if (!row.name().empty()) RegisterView(ToolRow(row));
}

}  // namespace content
