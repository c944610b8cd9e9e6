/*
 * Scatters items over the map for a new game, rebuilds them from the save for a continued one, and
 * adds a fresh set on a refresh. New items go from a spawn point through its id prefix to a random
 * table id and on to SpawnNew; saved ones go from a record through RestoreByKind to SpawnSaved.
 * The tables must be read before the prefix lists are built, and the point lists filled before a
 * spawn pass. The work runs in routines that wait between frames and can overlap, so a shared
 * counter tells whether one is still busy.
 */
#include "world/SceneItemInit.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>
#include <optional>

#include "bat/RecordVector.h"
#include "data/GameDataKit.h"
#include "data/GameSaveDirector.h"
#include "engine/Log.h"
#include "engine/ObjectTemplate.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "player/CarSaveDataControl.h"
#include "player/CharacterGlobleInfo.h"
#include "player/PlayerPositionDiretor.h"
#include "world/BarbedWireLogic.h"
#include "world/CampfireLogic.h"
#include "world/GeneratorLogic.h"
#include "world/InstallSaveDataControl.h"
#include "world/LockerLogic.h"
#include "world/MySceneManager.h"
#include "world/PlantedSlotLogic.h"
#include "world/SandboxLogic.h"
#include "world/SceneItemControl.h"
#include "world/SceneItemSpawnerEditor.h"
#include "world/SceneItemTableFill.h"
#include "world/SpotlightLogic.h"
#include "world/UIRefreshDirector.h"

using engine::Log;
using engine::Vector3;

