/*
 * Plays a parsed script against the engine: Run reads and parses the file, boots the first scene
 * and hands the commands in turn to Execute, which picks a handler. A handler returns true to go
 * on, or reports through Fail and returns false, which ends the run. The engine ticks only in
 * Frame, which first passes on pending finger changes, so a handler whose effect must be felt at
 * once calls Frame itself. The pointer handlers share mFingers, keyed by finger id, and mStick
 * remembers the held joystick from one command to the next.
 */
#include "app/ScriptRunner.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <google/protobuf/util/json_util.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "app/ScriptParser.h"
#include "data/GameDataKit.h"
#include "data/GameSaveDirector.h"
#include "data/TmpData.h"
#include "data/UserDataControl.h"
#include "debug/SnapshotBuilder.h"
#include "engine/Engine.h"
#include "engine/Files.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/ObjectTemplate.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TouchPad.h"
#include "player/CarSaveDataControl.h"
#include "player/CharacterMotor.h"
#include "player/MobileMouseLook.h"
#include "player/PlayerInfo.h"
#include "world/SceneItemControl.h"
#include "world/SceneWeatherControl.h"

namespace {

using Kind = ScriptCommand::Kind;

// Each kind of pointer command has a finger of its own, so a held stick stays held under a tap.
constexpr int kTouchFinger = 0;
constexpr int kTapFinger = 1;
constexpr int kStickFinger = 2;
constexpr int kLookFinger = 3;

const char* const kFirstScene = "Start";
const char* const kPlayScene = "PlayerInfo";

// "Canvas-main/BagBtn" (a leading "/" is allowed): a root object by name, then children by name.
// Hidden objects are found too, so a caller can tell hidden from missing; a shown match wins.
engine::GameObject* FindObject(const std::string& path) {
    // "Canvas-main/BagBtn" gives the root name "Canvas-main" and the rest "BagBtn". Without a
    // slash the whole text is the root name and the rest is empty, so the root itself is the
    // match.
    std::string rest = !path.empty() && path[0] == '/' ? path.substr(1) : path;
    auto slash = rest.find('/');
    const std::string rootName = rest.substr(0, slash);
    rest = slash == std::string::npos ? "" : rest.substr(slash + 1);
    // Several roots may share a name, so the first hidden match is only kept in reserve while the
    // later roots are tried.
    engine::GameObject* hidden = nullptr;
    for (const auto& root : engine::Engine::Instance().roots()) {
        if (root->name != rootName || root->IsDestroyed()) continue;
        engine::GameObject* found = root.get();
        if (!rest.empty()) {
            auto* t = root->transform()->Find(rest);
            found = t ? t->gameObject() : nullptr;
        }
        if (!found) continue;
        if (found->activeInHierarchy()) return found;
        if (!hidden) hidden = found;
    }
    return hidden;
}

// The walk starts at the child itself, so an object is within itself; a null child gives false.
bool IsWithin(const engine::GameObject* child, const engine::GameObject* ancestor) {
    for (const engine::Transform* t = child ? child->transform() : nullptr; t; t = t->parent())
        if (t->gameObject() == ancestor) return true;
    return false;
}

// The first match in root order wins, and a component switched off on a visible object is passed
// over. Null when there is none.
template <typename T>
T* FindShown() {
    for (const auto& root : engine::Engine::Instance().roots())
        if (root->activeInHierarchy())
            for (T* found : root->template GetComponentsInChildren<T>())
                if (found->isActiveAndEnabled()) return found;
    return nullptr;
}

engine::Vector2 CentreOf(const engine::GameObject& go) {
    auto* rect = go.GetComponent<engine::RectTransform>();
    return rect ? rect->ScreenRect().center() : engine::Vector2(0.0f);
}

}  // namespace

// The stream is held by reference and must outlive the runner.
ScriptRunner::ScriptRunner(Options options, std::ostream& out) : mOptions(std::move(options)), mOut(out) {}

