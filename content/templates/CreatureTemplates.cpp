/*
 * Builds zombies and farm animals out of simple shapes, with a creature's name as the only input.
 * The name is turned into a set of traits, the traits' body into a shape, and both then steer
 * which components, colliders, sounds and attack clip the creature gets. The root carries
 * movement, behaviour, health and physics; a child holds the visible parts, the animator and the
 * eyes. Animator controllers are built once and shared between creatures, while everything else is
 * made anew for each one.
 */
#include "content/templates/CreatureTemplates.h"

#include <algorithm>
#include <map>
#include <memory>

#include "creatures/AIAnimator.h"
#include "creatures/AnimationEvents.h"
#include "creatures/Health.h"
#include "creatures/PigAndSheepAI.h"
#include "creatures/RedEyes.h"
#include "creatures/VisualRange.h"
#include "creatures/WanderAI.h"
#include "creatures/ZombieEyes.h"
#include "engine/GameObject.h"
#include "engine/ObjectTemplate.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/animation/AnimatorController.h"
#include "engine/audio/AudioSource.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"

namespace content {

namespace {

using engine::AnimationClip;
using engine::AnimatorController;
using engine::Color;
using engine::GameObject;
using engine::PrimitiveType;
using engine::Vector3;
using Mode = AnimatorController::ConditionMode;

enum class Body { Man, Big, Dog, Pig, Sheep };
// Who drives the creature: the zombie state machine, or the farm animal's own behaviour.
enum class Brain { Zombie, Animal };

// Filled by position further down, so a new or moved field shifts the values there. Farm animals
// stop after the skin colour and take the defaults for the rest: health 100, walking speed 1.5 and
// so on.
struct Kind {
    Body body;
    Brain brain;
    std::string controller;
    PatrolType patrol = PatrolType::RandomPiont;
    Color skin{0.45f, 0.55f, 0.40f, 1.0f};
    int health = 100;
    int power = 20;
    float attackDistance = 3.0f;
    float walk = 1.5f;
    float run = 5.0f;
};

const Color kMan{0.42f, 0.52f, 0.38f, 1.0f};
const Color kBig{0.35f, 0.42f, 0.30f, 1.0f};
const Color kDog{0.35f, 0.28f, 0.22f, 1.0f};
const Color kPig{0.90f, 0.62f, 0.62f, 1.0f};
const Color kSheep{0.92f, 0.92f, 0.88f, 1.0f};
const Color kRot{0.55f, 0.45f, 0.35f, 1.0f};

// Picks traits by looking for parts of the name, and the first match wins, so longer names must be
// tested before the names they contain. "PigAnimalZombie" also contains "PigAnimal": with the
// tests swapped it would come out as a farm pig.
Kind KindOf(const std::string& name) {
    auto has = [&](const char* part) { return name.find(part) != std::string::npos; };
    if (has("BigZombie")) {
        Kind k{Body::Big, Brain::Zombie, "zombie_1", PatrolType::Static, kBig, 200, 30, 3.0f, 1.2f, 4.0f};
        // Big zombies stand still unless they carry one of these two exact names.
        if (name == "BigZombie (1)") k.patrol = PatrolType::TwoPiont;
        if (name == "BigZombie (2)") k.patrol = PatrolType::RandomPiont;
        return k;
    }
    if (has("DogOne"))
        return {Body::Dog, Brain::Zombie, "DogOne", PatrolType::RandomPiont, kDog, 60, 10, 2.0f, 3.0f, 8.0f};
    if (has("DogTwo"))
        return {Body::Dog, Brain::Zombie, "DogTwo", PatrolType::RandomPiont, kDog, 60, 10, 2.0f, 3.0f, 8.0f};
    if (has("DogZombie"))
        return {Body::Dog, Brain::Zombie, "DogZombie", PatrolType::RandomPiont, kRot, 80, 15,
                2.0f,      3.0f,          7.0f};
    if (has("NoHandZombie"))
        return {Body::Man, Brain::Zombie, "NoHandZombie", PatrolType::TwoPiont, kRot, 100, 15, 3.0f,
                1.5f,      5.0f};
    if (has("PigAnimalZombie"))
        return {Body::Pig, Brain::Zombie, "Pig", PatrolType::RandomPiont, kRot, 100, 10, 2.0f, 2.5f, 6.0f};
    if (has("SheepAnimalZombie"))
        return {Body::Sheep, Brain::Zombie, "Sheep", PatrolType::RandomPiont, kRot, 100, 10,
                2.0f,        2.5f,          6.0f};
    if (has("PigAnimal")) return {Body::Pig, Brain::Animal, "Pig", PatrolType::RandomPiont, kPig};
    if (has("SheepAnimal")) return {Body::Sheep, Brain::Animal, "Sheep", PatrolType::RandomPiont, kSheep};
    // Any name not matched above ends up here as an ordinary man, even a misspelt one. The marks
    // in the name change only how he patrols, and "(JR)" wins if both are present.
    Kind man{Body::Man, Brain::Zombie, "zombie_1", PatrolType::RandomPiont, kMan};
    if (has("(PT)")) man.patrol = PatrolType::TwoPiont;
    if (has("(JR)")) man.patrol = PatrolType::Static;
    return man;
}

std::shared_ptr<engine::Material> Paint(const Color& c) {
    auto m = std::make_shared<engine::Material>();
    m->SetColor(c);
    return m;
}

// Scales the object itself, so parts should stay without children and hang from an unscaled
// parent. Each part has its own material, so recolouring one leaves the others as they are.
GameObject* Part(engine::Transform* parent, const char* name, PrimitiveType mesh, const Vector3& at,
                 const Vector3& scale, const Color& color) {
    auto* go = GameObject::Create(name);
    go->transform()->SetParent(parent, false);
    go->transform()->SetLocalPosition(at);
    go->transform()->SetLocalScale(scale);
    auto* r = go->AddComponent<engine::MeshRenderer>();
    r->mesh = mesh;
    r->SetSharedMaterial(Paint(color));
    return go;
}

// Goes by body and not by brain: zombie pigs and sheep count as well, and so get the box collider,
// the dog voice and the dog's attack clip.
bool FourLegs(Body b) {
    return b == Body::Dog || b == Body::Pig || b == Body::Sheep;
}

// Height of the body's top and the eyes' place, by body.
struct Shape {
    // Full width, height and length of the body, used for both the mesh and the collider. The head
    // below is the centre of the head, measured from the creature's feet.
    Vector3 size;
    Vector3 head;
};

Shape ShapeOf(Body b) {
    switch (b) {
        case Body::Big:
            return {{1.0f, 2.3f, 1.0f}, {0.0f, 2.45f, 0.0f}};
        case Body::Dog:
            return {{0.45f, 0.55f, 1.1f}, {0.0f, 0.75f, 0.6f}};
        case Body::Pig:
            return {{0.7f, 0.7f, 1.2f}, {0.0f, 0.8f, 0.65f}};
        case Body::Sheep:
            return {{0.75f, 0.8f, 1.2f}, {0.0f, 0.95f, 0.65f}};
        // Leaves the switch for the return after it, so the function gives a man's shape for any
        // value not handled above.
        case Body::Man:
            break;
    }
    return {{0.7f, 1.8f, 0.7f}, {0.0f, 1.9f, 0.0f}};
}

// Event times fall inside the attack clip; a zombie man strikes once per swing, a dog bites,
// freezes until its lock-out ends and keeps its distance.
std::shared_ptr<AnimationClip> AttackClip(const Kind& k) {
    // The brain is tested before the legs because farm animals have four legs too and would
    // otherwise get the dog's events.
    if (k.brain == Brain::Animal)
        return std::make_shared<AnimationClip>("Attack", 1.0f, engine::WrapMode::Loop,
                                               std::vector<engine::AnimationEvent>{{0.5f, "Zarvo", {}}});
    if (FourLegs(k.body))
        return std::make_shared<AnimationClip>(
            "Attack", 1.0f, engine::WrapMode::Loop,
            std::vector<engine::AnimationEvent>{
                {0.05f, "WaitForDogDistance", {}}, {0.4f, "Dog_Attack", {}}, {0.6f, "WaitAttack_Dog", {}}});
    return std::make_shared<AnimationClip>(
        "Attack", 1.2f, engine::WrapMode::Loop,
        std::vector<engine::AnimationEvent>{{0.1f, "WaitAttack_ZombieMan", {}},
                                            {0.6f, "ZombieMan_Attack", {}}});
}

void Link(AnimatorController& c, const std::string& from, const std::string& to,
          std::vector<AnimatorController::Condition> when) {
    c.transitions.push_back({from, to, std::move(when), -1.0f});
}

// Zombies and dogs run on "Speed" and "Attack"; farm animals on the bools "Walk", "Run", "Attack".
std::shared_ptr<AnimatorController> BuildController(const Kind& k) {
    // Builds five states and sixteen transitions: one from each live state to "Dead", and one from
    // each live state to each of the other three. Nothing leads out of "Dead", so a creature that
    // enters it stays there, and its clip is the one not set to loop.
    auto c = std::make_shared<AnimatorController>();
    c->name = k.controller;
    c->states = {{"Idle", std::make_shared<AnimationClip>("Idle", 2.0f, engine::WrapMode::Loop), 1.0f},
                 {"Walk", std::make_shared<AnimationClip>("Walk", 1.0f, engine::WrapMode::Loop), 1.0f},
                 {"Run", std::make_shared<AnimationClip>("Run", 0.6f, engine::WrapMode::Loop), 1.0f},
                 {"Attack", AttackClip(k), 1.0f},
                 {"Dead", std::make_shared<AnimationClip>("Dead", 1.0f), 1.0f}};
    const std::vector<std::string> live = {"Idle", "Walk", "Run", "Attack"};
    // Added ahead of the others, so in the list each state's way to "Dead" comes before its other
    // exits.
    for (const auto& s : live) Link(*c, s, "Dead", {{Mode::If, "Dead", 0.0f}});
    for (const auto& from : live) {
        std::map<std::string, std::vector<AnimatorController::Condition>> to;
        if (k.brain == Brain::Zombie) {
            to["Attack"] = {{Mode::If, "Attack", 0.0f}};
            // The tests shut each other out, so at most one target fits at a time. With "Attack"
            // off, a "Speed" of 0.2 means Idle, 1.5 Walk and 5 Run; with it on, only Attack fits.
            to["Run"] = {{Mode::IfNot, "Attack", 0.0f}, {Mode::Greater, "Speed", 3.0f}};
            to["Walk"] = {
                {Mode::IfNot, "Attack", 0.0f}, {Mode::Greater, "Speed", 0.5f}, {Mode::Less, "Speed", 3.0f}};
            to["Idle"] = {{Mode::IfNot, "Attack", 0.0f}, {Mode::Less, "Speed", 0.5f}};
        } else {
            to["Attack"] = {{Mode::If, "Attack", 0.0f}};
            // Each target also demands that the stronger flags are off, which ranks them Attack,
            // Run, Walk, Idle. With "Walk" and "Run" both set the animal runs.
            to["Run"] = {{Mode::IfNot, "Attack", 0.0f}, {Mode::If, "Run", 0.0f}};
            to["Walk"] = {
                {Mode::IfNot, "Attack", 0.0f}, {Mode::IfNot, "Run", 0.0f}, {Mode::If, "Walk", 0.0f}};
            to["Idle"] = {
                {Mode::IfNot, "Attack", 0.0f}, {Mode::IfNot, "Run", 0.0f}, {Mode::IfNot, "Walk", 0.0f}};
        }
        // The table is keyed by target, so the same conditions serve from whichever state the
        // creature is in; only the link to itself is left out.
        for (const auto& target : live)
            if (target != from) Link(*c, from, target, to[target]);
    }
    return c;
}

// Every copy of a kind shares its controller.
std::shared_ptr<AnimatorController> Controller(const Kind& k) {
    // The brain is part of the key because the farm pig and the zombie pig both name "Pig" yet
    // need different conditions and events. Kinds with an equal key get whatever the first of them
    // built, so they must agree on the attack clip too: men and big zombies share "zombie_1" and
    // can, as neither is four-legged. Changing a controller at run time changes it for all its
    // users.
    static std::map<std::pair<std::string, Brain>, std::shared_ptr<AnimatorController>> made;
    auto& c = made[{k.controller, k.brain}];
    if (!c) c = BuildController(k);
    return c;
}

// Made from a name and a length alone; no sound file is named here.
std::shared_ptr<engine::AudioClip> Sound(const std::string& name, float seconds) {
    return std::make_shared<engine::AudioClip>(name, seconds);
}

void BuildEyes(engine::Transform* model, const Kind& k, const Shape& s) {
    auto* eyes = GameObject::Create("Eyes");
    eyes->transform()->SetParent(model, false);
    // Moves the eyes from the centre of the head to the face, which looks along +z. A pig's head
    // is a cube of 0.7 * 0.6 = 0.42, so its front lies 0.21 ahead and the eyes at 0.22 just show.
    const Vector3 front = s.head + Vector3(0.0f, 0.0f, FourLegs(k.body) ? 0.22f : 0.2f);
    eyes->transform()->SetLocalPosition(front);
    const Color glow =
        k.brain == Brain::Animal ? Color{0.1f, 0.1f, 0.1f, 1.0f} : Color{0.95f, 0.85f, 0.2f, 1.0f};
    for (float side : {-0.09f, 0.09f})
        Part(eyes->transform(), "Eye", PrimitiveType::Sphere, {side, 0.0f, 0.0f}, Vector3(0.07f), glow);
    // One glow for both eyes.
    auto* light = eyes->AddComponent<engine::Light>();
    light->color = {1.0f, 0.1f, 0.05f, 1.0f};
    light->range = 2.0f;
    light->intensity = 2.0f;
    if (k.brain == Brain::Animal)
        eyes->AddComponent<ZombieEyes>();
    else
        eyes->AddComponent<RedEyes>();
}

// The model child: the body comes first, as the hit flash paints the first mesh it finds.
engine::Transform* BuildModel(GameObject& root, const Kind& k, const Shape& s) {
    auto* model = GameObject::Create("Model");
    model->transform()->SetParent(root.transform(), false);
    if (FourLegs(k.body)) {
        // Raised by half its height so that it stands on the ground: a pig 0.7 high is centred at
        // 0.35.
        Part(model->transform(), "Body", PrimitiveType::Cube, {0.0f, s.size.y * 0.5f, 0.0f}, s.size, k.skin);
        Part(model->transform(), "Head", PrimitiveType::Cube, s.head, Vector3(s.size.x * 0.6f), k.skin);
    } else {
        Part(model->transform(), "Body", PrimitiveType::Capsule, {0.0f, s.size.y * 0.45f, 0.0f},
             {s.size.x, s.size.y * 0.45f, s.size.z}, k.skin);
        Part(model->transform(), "Head", PrimitiveType::Sphere, s.head, Vector3(s.size.x * 0.6f), k.skin);
    }
    model->AddComponent<engine::Animator>()->SetController(Controller(k));
    // Sits on the same object as the animator that plays the attack clips; farm animals go without
    // it.
    if (k.brain == Brain::Zombie) model->AddComponent<AnimationEvents>();
    BuildEyes(model->transform(), k, s);
    return model->transform();
}

void BuildCreature(GameObject& root, const std::string& name) {
    const Kind k = KindOf(name);
    const Shape s = ShapeOf(k.body);
    root.tag = k.brain == Brain::Zombie ? "Zombie" : "Animal";

    auto* agent = root.AddComponent<engine::NavMeshAgent>();
    // Creatures begin at walking pace. The running speed is handed to the zombie's brain below.
    agent->speed = k.walk;
    agent->angularSpeed = 360.0f;
    auto* voice = root.AddComponent<engine::AudioSource>();
    voice->playOnAwake = false;
    if (k.brain == Brain::Zombie) {
        auto* brain = root.AddComponent<AIAnimator>();
        brain->zombieAttackDistance = k.attackDistance;
        brain->zombieAttackPower = k.power;
        brain->walkSpeed = k.walk;
        brain->runSpeed = k.run;
        // Zombie pigs and sheep are four-legged, so they sound like dogs.
        const std::string voiceName = FourLegs(k.body) ? "dog" : "zombie";
        brain->zombieChase = Sound(voiceName + "Chase", 2.0f);
        brain->zombieAttack = Sound(voiceName + "Attack", 0.8f);
        brain->zombieTrigger = Sound(voiceName + "Trigger", 1.0f);
        root.AddComponent<WanderAI>()->enemyType = k.patrol;
        root.AddComponent<VisualRange>();
    } else {
        auto* animal = root.AddComponent<PigAndSheepAI>();
        // The same value as the default walk in Kind, which the agent was given above; change the
        // two together.
        animal->walkSpeed = 1.5f;
    }
    auto* health = root.AddComponent<Health>();
    // Starting and greatest health are equal, so a creature begins unhurt.
    health->startingHealth = k.health;
    health->maxHealth = k.health;
    // Farm animals take the name from their controller, giving "PigDeath" or "SheepDeath". All
    // zombies share one death sound, the pig and sheep ones included.
    health->zombiadeath = Sound(k.brain == Brain::Animal ? k.controller + "Death" : "zombieDeath", 1.5f);

    // The body the weapons and the car hit; a kinematic body so that sandbag and barbed-wire
    // triggers see the creature.
    if (FourLegs(k.body)) {
        auto* box = root.AddComponent<engine::BoxCollider>();
        box->SetSize(s.size);
        // Lifted by 0.1 to keep the box clear of the ground: a pig's runs from 0.1 to 0.8. The
        // capsule below is lifted by 0.05 in the same way, so a man's runs from 0.05 to 1.85.
        box->SetCenter({0.0f, s.size.y * 0.5f + 0.1f, 0.0f});
    } else {
        auto* capsule = root.AddComponent<engine::CapsuleCollider>();
        capsule->SetRadius(s.size.x * 0.5f);
        capsule->SetHeight(s.size.y);
        capsule->SetCenter({0.0f, s.size.y * 0.5f + 0.05f, 0.0f});
    }
    auto* body = root.AddComponent<engine::Rigidbody>();
    // The navigation agent moves the creature, so physics must neither push it nor pull it down.
    body->SetIsKinematic(true);
    body->SetUseGravity(false);
    BuildModel(root, k, s);
}

}  // namespace

// Accepts exact names from the list only. KindOf is no substitute for this test, since it turns
// any unknown name into a man.
bool IsCreatureName(const std::string& name) {
    return std::find(kCreatureNames.begin(), kCreatureNames.end(), name) != kCreatureNames.end();
}

void RegisterCreatureTemplates() {
    // The name is captured by value and its traits are worked out when the builder runs, so
    // nothing about a kind is fixed at registration.
    for (const auto& name : kCreatureNames)
        engine::ObjectTemplate::Register(kCreatureFolder + name,
                                         [name](GameObject& root) { BuildCreature(root, name); });
    // These sounds are registered by path, unlike the voices and death sounds, which each creature
    // is given directly when it is built.
    engine::Resources::Register(AIAnimator::kCarHitSoundPath, Sound("CarBeAttack", 0.6f));
    engine::Resources::Register("Sounds/zombie/zombiePig_1/pigBeAttack", Sound("pigBeAttack", 0.7f));
    engine::Resources::Register("Sounds/zombie/zombieSheep_1/sheepBeAttack", Sound("sheepBeAttack", 0.7f));
}

}  // namespace content