namespace {

// The largest size_t is never an index of allEditList, so a pass given this value leaves no list
// out.
constexpr size_t kNoListSkipped = std::numeric_limits<size_t>::max();
// Index of the car list in allEditList; it must follow the order in which PositionInit pushes the
// lists.
constexpr size_t kCarList = 5;
constexpr const char* kEmptySpecialID = "empty";
constexpr const char* kLiveCarPrefix = "600";

// Counts a routine as building the world for as long as it lives.
struct Building {
    // A counter and not a flag, because the two restore routines overlap, as do the two refresh
    // routines: the first to end must not report the world as ready. Copying is barred since a
    // copy would count down without having counted up.
    int& running;
    explicit Building(int& r) : running(r) { ++running; }
    ~Building() { --running; }
    Building(const Building&) = delete;
    Building& operator=(const Building&) = delete;
};

// The kind code of a point's type: the first two digits of the ids it makes.
const char* KindCode(ItemType type) {
    switch (type) {
        case ItemType::drug:
            return "10";
        case ItemType::food:
            return "20";
        case ItemType::weapon:
            return "30";
        case ItemType::armor:
            return "40";
        case ItemType::tool:
            return "50";
        case ItemType::car:
            return "60";
        case ItemType::staff:
            return "90";
    }
    return nullptr;
}

// The digits after the underscore of the area member that belongs to the point's type.
int AreaNumber(const SceneItemSpawnerEditor& d) {
    switch (d.type) {
        case ItemType::drug:
            return static_cast<int>(d.drugArea) + 1;
        case ItemType::food:
            return static_cast<int>(d.foodArea) + 1;
        case ItemType::weapon:
            return static_cast<int>(d.weaponArea) + 1;
        case ItemType::armor:
            return static_cast<int>(d.armorArea) + 1;
        case ItemType::tool:
            return static_cast<int>(d.toolArea) + 1;
        case ItemType::car: {
            // The third car area is numbered 5 and not 3, so the members 0, 1 and 2 give the
            // prefixes 6001, 6002 and 6005. A member outside the table falls back to its value
            // plus one, like the other kinds.
            static constexpr int kCarAreas[] = {1, 2, 5};
            const int member = static_cast<int>(d.carArea);
            return member >= 0 && member < 3 ? kCarAreas[member] : member + 1;
        }
        case ItemType::staff:
            return static_cast<int>(d.staffArea) + 1;
    }
    return 0;
}

// Groups the table's ids by their first four characters, in table order: "300312" goes under
// "3003". It appends, so a second run without AreaPreIDClear would enter each id twice.
template <typename Dic>
void AddPrefixes(const Dic& table, SceneItemInit::PreIDDic& prefixes) {
    for (const auto& [id, row] : table) prefixes[id.substr(0, 4)].push_back(id);
}

bool Finite(const ProtoData::pVector3& v) {
    return std::isfinite(v.x()) && std::isfinite(v.y()) && std::isfinite(v.z());
}

// Why a record of the save files cannot be restored; empty when it can.
std::string RecordFault(int id, const ProtoData::pVector3& pos, const ProtoData::pVector3& rot) {
    // The save holds the id as a number while the item table is keyed by text, hence the
    // conversion.
    if (GameDataKit::GetAllItemDictionary().count(std::to_string(id)) == 0)
        return fmt::format("the item id {} is not in the item table", id);
    if (!Finite(pos) || !Finite(rot)) return "its position or rotation is not a finite number";
    return "";
}

// The item id that a special id begins with; none when its first six characters are not digits.
std::optional<int> ItemIdOfSpecial(const std::string& specialID) {
    // Builds the number digit by digit, so "500601" followed by further text gives 500601. Six
    // digits cannot overflow an int. The marker "empty" has five characters and already fails the
    // length test.
    if (specialID.size() < 6) return std::nullopt;
    int id = 0;
    for (int i = 0; i < 6; ++i) {
        const char c = specialID[static_cast<size_t>(i)];
        if (c < '0' || c > '9') return std::nullopt;
        id = id * 10 + (c - '0');
    }
    return id;
}

// Switches the player's sphere collider and character controller together; a missing player or
// component is passed over. SavedCarItemInit calls it in a pair around placing a car.
void SetPlayerBody(engine::GameObject* player, bool on) {
    if (!player) return;
    if (auto* sphere = player->GetComponentInChildren<engine::SphereCollider>(true)) sphere->SetEnabled(on);
    if (auto* controller = player->GetComponent<engine::CharacterController>()) controller->SetEnabled(on);
}

// The logic component a restored installation gets back, and the name it hands on.
std::string AddInstallLogic(engine::GameObject& go, int id) {
    switch (id) {
        case 500601:
            return go.AddComponent<LockerLogic>()->name;
        case 500602:
            return go.AddComponent<CampfireLogic>()->name;
        case 500501:
            return go.AddComponent<GeneratorLogic>()->name;
        case 500603:
            return go.AddComponent<SandboxLogic>()->name;
        case 500502:
            return go.AddComponent<SpotlightLogic>()->name;
        // A plot and a wire work again too, as placing made them; neither hands a name on.
        case 500702:
            go.AddComponent<PlantedSlotLogic>();
            return "";
        case 500604:
            go.AddComponent<BarbedWireLogic>();
            return "";
        default:
            return "";
    }
}

// An item of the map already lies where it comes to rest (on the ground, or where it was saved),
// so it does without the body it would lose after settling anyway. A falling body would drag its
// large trigger through every collider around it for its first seconds, which with hundreds of
// items costs more than a frame.
void Settled(engine::GameObject& go) {
    if (auto* body = go.GetComponent<engine::Rigidbody>()) engine::Object::DestroyImmediate(body);
}

}  // namespace

void SceneItemInit::Awake() {
    mInstance = this;
    // The tables are read here so that Start can already build the prefix lists from them.
    GetItemDic();
}

void SceneItemInit::OnDestroy() {
    if (mInstance == this) mInstance = nullptr;
}

void SceneItemInit::Start() {
    // A new game fills the point and prefix lists first, because SpawnPass reads them. A continued
    // game leaves them empty until Item_Refresh builds them, as its items come from records and
    // not from points.
    if (GameDataKit::CheckIfNewGame()) {
        PositionClear();
        PositionInit();
        AreaPreIDInit();
        StartCoroutine(NewGameInit());
        return;
    }
    sceneItemDic = GameDataKit::GetSceneItemDictionary();
    // Started first, yet this routine waits kSpecialRestoreDelayFrames before it makes an object,
    // so the player is placed and the ordinary restore is started before special objects appear.
    StartCoroutine(SaveSpecialItemInit());
    if (auto* player = engine::GameObject::FindWithTag("Player"))
        if (auto* place = player->GetComponent<PlayerPositionDiretor>()) place->InitPlayerTransform();
    StartCoroutine(SavedSceneItemInit());
}