int ScriptRunner::Run() {
    const std::string& file = mOptions.scriptPath;
    auto text = engine::Files::ReadAll(file);
    if (!text) {
        mOut << file << ": cannot read the script\n";
        return kBadScript;
    }
    // An empty hook converts to false, which tells the parser that this run cannot take pictures.
    auto parsed = ScriptParser::Parse(*text, file, static_cast<bool>(mOptions.screenshot));
    if (!parsed.errors.empty()) {
        for (const auto& error : parsed.errors) mOut << error << "\n";
        return kBadScript;
    }

    // Date and seed are set before the first scene loads, so start-up code that reads them already
    // gets the fixed values.
    engine::LocalDate::Set(kDate);
    engine::Random::InitState(mOptions.seed);
    // The script starts once the first scene is up, as a player would find the game.
    engine::SceneManager::LoadScene(kFirstScene);
    // The load needs this frame to take effect before the first command. It is counted too: a
    // script whose only command runs 10 frames reports 11.
    Frame();

    int result = kPassed;
    // The first failure stops the script, since later commands would act on a state the script did
    // not expect.
    for (const auto& command : parsed.commands)
        if (!Execute(command)) {
            result = kFailed;
            break;
        }
    // The engine is reset after a pass and a failure alike. A failure has already been printed by
    // Fail, so only a pass adds a line here.
    engine::Engine::Instance().Reset();
    if (result == kPassed) mOut << file << ": passed in " << mFrames << " frames\n";
    return result;
}

bool ScriptRunner::Execute(const ScriptCommand& c) {
    switch (c.kind) {
        // Both kinds carry their count in frames, so a wait in seconds must arrive already
        // converted: 1 s is 50 frames of 0.02 s.
        case Kind::Frames:
        case Kind::Seconds:
            Frames(c.count);
            return true;
        case Kind::Until:
            return Until(c);
        case Kind::Tap:
            return Tap(c);
        case Kind::Touch:
            return Touch(c);
        case Kind::Key:
            // A key code of None means the command names a button instead. No frame runs for keys,
            // buttons and axes, so several in a row are all set before the next tick.
            if (c.key != engine::KeyCode::None)
                engine::Input::SetKey(c.key, c.down);
            else
                engine::Input::SetButton(c.name, c.down);
            return true;
        case Kind::Axis:
            engine::Input::SetAxis(c.name, c.value.x);
            return true;
        case Kind::Stick:
            return Stick(c);
        case Kind::Look:
            return Look(c);
        case Kind::Scene:
            return Scene(c, c.name);
        case Kind::Snapshot:
            return Snapshot(c);
        case Kind::Screenshot:
            return Screenshot(c);
        case Kind::Expect:
            return Expect(c);
        case Kind::NewGame:
            return NewGame(c);
        case Kind::Continue:
            return Continue(c);
        case Kind::Hurt:
            return Hurt(c);
        case Kind::Save:
            return Save(c);
        case Kind::Clock:
            if (!SceneWeatherControl::mInstance) return Fail(c, "clock: this scene has no clock");
            SceneWeatherControl::mInstance->SPEED = c.value.x;
            return true;
        case Kind::SpawnCar:
            return SpawnCar(c);
        case Kind::Place:
            return Place(c);
        case Kind::Face:
            return Face(c);
    }
    // Reached by a kind with no case above. The switch has no default label, so a compiler that
    // warns about unhandled enum values can point out a new kind.
    return Fail(c, "this command cannot run");
}

// The result is false in every case, so a handler can report and stop with one "return Fail(...)".
bool ScriptRunner::Fail(const ScriptCommand& c, const std::string& message) {
    mOut << mOptions.scriptPath << ":" << c.line << ": " << message << "\n";
    return false;
}

// Fingers go to the input before the tick; the other way round, a press would be felt one frame
// late.
void ScriptRunner::Frame() {
    FlushFingers();
    engine::Engine::Instance().Tick(ScriptParser::kStep);
    ++mFrames;
}

void ScriptRunner::Frames(long n) {
    for (long i = 0; i < n; ++i) Frame();
}

// Only records the change; the input hears of it in the next Frame. A second call for the same
// finger before that would overwrite the first phase, so each phase needs a frame of its own. The
// old position is saved before it is replaced: a move from (100, 100) to (130, 100) yields a delta
// of (30, 0), while a new press has none.
void ScriptRunner::SetFinger(int id, engine::Vector2 position, engine::TouchPhase phase) {
    Finger& f = mFingers[id];
    f.previous = phase == engine::TouchPhase::Began ? position : f.position;
    f.position = position;
    f.phase = phase;
    f.changed = true;
}