bool SceneItemInit::IsWorldReady() const {
    // The refresh routines hold the same counter, so this is also false while a refresh is
    // running.
    return running == 0;
}

void SceneItemInit::GetItemDic() {
    drugDic = GameDataKit::GetDrugDictionary();
    foodDic = GameDataKit::GetFoodDictionary();
    weaponDic = GameDataKit::GetWeaponDictionary();
    armorDic = GameDataKit::GetArmorDictionary();
    toolDic = GameDataKit::GetToolDictionary();
    carDic = GameDataKit::GetCarDictionary();
    staffDic = GameDataKit::GetStaffDictionary();
}

// Empties both the seven lists and the list of pointers to them. PositionInit appends to both, so
// without this a refresh would visit each list twice and each point in it twice again.
void SceneItemInit::PositionClear() {
    allEditList.clear();
    for (EditList* list : {&drugEditList, &foodEditList, &weaponEditList, &armorEditList, &toolEditList,
                           &carEditList, &staffEditList})
        list->clear();
}

void SceneItemInit::PositionInit() {
    // This order fixes the indexes in allEditList: drug is 0 and car is 5, which kCarList relies
    // on.
    const std::pair<std::vector<engine::Ref<engine::Transform>>*, EditList*> kinds[] = {
        {&drugItemPosition_Parent, &drugEditList},     {&foodItemPosition_Parent, &foodEditList},
        {&weaponItemPosition_Parent, &weaponEditList}, {&armorItemPosition_Parent, &armorEditList},
        {&toolItemPosition_Parent, &toolEditList},     {&carItemPosition_Parent, &carEditList},
        {&staffItemPosition_Parent, &staffEditList}};
    for (auto [groups, points] : kinds) {
        for (const auto& group : *groups) {
            if (!group) continue;
            for (int i = 0; i < group->childCount(); ++i) {
                // Direct children of a group are the points; deeper objects are not searched.
                auto* point = group->GetChild(i)->GetComponent<SceneItemSpawnerEditor>();
                if (point)
                    points->push_back(point);
                else
                    Log::Warning("SceneItemInit: {} has no spawn rule; it is left out",
                                 group->GetChild(i)->gameObject()->name);
            }
        }
        // Pushed even when it is empty, so the lists after it keep their indexes.
        allEditList.push_back(points);
    }
}

void SceneItemInit::AreaPreIDClear() {
    for (PreIDDic* dic : {&DrugAreaPreIDDic, &FoodAreaPreIDDic, &WeaponAreaPreIDDic, &ArmorAreaPreIDDic,
                          &ToolAreaPreIDDic, &CarAreaPreIDDic, &StaffAreaPreIDDic})
        dic->clear();
}

void SceneItemInit::AreaPreIDInit() {
    AddPrefixes(drugDic, DrugAreaPreIDDic);
    AddPrefixes(foodDic, FoodAreaPreIDDic);
    AddPrefixes(weaponDic, WeaponAreaPreIDDic);
    AddPrefixes(armorDic, ArmorAreaPreIDDic);
    AddPrefixes(toolDic, ToolAreaPreIDDic);
    AddPrefixes(carDic, CarAreaPreIDDic);
    AddPrefixes(staffDic, StaffAreaPreIDDic);
}

std::string SceneItemInit::SpawnPrefix(const SceneItemSpawnerEditor& data) {
    const char* code = KindCode(data.type);
    if (!code) return "";
    // Padding the area to two digits makes four characters, the length that AddPrefixes cuts from
    // the ids. A car point with the third area gives "60" and "05", so "6005".
    return fmt::format("{}{:02d}", code, AreaNumber(data));
}

// Gives null for an unknown kind, an unknown prefix and an empty list alike, so a caller may index
// the result without testing its size. The pointer leads into the member dictionary and is good
// only until that is cleared, so it must not be kept across a frame wait.
const std::vector<std::string>* SceneItemInit::IdsOfPrefix(ItemType type, const std::string& prefix) const {
    const PreIDDic* dic = nullptr;
    switch (type) {
        case ItemType::drug:
            dic = &DrugAreaPreIDDic;
            break;
        case ItemType::food:
            dic = &FoodAreaPreIDDic;
            break;
        case ItemType::weapon:
            dic = &WeaponAreaPreIDDic;
            break;
        case ItemType::armor:
            dic = &ArmorAreaPreIDDic;
            break;
        case ItemType::tool:
            dic = &ToolAreaPreIDDic;
            break;
        case ItemType::car:
            dic = &CarAreaPreIDDic;
            break;
        case ItemType::staff:
            dic = &StaffAreaPreIDDic;
            break;
    }
    if (!dic) return nullptr;
    auto it = dic->find(prefix);
    return it == dic->end() || it->second.empty() ? nullptr : &it->second;
}

engine::Routine SceneItemInit::NewGameInit() {
    return SpawnPass(kNoListSkipped, false);
}

engine::Routine SceneItemInit::ReFreshInit_Normal() {
    // Cars are left out here because ReFreshInit_Special adds them by its own count of live cars.
    return SpawnPass(kCarList, true);
}

// Rolls for each point, then makes its items one by one, handing the frame back after every
// kItemsPerFrame attempts. The count runs on across points and lists, so many small points share a
// frame.
engine::Routine SceneItemInit::SpawnPass(size_t skipped, bool reportRefresh) {
    Building building(running);
    // Emptied per pass, so that a prefix without ids is reported again in the next one.
    reportedPrefixes.clear();
    int count = 0;
    for (size_t l = 0; l < allEditList.size(); ++l) {
        if (l == skipped) continue;
        // A copy: the lists are rebuilt by a refresh that may start while this pass waits.
        const EditList points = *allEditList[l];
        for (const auto& point : points) {
            if (!point) continue;
            const float r0 = static_cast<float>(engine::Random::Range(0, 100)) / 100.0f;
            const float r1 = static_cast<float>(engine::Random::Range(0, 100)) / 100.0f;
            // Both rolls must succeed. They run from 0.00 to 0.99 in steps of 0.01, so a
            // probability of 1 always passes, and 0.5 passes on 0.00 to 0.50. With 0.5 for both, a
            // point spawns about 26 times in 100.
            if (!(point->typeProbability >= r0 && point->areaProbability >= r1)) continue;
            // The upper bound is excluded, as the index picks with Range also rely on: 1 and 4
            // give 1 to 3 items.
            const int n = engine::Random::Range(point->numberMin, point->numberMax);
            for (int i = 0; i < n; ++i) {
                // The point may be destroyed while the routine waits below, so it is tested again
                // before each item.
                if (!point) break;
                ItemInitByType(*point);
                if (++count % kItemsPerFrame == 0) co_await engine::NextFrame{};
            }
        }
    }
    // Set once the point lists are done. The car top-up is a routine of its own and does not touch
    // this flag.
    if (reportRefresh && UIRefreshDirector::mInstance)
        UIRefreshDirector::mInstance->isRefreshFinish_item = true;
    // Keeps the building counter up for one more frame after the last item.
    co_await engine::NextFrame{};
}

void SceneItemInit::ItemInitByType(SceneItemSpawnerEditor& data) {
    const engine::Transform* t = data.transform();
    const float sx = t->localScale().x, sz = t->localScale().z;
    // The point's local scale is the size of its area: a scale of 4 by 6 spreads items up to 2
    // along x and 3 along z. The offset follows the world axes, so turning the point does not turn
    // its area. The height is settled later by DetectGround.
    const Vector3 pos = t->position() + Vector3(engine::Random::Range(-sx / 2.0f, sx / 2.0f), 0.0f,
                                                engine::Random::Range(-sz / 2.0f, sz / 2.0f));
    const int type = static_cast<int>(data.type);
    // Stops values outside the seven kinds before a prefix is built, so they leave no warning
    // about an empty prefix.
    if (type < 0 || type > 6) return;
    const std::string prefix = SpawnPrefix(data);
    const auto* ids = IdsOfPrefix(data.type, prefix);
    if (!ids) {
        // The insert succeeds only the first time, which limits the warning to one per prefix
        // however many points share it.
        if (reportedPrefixes.insert(prefix).second)
            Log::Warning(
                "SceneItemInit: no item of the tables has the spawn prefix {} ({}); its points make nothing",
                prefix, data.gameObject()->name);
        return;
    }
    const std::string& id =
        (*ids)[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(ids->size())))];
    const int index = std::stoi(id);
    // Goes from the point's kind to the method that passes on the matching SceneItemType. Cars
    // need more work than the others, so they have a longer method.
    switch (data.type) {
        case ItemType::drug:
            return DrugItemInitByArea(index, pos);
        case ItemType::food:
            return FoodItemInitByArea(index, pos);
        case ItemType::weapon:
            return WeaponItemInitByArea(index, pos);
        case ItemType::armor:
            return ArmorItemInitByArea(index, pos);
        case ItemType::tool:
            return ToolItemInitByArea(index, pos);
        case ItemType::car:
            return CarItemInitByArea(index, pos);
        case ItemType::staff:
            return StaffItemInitByArea(index, pos);
    }
}