// Input takes the whole set of touches at once: the fingers that did not change this frame go
// with it as held still, and lifted fingers are forgotten once they have been seen.
void ScriptRunner::FlushFingers() {
    bool changed = false;
    // With no finger changed, SetTouches is not called at all, so a long wait sends nothing.
    for (const auto& [id, f] : mFingers) changed = changed || f.changed;
    if (!changed) return;
    std::vector<engine::Touch> touches;
    for (auto it = mFingers.begin(); it != mFingers.end();) {
        Finger& f = it->second;
        engine::Touch t;
        t.fingerId = it->first;
        t.position = f.position;
        t.deltaPosition = f.changed ? f.position - f.previous : engine::Vector2(0.0f);
        t.phase = f.changed ? f.phase : engine::TouchPhase::Stationary;
        touches.push_back(t);
        // Cleared only after the touch is built, because its delta and phase both depend on the
        // flag.
        f.changed = false;
        const bool lifted = t.phase == engine::TouchPhase::Ended;
        // Erasing returns the next iterator, which lets the map shrink during the walk.
        it = lifted ? mFingers.erase(it) : std::next(it);
    }
    engine::Input::SetTouches(std::move(touches));
}

bool ScriptRunner::Until(const ScriptCommand& c) {
    // Looks before it waits, so an object already shown costs no frame. A count of 50 allows 50
    // frames and 51 looks, the last one after the final frame; the message turns the 50 back into
    // 1 s.
    for (long i = 0;; ++i) {
        auto* go = FindObject(c.name);
        if (go && go->activeInHierarchy()) return true;
        if (i == c.count)
            return Fail(c, fmt::format("until: {} is not shown after {:g} s", c.name,
                                       static_cast<double>(c.count) * ScriptParser::kStep));
        Frame();
    }
}

// The front hit is taken as the one that receives the press. A hit on a child of the target, such
// as the label on a button, counts as a hit on the target.
std::string ScriptRunner::Covering(engine::GameObject* target, engine::Vector2 point) const {
    auto hits = engine::EventSystem::RaycastAll(point);
    if (hits.empty()) return fmt::format("nothing at ({}, {}) takes a press", point.x, point.y);
    auto* top = hits.front()->gameObject();
    if (IsWithin(top, target)) return "";
    return fmt::format("the press at ({}, {}) lands on {} instead", point.x, point.y, top->name);
}

bool ScriptRunner::Tap(const ScriptCommand& c) {
    auto* go = FindObject(c.name);
    if (!go) return Fail(c, "tap: the scene has no object " + c.name);
    if (!go->activeInHierarchy()) return Fail(c, "tap: " + c.name + " is hidden");
    if (!go->GetComponent<engine::RectTransform>()) return Fail(c, "tap: " + c.name + " is not a widget");
    const engine::Vector2 centre = CentreOf(*go);
    // Checked before any finger goes down, so a tap that fails sends no touch and runs no frame.
    if (auto why = Covering(go, centre); !why.empty()) return Fail(c, "tap: " + c.name + ": " + why);
    // Press and lift each get a frame, so a tap takes two. Both use the same point, which keeps it
    // from being a drag.
    SetFinger(kTapFinger, centre, engine::TouchPhase::Began);
    Frame();
    SetFinger(kTapFinger, centre, engine::TouchPhase::Ended);
    Frame();
    return true;
}

// The script gives the raw point and phase, with no check of what lies under it. A finger put down
// here stays down over later commands until the script ends it.
bool ScriptRunner::Touch(const ScriptCommand& c) {
    SetFinger(kTouchFinger, c.value, c.phase);
    Frame();
    return true;
}