void SceneItemInit::DrugItemInitByArea(int index, Vector3 pos) {
    SpawnNew(index, SceneItemType::drug, pos);
}
void SceneItemInit::FoodItemInitByArea(int index, Vector3 pos) {
    SpawnNew(index, SceneItemType::food, pos);
}
void SceneItemInit::WeaponItemInitByArea(int index, Vector3 pos) {
    SpawnNew(index, SceneItemType::weapon, pos);
}
void SceneItemInit::ArmorItemInitByArea(int index, Vector3 pos) {
    SpawnNew(index, SceneItemType::armor, pos);
}
void SceneItemInit::ToolItemInitByArea(int index, Vector3 pos) {
    SpawnNew(index, SceneItemType::tool, pos);
}
void SceneItemInit::CarItemInitByArea(int index, Vector3 pos) {
    engine::GameObject* car = SpawnNew(index, SceneItemType::car, pos);
    if (!car) return;
    auto* save = car->GetComponent<CarSaveDataControl>();
    // The template may lack the save component, and without it the car could not be given its
    // special record.
    if (!save) save = car->AddComponent<CarSaveDataControl>();
    std::shared_ptr<ProtoData::SpecialData> special;
    save->Init_new(index, special);
    // The item takes over the id of the record that Init_new handed back, so that car and record
    // can be matched. The control needs no null test, since SpawnNew returns only objects that
    // have one.
    if (special)
        car->GetComponent<SceneItemControl>()->sceneItem->GetProperty()->specialID = special->specialid();
}
void SceneItemInit::StaffItemInitByArea(int index, Vector3 pos) {
    SpawnNew(index, SceneItemType::staff, pos);
}

// Looks up the table record and the template before creating anything, so a missing one leaves
// nothing behind in the scene. Null means that no item exists, and callers must test for it.
engine::GameObject* SceneItemInit::SpawnNew(int index, SceneItemType type, Vector3 pos) {
    auto record = SceneItemTableFill::CreateFromTable(index, type);
    if (!record) return nullptr;
    const SceneItemProperty& property = *record->GetProperty();
    Vector3 ground = DetectGround(pos);
    // Comes on top of the lift in DetectGround: over ground at height 5 a car starts at 5 + 0.1 +
    // 2 = 7.1.
    if (type == SceneItemType::car) ground.y += kCarLift;
    auto original =
        engine::Resources::Load<engine::ObjectTemplate>(SceneItemControl::TemplatePath(type, property.name));
    if (!original) return nullptr;
    const auto rotation = engine::Math::Euler(0.0f, engine::Random::Range(0.0f, 360.0f), 0.0f);
    engine::GameObject* go = original->Instantiate(ground, rotation);
    auto* control = go->GetComponent<SceneItemControl>();
    if (!control) {
        Log::Warning("SceneItemInit: the template of item {} has no SceneItemControl", index);
        // An object without the control could not be set up as an item, so it is removed at once.
        engine::Object::DestroyImmediate(go);
        return nullptr;
    }
    control->InitItem(index, type, property);
    control->InitType = SceneItemControl::InitType_World;
    const bool car = type == SceneItemType::car;
    // Cars keep their physics body and stay out of the MySceneManager lists; the other kinds lose
    // the body and are registered.
    if (!car) Settled(*go);
    if (!car) MySceneManager::ListOfType(type)->push_back(control);
    const auto& parent = car ? newItemParent_car : newItemParent_other;
    if (parent) go->transform()->SetParent(parent.get(), true);
    return go;
}

Vector3 SceneItemInit::DetectGround(Vector3 position) {
    engine::RaycastHit hit;
    // Takes the first collider hit straight below, within kGroundRay, and stays slightly above it:
    // a hit at height 12 gives 12.1. Without a hit the position comes back unchanged, so a spawn
    // point has to lie above its ground.
    if (engine::Physics::Raycast(position, Vector3(0.0f, -1.0f, 0.0f), hit, kGroundRay))
        return hit.point + Vector3(0.0f, kGroundLift, 0.0f);
    return position;
}

// Restoring a continued game.

engine::Routine SceneItemInit::SavedSceneItemInit() {
    Building building(running);
    // A copy, because the loop waits between records and the shared dictionary may change in the
    // meantime.
    const auto records = sceneItemDic;
    // Records are looked up by the keys 0 to size - 1, which restores them in key order and relies
    // on keys that run without gaps from 0. A missing or null record is skipped.
    for (int i = 0; i < static_cast<int>(records.size()); ++i) {
        auto it = records.find(i);
        if (it == records.end() || !it->second) continue;
        const auto& r = *it->second;
        // Records with another special id are left to SaveSpecialItemInit; restoring them here as
        // well could make the same object twice.
        if (r.specialid() != kEmptySpecialID) continue;
        if (auto fault = RecordFault(r.id(), r.pos(), r.rot()); !fault.empty())
            Log::Warning("SceneItemInit: world item record {} is not restored: {}", i, fault);
        else
            RestoreByKind(r.id(), RecordVector::Get(r.pos()), RecordVector::Get(r.rot()), r.dur(),
                          r.specialid());
        // One record per frame, faulty ones included, while records skipped above cost no frame.
        co_await engine::NextFrame{};
    }
}

engine::Routine SceneItemInit::SaveSpecialItemInit() {
    Building building(running);
    // The counter is already up during this delay, so the world does not count as ready before the
    // special objects exist.
    for (int i = 0; i < kSpecialRestoreDelayFrames; ++i) co_await engine::NextFrame{};
    // The records are gathered first, since the loop below waits and calls code that works with
    // the same dictionary; an iterator held across that could become invalid. The shared pointers
    // keep the records alive.
    std::vector<std::shared_ptr<ProtoData::SpecialData>> records;
    for (const auto& [key, record] : GameSaveDirector::save_SpecialDic)
        if (record) records.push_back(record);
    int count = 0;
    for (const auto& r : records) {
        // The item id is taken from the front of the special id. When that fails, fault is filled,
        // so the dereference of id below is reached only with a value.
        const auto id = ItemIdOfSpecial(r->specialid());
        std::string fault;
        if (!id)
            fault = "its special id does not begin with an item id";
        else
            fault = RecordFault(*id, r->pos(), r->rot());
        if (!fault.empty())
            Log::Warning("SceneItemInit: special record \"{}\" is not restored: {}", r->specialid(), fault);
        else
            RestoreByKind(*id, RecordVector::Get(r->pos()), RecordVector::Get(r->rot()), r->dur(),
                          r->specialid());
        if (++count % kItemsPerFrame == 0) co_await engine::NextFrame{};
    }
    co_await engine::NextFrame{};
}

void SceneItemInit::RestoreByKind(int id, Vector3 pos, Vector3 rot, int dur, const std::string& specialID) {
    // The kind follows from the id alone. An id of no known kind is dropped without a log line.
    switch (SceneItemTypeOfId(id)) {
        case SceneItemType::drug:
            return SavedDrugItemInit(id, pos, rot, dur, specialID);
        case SceneItemType::food:
            return SavedFoodItemInit(id, pos, rot, dur, specialID);
        case SceneItemType::weapon:
            return SavedWeaponItemInit(id, pos, rot, dur, specialID);
        case SceneItemType::armor:
            return SavedArmorItemInit(id, pos, rot, dur, specialID);
        case SceneItemType::tool:
            return SavedToolItemInit(id, pos, rot, dur, specialID);
        case SceneItemType::car:
            return SavedCarItemInit(id, pos, rot, dur, specialID);
        case SceneItemType::staff:
            return SavedStaffItemInit(id, pos, rot, dur, specialID);
        default:
            return;
    }
}