// The stick is taken at its centre and then pushed, as a thumb does; 0 0 lets it go.
bool ScriptRunner::Stick(const ScriptCommand& c) {
    auto* stick = FindShown<engine::TouchJoystick>();
    if (!stick) return Fail(c, "stick: no on-screen joystick is shown");
    const engine::Vector2 centre = CentreOf(*stick->gameObject());
    // The push is a fraction of the stick's radius, turned into screen units: a value of (0, 1)
    // with radius 100 and scale 1.5 lands 150 from the centre.
    const engine::Vector2 target = centre + c.value * (stick->radius * engine::Canvas::ScaleFactor());
    const bool release = c.value == engine::Vector2(0.0f);
    // Both halves matter: after a scene switch the joystick shown is a different one, and the
    // shown one may have been let go since. Either way the stick has to be pressed anew.
    const bool held = mStick.get() == stick && stick->isHeld();
    if (!held) {
        // Letting go of a stick that is not held succeeds and runs no frame.
        if (release) return true;
        // Cover is tested only for the press; a stick already held is moved without asking again.
        if (auto why = Covering(stick->gameObject(), centre); !why.empty()) return Fail(c, "stick: " + why);
        SetFinger(kStickFinger, centre, engine::TouchPhase::Began);
        Frame();
        mStick = stick;
    }
    // A first push thus takes two frames, press and move, and a further push or a release takes
    // one.
    SetFinger(kStickFinger, release ? centre : target,
              release ? engine::TouchPhase::Ended : engine::TouchPhase::Moved);
    Frame();
    if (release) mStick.reset();
    return true;
}

// Unlike the stick, the finger does not stay down: one command is a whole drag of three frames.
// The value is added to the centre unscaled. For (50, 0) the deltas are 0, then (50, 0), then 0,
// because the lift happens where the move ended and so does not turn the view twice.
bool ScriptRunner::Look(const ScriptCommand& c) {
    auto* pad = FindShown<engine::TouchPad>();
    if (!pad) return Fail(c, "look: no look pad is shown");
    const engine::Vector2 centre = CentreOf(*pad->gameObject());
    if (auto why = Covering(pad->gameObject(), centre); !why.empty()) return Fail(c, "look: " + why);
    SetFinger(kLookFinger, centre, engine::TouchPhase::Began);
    Frame();
    SetFinger(kLookFinger, centre + c.value, engine::TouchPhase::Moved);
    Frame();
    SetFinger(kLookFinger, centre + c.value, engine::TouchPhase::Ended);
    Frame();
    return true;
}

// The switch happens at the end of the frame that asks for it.
bool ScriptRunner::Scene(const ScriptCommand& c, const std::string& name) {
    engine::SceneManager::LoadScene(name);
    Frame();
    if (engine::SceneManager::activeSceneName() != name) return Fail(c, "scene " + name + " did not load");
    return true;
}

// No frame runs first, so the file shows the state left by the last command.
bool ScriptRunner::Snapshot(const ScriptCommand& c) {
    if (!engine::Files::WriteAllAtomic(c.name, SnapshotBuilder::ToJson(SnapshotBuilder::Build())))
        return Fail(c, "snapshot: cannot write " + c.name);
    return true;
}

bool ScriptRunner::Screenshot(const ScriptCommand& c) {
    std::string error;
    // The hook is tested before it is called, since calling an empty std::function throws. A hook
    // that fails without a text gets the general message.
    if (!mOptions.screenshot || !mOptions.screenshot(c.name, error))
        return Fail(c, "screenshot: " + (error.empty() ? "cannot write " + c.name : error));
    return true;
}

// Builds a fresh snapshot and reads it back from the same JSON text that Snapshot writes, so a
// check sees the names and value types found in the file. The command must carry its expectation,
// which is dereferenced without a test.
bool ScriptRunner::Expect(const ScriptCommand& c) {
    google::protobuf::Value root;
    auto json = SnapshotBuilder::ToJson(SnapshotBuilder::Build());
    if (!google::protobuf::util::JsonStringToMessage(json, &root).ok())
        return Fail(c, "expect: the snapshot does not read back from its JSON");
    if (auto failure = c.expect->Check(root)) return Fail(c, *failure);
    return true;
}

// On true, mInstance is set and the callers may use it. The limit of 10 s at 0.02 s a frame is 500
// frames; rounding keeps a quotient just under a whole number from losing one. Tables already
// loaded cost no frame.
bool ScriptRunner::WaitForTables(const ScriptCommand& c) {
    const long frames = std::lround(kTableWaitSeconds / ScriptParser::kStep);
    for (long i = 0; !(UserDataControl::mInstance && UserDataControl::isExcelLoad); ++i) {
        if (i == frames)
            return Fail(
                c, fmt::format("the data store has not loaded its tables after {} s", kTableWaitSeconds));
        Frame();
    }
    return true;
}