// Like SpawnNew, but it uses the saved position and rotation as they are, with no ground search.
// It neither registers the item nor gives it a parent: that differs between ordinary items,
// installations and cars, so it is left to the caller.
engine::GameObject* SceneItemInit::SpawnSaved(int id, SceneItemType type, Vector3 spawnPoint,
                                              Vector3 spawnRot, int dur, const std::string& specialID) {
    auto record = SceneItemTableFill::CreateFromTable(id, type);
    if (!record) return nullptr;
    auto original = engine::Resources::Load<engine::ObjectTemplate>(
        SceneItemControl::TemplatePath(type, record->GetProperty()->name));
    if (!original) return nullptr;
    engine::GameObject* go = original->Instantiate(spawnPoint, engine::Math::Euler(spawnRot));
    auto* control = go->GetComponent<SceneItemControl>();
    if (!control) {
        Log::Warning("SceneItemInit: the template of item {} has no SceneItemControl", id);
        engine::Object::DestroyImmediate(go);
        return nullptr;
    }
    control->InitItem(id, type, *record->GetProperty());
    control->InitType = SceneItemControl::InitType_World;
    if (type != SceneItemType::car) Settled(*go);
    // The saved values are written after InitItem, which sets the item up from the table's
    // property; they replace the table's values on the control's own property.
    SceneItemProperty* kept = control->sceneItem->GetProperty();
    kept->durability = dur;
    kept->specialID = specialID;
    return go;
}

namespace {

// An ordinary restored item: registered and under the parent of restored items.
void Register(engine::GameObject* go, SceneItemType type, const engine::Ref<engine::Transform>& parent) {
    // A failed spawn arrives here as null, which lets the methods below pass the result on
    // untested.
    if (!go) return;
    MySceneManager::ListOfType(type)->push_back(go->GetComponent<SceneItemControl>());
    if (parent) go->transform()->SetParent(parent.get(), true);
}

}  // namespace

// This and the next four methods differ only in the kind. The special id is kept on the item but
// does not change how it is handled; only tools and cars have a separate path.
void SceneItemInit::SavedDrugItemInit(int id, Vector3 spawnPoint, Vector3 spawnRot, int dur,
                                      std::string specialID) {
    Register(SpawnSaved(id, SceneItemType::drug, spawnPoint, spawnRot, dur, specialID), SceneItemType::drug,
             SavedItemParent_other);
}
void SceneItemInit::SavedFoodItemInit(int id, Vector3 spawnPoint, Vector3 spawnRot, int dur,
                                      std::string specialID) {
    Register(SpawnSaved(id, SceneItemType::food, spawnPoint, spawnRot, dur, specialID), SceneItemType::food,
             SavedItemParent_other);
}
void SceneItemInit::SavedWeaponItemInit(int id, Vector3 spawnPoint, Vector3 spawnRot, int dur,
                                        std::string specialID) {
    Register(SpawnSaved(id, SceneItemType::weapon, spawnPoint, spawnRot, dur, specialID),
             SceneItemType::weapon, SavedItemParent_other);
}
void SceneItemInit::SavedArmorItemInit(int id, Vector3 spawnPoint, Vector3 spawnRot, int dur,
                                       std::string specialID) {
    Register(SpawnSaved(id, SceneItemType::armor, spawnPoint, spawnRot, dur, specialID), SceneItemType::armor,
             SavedItemParent_other);
}
void SceneItemInit::SavedStaffItemInit(int id, Vector3 spawnPoint, Vector3 spawnRot, int dur,
                                       std::string specialID) {
    Register(SpawnSaved(id, SceneItemType::staff, spawnPoint, spawnRot, dur, specialID), SceneItemType::staff,
             SavedItemParent_other);
}