// As the start menu's new game, without the menus: the next game-file index is taken and
// written, and the play scene loads.
bool ScriptRunner::NewGame(const ScriptCommand& c) {
    if (!WaitForTables(c)) return false;
    // A negative count means that no pack was asked for.
    if (c.count >= 0) {
        const auto& packs = GameDataKit::GetAppPurchaseDictionary();
        auto pack = packs.find(static_cast<int>(c.count));
        if (pack == packs.end())
            return Fail(c, fmt::format("newgame: the coin shop has no entry {}", c.count));
        auto* carrier = engine::GameObject::Create("TmpData");
        // The carrier must survive the scene switch below; otherwise the pack's data would go with
        // the old scene.
        engine::Object::DontDestroyOnLoad(carrier);
        carrier->AddComponent<TmpData>()->data = pack->second;
    }
    // The file number is set before the play scene loads. If the highest index returned is 3, the
    // new game becomes file 4.
    UserDataControl::mInstance->UpdateCurFileNumber(GameDataKit::GetAllGamefileIndex() + 1);
    return Scene(c, kPlayScene);
}

// As the start menu's continue: only a live game file of the directory can be continued.
bool ScriptRunner::Continue(const ScriptCommand& c) {
    if (!WaitForTables(c)) return false;
    const auto files = GameDataKit::GetGameFileDic();
    std::vector<int> live;
    for (const auto& [index, file] : files)
        if (file->actived() && !file->dead()) live.push_back(index);
    // The search uses the count as given, before the cast to int below, so a number too large for
    // an int matches no file instead of wrapping onto a live one.
    if (std::find(live.begin(), live.end(), c.count) == live.end())
        return Fail(c, fmt::format("continue: game file {} is not a live game file (live: {})", c.count,
                                   live.empty() ? "none" : fmt::format("{}", fmt::join(live, ", "))));
    UserDataControl::mInstance->UpdateCurFileNumber(static_cast<int>(c.count));
    return Scene(c, kPlayScene);
}

// As a creature's hit: through the player's defence, with the hit flash; a frame runs after it.
bool ScriptRunner::Hurt(const ScriptCommand& c) {
    auto* player = engine::GameObject::FindWithTag("Player");
    // A missing player and a player without PlayerInfo end in the same message.
    auto* info = player ? player->GetComponent<PlayerInfo>() : nullptr;
    if (!info) return Fail(c, "hurt: the scene has no player");
    info->Hurt(static_cast<int>(c.count));
    Frame();
    return true;
}

// The full save, as the pause menu runs it; one that waits for the world to be built is waited for.
bool ScriptRunner::Save(const ScriptCommand& c) {
    auto* director = GameSaveDirector::mInstance;
    if (!director) return Fail(c, "save: there is no play scene to save");
    if (!director->SaveDataAfterSeconds()) return Fail(c, "save: the game was not saved");
    const long frames = std::lround(kTableWaitSeconds / ScriptParser::kStep);
    // The instance is read again on each turn instead of through `director`, as a frame may take
    // the play scene away. The limit is the 500 frames used for the tables.
    for (long i = 0; GameSaveDirector::mInstance && GameSaveDirector::mInstance->SaveWaiting(); ++i) {
        if (i == frames)
            return Fail(c, fmt::format("save: still waiting for the world after {} s", kTableWaitSeconds));
        Frame();
    }
    return true;
}

// As the spawner makes a new car: its template on the ground, with a record of its own.
bool ScriptRunner::SpawnCar(const ScriptCommand& c) {
    if (!engine::GameObject::FindWithTag("Player")) return Fail(c, "spawncar: this scene has no player");
    // The name must be found both in the car list, for the id, and among the templates. If rows
    // share a name, the last one gives the id.
    std::string id;
    for (const auto& row : GameDataKit::GetCarList())
        if (row->name() == c.name) id = row->id();
    auto original = engine::Resources::Load<engine::ObjectTemplate>(
        SceneItemControl::TemplatePath(SceneItemType::car, c.name));
    if (id.empty() || !original) return Fail(c, fmt::format("spawncar: there is no car \"{}\"", c.name));
    const float yaw = static_cast<float>(c.count);
    // The second number of the command is Z, not height. The ray runs from Y 200 down to -100;
    // ground at Y 12 puts the car at 12.3, and with no hit it stays at Y 0.
    engine::Vector3 at(c.value.x, 0.0f, c.value.y);
    engine::RaycastHit hit;
    if (engine::Physics::Raycast(at + engine::Vector3(0.0f, 200.0f, 0.0f), engine::Math::Down, hit, 300.0f,
                                 engine::LayerMask::DefaultRaycastLayers,
                                 engine::QueryTriggerInteraction::Ignore))
        at = hit.point + engine::Vector3(0.0f, 0.3f, 0.0f);
    auto* car = original->Instantiate(at, engine::Math::Euler(0.0f, yaw, 0.0f));
    std::shared_ptr<ProtoData::SpecialData> record;
    // The id must begin with a number, since stoi throws on other text. The record handed over
    // starts as a null pointer.
    if (auto* save = car->GetComponent<CarSaveDataControl>()) save->Init_new(std::stoi(id), record);
    return true;
}