void SceneItemInit::SavedToolItemInit(int id, Vector3 spawnPoint, Vector3 spawnRot, int dur,
                                      std::string specialID) {
    engine::GameObject* go = SpawnSaved(id, SceneItemType::tool, spawnPoint, spawnRot, dur, specialID);
    if (!go) return;
    // The special id decides between a loose tool and an installed one. Loose tools end here and
    // never get a logic component.
    if (specialID == kEmptySpecialID) {
        Register(go, SceneItemType::tool, SavedItemParent_other);
        return;
    }
    // An installed object: not picked up, not registered, and working again.
    go->GetComponent<SceneItemControl>()->InitType = SceneItemControl::InitType_Installed;
    // The logic component has to come first, because its name is passed to Init_Old below. A tool
    // id without logic still gets its save component, with no name.
    const std::string name = AddInstallLogic(*go, id);
    // Uses find, so a special id without a record is not added to the dictionary by the lookup;
    // empty data is handed on instead.
    auto record = GameSaveDirector::save_SpecialDic.find(specialID);
    const std::string data =
        record != GameSaveDirector::save_SpecialDic.end() && record->second ? record->second->data() : "";
    go->AddComponent<InstallSaveDataControl>()->Init_Old(id, specialID, data, name);
    if (SavedItemParent_other) go->transform()->SetParent(SavedItemParent_other.get(), true);
}

void SceneItemInit::SavedCarItemInit(int id, Vector3 spawnPoint, Vector3 spawnRot, int dur,
                                     std::string specialID) {
    engine::GameObject* player = engine::GameObject::FindWithTag("Player");
    // The player's colliders are off while the car is created and set up, so the two do not push
    // against each other if the player stands at that spot.
    SetPlayerBody(player, false);
    engine::GameObject* car = SpawnSaved(id, SceneItemType::car, spawnPoint, spawnRot, dur, specialID);
    if (car) {
        if (SavedItemParent_car) car->transform()->SetParent(SavedItemParent_car.get(), true);
        auto* save = car->GetComponent<CarSaveDataControl>();
        if (!save) save = car->AddComponent<CarSaveDataControl>();
        auto record = GameSaveDirector::save_SpecialDic.find(specialID);
        const std::string data =
            record != GameSaveDirector::save_SpecialDic.end() && record->second ? record->second->data() : "";
        save->Init_Old(id, specialID, data);
    }
    // Outside the test for the car, so the player gets the colliders back even when the car could
    // not be made. The driving state is read after the car is restored; while the player drives,
    // the colliders stay off.
    auto* info = player ? player->GetComponent<CharacterGlobleInfo>() : nullptr;
    if (!(info && info->isDrive)) SetPlayerBody(player, true);
}

// Renewing.

void SceneItemInit::Item_Refresh() {
    PositionClear();
    AreaPreIDClear();
    PositionInit();
    AreaPreIDInit();
    StartCoroutine(ReFreshInit_Normal());
    StartCoroutine(ReFreshInit_Special());
}

int SceneItemInit::LiveCarCount() {
    int n = 0;
    for (const auto& [key, record] : GameSaveDirector::save_SpecialDic)
        if (record && record->specialid().rfind(kLiveCarPrefix, 0) == 0 && !record->isbreak()) ++n;
    return n;
}

engine::Routine SceneItemInit::ReFreshInit_Special() {
    Building building(running);
    for (int i = 0; i < kSpecialRestoreDelayFrames; ++i) co_await engine::NextFrame{};
    const int n = LiveCarCount();
    // R is the total to reach, not the number to add. With 3 live cars and a limit of 10 it falls
    // between 0 and 6: the loop counts up from 3, so 5 adds two cars, and 3 or less adds none.
    const int R = engine::Random::Range(0, AllCount_Car - n);
    // Without points the pick below would index an empty list, so this case ends with a warning,
    // given only when a car was due.
    if (R > n && carEditList.empty())
        Log::Warning("SceneItemInit: there is no car spawn point; no car is added");
    else
        for (int counter = n; counter < R; ++counter) {
            // Points are drawn anew for each car, so one may be used twice, and their
            // probabilities and item numbers are not consulted. A destroyed point uses up its turn
            // without a car.
            const auto& point = carEditList[static_cast<size_t>(
                engine::Random::Range(0, static_cast<int>(carEditList.size())))];
            if (point) ItemInitByType(*point);
        }
    co_await engine::NextFrame{};
}