// Stands the player on the first thing under X, Z that is not a trigger (the ground, a roof), with
// no speed left from before; a height above it makes a drop the motor counts as a fall.
bool ScriptRunner::Place(const ScriptCommand& c) {
    auto* player = engine::GameObject::FindWithTag("Player");
    auto* controller = player ? player->GetComponent<engine::CharacterController>() : nullptr;
    if (!controller) return Fail(c, "place: this scene has no player on foot");
    // The ray covers Y 300 down to -100. The point's Y plays no part here: it is the extra height
    // added above the surface later on.
    const engine::Vector3 top(c.point.x, 300.0f, c.point.z);
    engine::RaycastHit hit;
    bool found = false;
    // All hits are gathered because the player's own capsule may lie in the way. The nearest of
    // the others is picked by distance, so the order of the results does not matter.
    for (const auto& h :
         engine::Physics::RaycastAll(top, engine::Math::Down, 400.0f, engine::LayerMask::DefaultRaycastLayers,
                                     engine::QueryTriggerInteraction::Ignore))
        if (h.collider != controller && (!found || h.distance < hit.distance)) {
            hit = h;
            found = true;
        }
    if (!found) return Fail(c, fmt::format("place: nothing to stand on at {:g} {:g}", c.point.x, c.point.z));
    // The capsule's foot on the hit point, plus a little so it starts clear of the ground.
    const float foot = controller->height() * 0.5f - controller->center().y;
    auto* tr = player->transform();
    tr->SetPosition(hit.point + engine::Vector3(0.0f, foot + controller->skinWidth + c.point.y, 0.0f));
    tr->SetLocalEulerAngles({0.0f, static_cast<float>(c.count), 0.0f});
    if (auto* motor = player->GetComponent<CharacterMotor>())
        motor->movement.velocity = engine::Vector3(0.0f);
    Frame();
    return true;
}

// Heading on the player, pitch on the view, as the look pad would leave them.
bool ScriptRunner::Face(const ScriptCommand& c) {
    auto* player = engine::GameObject::FindWithTag("Player");
    auto* look = player ? player->GetComponent<MobileMouseLook>() : nullptr;
    auto* camera = engine::Camera::main();
    if (!look || !camera) return Fail(c, "face: this scene has no player looking around");
    // Angles are measured from the camera, not from the player's own position, so the pitch allows
    // for eye height.
    const engine::Vector3 eye = camera->transform()->position();
    const engine::Vector3 to = c.point - eye;
    const float flat = std::sqrt(to.x * to.x + to.z * to.z);
    // With no distance there is no direction, and atan2 would quietly answer 0. A point straight
    // above still passes, with yaw 0 and pitch 90.
    if (flat < 1e-3f && std::abs(to.y) < 1e-3f) return Fail(c, "face: the point is where the eye is");
    // X comes first, so yaw 0 looks along +Z and 90 along +X. A point 10 ahead on +Z and 10 up
    // gives yaw 0 and pitch 45.
    const float yaw = glm::degrees(std::atan2(to.x, to.z));
    const float pitch = glm::degrees(std::atan2(to.y, flat));
    player->transform()->SetLocalEulerAngles({0.0f, yaw, 0.0f});
    // A point too steep for the view is faced only as far as the limit, and the command still
    // passes. The view takes the negated angle, since a positive turn about X looks down.
    look->rotY = std::clamp(pitch, look->minimumY, look->maximumY);
    if (look->cam) look->cam->SetLocalEulerAngles({-look->rotY, 0.0f, 0.0f});
    Frame();
    return true;
}
