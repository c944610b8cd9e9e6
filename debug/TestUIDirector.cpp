/*
 * Shows the views of the test canvas through one pool of grid buttons. The on-screen "test" button
 * opens and closes the canvas; inside it, a press runs a captured handler that refills the grid
 * with another view or ends in an action. Item buttons build a fresh record from the config tables
 * and hand it to the bag, while car and creature buttons find a template and pass it to Spawn.
 * Start has to run before creatures can be spawned, as it fills the template map and saves the
 * zombieHealthPer value they use.
 */
#include "debug/TestUIDirector.h"

#include <algorithm>

#include "bat/Save.pb.h"
#include "data/GameConfigurate.h"
#include "data/GameDataKit.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Gui.h"
#include "engine/ui/Text.h"
#include "inventory/UIBagDirector.h"

namespace {

constexpr float kSpawnAhead = 5.0f;
constexpr float kGroundProbe = 100.0f;

// Works for any row type with id, name, durable and weight. Clip 0 and freshness 999 are defaults
// that ForEachRow replaces for weapons and food; the other kinds keep them.
template <typename Row>
std::shared_ptr<ProtoData::BagItem> FromRow(const Row& row, const std::string& type) {
    auto item = std::make_shared<ProtoData::BagItem>();
    item->set_id(row.id());
    item->set_name(row.name());
    item->set_shortcut(UIBagDirector::shortCut_MAX);
    item->set_type(type);
    item->set_number(1);
    item->set_durable(row.durable());
    item->set_clip(0);
    item->set_fresh(999);
    item->set_weight(row.weight());
    return item;
}

// Calls `fn(row)` for every row of the kind's table, in table order; false for an unknown kind.
template <typename Fn>
bool ForEachRow(const std::string& type, Fn fn) {
    // Each row reaches `fn` as a newly made item, so a callback may keep or change it without
    // touching the table. For an unknown kind `fn` is not called, which the callers turn into an
    // empty view, an empty list or null.
    if (type == "Drug")
        for (const auto& r : GameDataKit::GetDrugList()) fn(FromRow(*r, type));
    else if (type == "Food")
        for (const auto& r : GameDataKit::GetFoodList()) {
            auto item = FromRow(*r, type);
            item->set_fresh(r->freshness());
            fn(item);
        }
    else if (type == "Weapon")
        for (const auto& r : GameDataKit::GetWeaponList()) {
            auto item = FromRow(*r, type);
            item->set_clip(r->clip());
            fn(item);
        }
    else if (type == "Armor")
        for (const auto& r : GameDataKit::GetArmorList()) fn(FromRow(*r, type));
    else if (type == "Tool")
        for (const auto& r : GameDataKit::GetToolList()) fn(FromRow(*r, type));
    else if (type == "Staff")
        for (const auto& r : GameDataKit::GetStaffList()) fn(FromRow(*r, type));
    else
        return false;
    return true;
}

}  // namespace

const std::vector<std::string>& TestUIDirector::CarLabels() {
    // Reordering these changes which car a button spawns, since OpenViewSubCar uses the position
    // as a row index.
    static const std::vector<std::string> labels = {"Pickup", "Police car", "Sedan"};
    return labels;
}

// Each name has to equal a template's name exactly, as OpenViewSubZombie looks it up in
// mZombiePrefabsMap; a trimmed one would not be found.
const std::vector<std::string>& TestUIDirector::ZombieNames() {
    // Three end in a blank: it is part of the name.
    static const std::vector<std::string> names = {
        "BigZombie",      "BigZombie (1)",   "BigZombie (2)",    "BigZombie (3)",
        "DogOne",         "DogZombie (1)",   "NoHandZombie (1)", "DogTwo (1)",
        "PigAnimal",      "PigAnimalZombie", "SheepAnimal",      "SheepAnimalZombie",
        "ZombieMan (PT)", "ZombieMan (JC) ", "ZombieMan (JR) ",  "ZombieMan (QT) "};
    return names;
}

void TestUIDirector::Awake() {
    // Nothing of the developer tools may run in a player's game.
    gameObject()->SetActive(GameConfigurate::Test);
}

void TestUIDirector::Start() {
    curType = CanvaseType::None;
    if (backBtn) backBtn->onClick.Add(this, &TestUIDirector::BackBtnClicked);
    if (testCanvas) testCanvas->SetActive(false);
    if (auto* player = engine::GameObject::FindWithTag("Player")) mPlayerTrans = player->transform();
    // Kept so that OpenViewSubZombie can put this value back before it spawns a creature, whatever
    // changed it in between.
    tmpHealthPer = GameConfigurate::zombieHealthPer;
    // Null templates are skipped, and if two share a name the later one replaces the earlier in
    // the map.
    for (const auto& t : mZombiePrefabs)
        if (t) mZombiePrefabsMap[t->name()] = t;
}

void TestUIDirector::OnGUI() {
    if (!engine::Gui::Button({0, 0, 100, 30}, "test")) return;
    if (show) {
        if (testCanvas) testCanvas->SetActive(false);
        show = false;
        return;
    }
    show = true;
    if (testCanvas) testCanvas->SetActive(true);
    // A canvas closed on the main view comes back with its buttons as they were; after another
    // view, or on the first opening with curType None, the main view is built anew.
    if (curType != CanvaseType::Main) OpenMainView();
}

// Takes the pooled button at initCount, or makes one for that slot, then gives it a new label and
// action. Starting from an empty pool, the main view fills slots 0 to 4; the six kinds of the
// add-item view then reuse those and create just slot 5.
void TestUIDirector::InitButton(const std::string& name, engine::Transform* parent,
                                std::function<void()> action) {
    engine::Button* button = nullptr;
    if (initCount < static_cast<int>(mCacheBtns.size()))
        button = mCacheBtns[static_cast<size_t>(initCount)].get();
    if (!button && mButtonPrefab) {
        auto* go = mButtonPrefab->Instantiate(parent);
        button = go ? go->GetComponent<engine::Button>() : nullptr;
        if (initCount < static_cast<int>(mCacheBtns.size()))
            mCacheBtns[static_cast<size_t>(initCount)] = button;
        else
            mCacheBtns.emplace_back(button);
    }
    ++initCount;
    if (!button) return;
    button->gameObject()->SetActive(true);
    // Named after its label, so a test can find it by path.
    button->gameObject()->name = name;
    button->transform()->SetParent(parent, false);
    if (button->transform()->childCount() > 0)
        if (auto* label = button->transform()->GetChild(0)->GetComponent<engine::Text>()) label->text = name;
    // A reused button still carries the action of its last view; without this, one press would run
    // both.
    button->onClick.RemoveAllListeners();
    button->onClick.Add(std::move(action));
}

// Hides the grid's children instead of destroying them, so the pool can use them again, and
// rewinds initCount so the next view starts at slot 0. A view calls this before its first
// InitButton; otherwise its buttons would be added after the old ones.
void TestUIDirector::ClearLastView() {
    if (mGrid)
        for (int i = 0; i < mGrid->transform()->childCount(); ++i) {
            auto* child = mGrid->transform()->GetChild(i)->gameObject();
            if (child->activeSelf()) child->SetActive(false);
        }
    initCount = 0;
}

// Every handler holds the director by handle: a press may come after the scene is gone.
void TestUIDirector::OpenMainView() {
    ClearLastView();
    curType = CanvaseType::Main;
    if (!mGrid) return;
    engine::Ref<TestUIDirector> self(this);
    using Open = void (TestUIDirector::*)();
    const std::pair<const char*, Open> views[] = {{"addItem", &TestUIDirector::OpenViewAddItem},
                                                  {"unfreshness", &TestUIDirector::OpenViewUnfreshness},
                                                  {"car", &TestUIDirector::OpenViewCar},
                                                  {"npc", &TestUIDirector::OpenViewNPC},
                                                  {"zombie", &TestUIDirector::OpenViewZombie}};
    for (const auto& [label, open] : views)
        InitButton(label, mGrid->transform(), [self, open] {
            if (self) (self.get()->*open)();
        });
}

void TestUIDirector::OpenViewAddItem() {
    static const std::vector<std::string> kinds = {"Drug", "Food", "Weapon", "Armor", "Tool", "Staff"};
    OpenNamedView(CanvaseType::AddItem, kinds, &TestUIDirector::OpenViewSubItem);
}

void TestUIDirector::OpenNamedView(CanvaseType type, const std::vector<std::string>& labels,
                                   void (TestUIDirector::*open)(const std::string&)) {
    ClearLastView();
    // Set before the grid check, so the view counts as current even when there is no grid to fill.
    curType = type;
    if (!mGrid) return;
    engine::Ref<TestUIDirector> self(this);
    for (const auto& label : labels)
        InitButton(label, mGrid->transform(), [self, open, label] {
            if (self) (self.get()->*open)(label);
        });
}

// Leaves curType as it was, AddItem when reached from the add-item view, so closing and reopening
// the canvas from here leads back to the main view.
void TestUIDirector::OpenViewSubItem(const std::string& type) {
    ClearLastView();
    if (!mGrid) return;
    engine::Ref<TestUIDirector> self(this);
    ForEachRow(type, [&](std::shared_ptr<ProtoData::BagItem> row) {
        const std::string id = row->id();
        // Every press gives a record of its own.
        InitButton(row->name(), mGrid->transform(), [self, type, id] {
            if (self) self->OnBtnOnlick(MakeItem(type, id));
        });
    });
}

std::vector<std::shared_ptr<ProtoData::BagItem>> TestUIDirector::ItemsOfKind(const std::string& type) {
    std::vector<std::shared_ptr<ProtoData::BagItem>> items;
    ForEachRow(type, [&](std::shared_ptr<ProtoData::BagItem> row) { items.push_back(std::move(row)); });
    return items;
}

std::shared_ptr<ProtoData::BagItem> TestUIDirector::MakeItem(const std::string& type, const std::string& id) {
    std::shared_ptr<ProtoData::BagItem> found;
    // The walk cannot stop early, so the first match is kept and later rows with the same id are
    // ignored.
    ForEachRow(type, [&](std::shared_ptr<ProtoData::BagItem> row) {
        if (!found && row->id() == id) found = std::move(row);
    });
    return found;
}

void TestUIDirector::OpenViewUnfreshness() {
    ClearLastView();
    curType = CanvaseType::UnFreshnessFood;
}

void TestUIDirector::OpenViewNPC() {
    ClearLastView();
    curType = CanvaseType::NPC;
}

void TestUIDirector::OpenViewCar() {
    OpenNamedView(CanvaseType::Car, CarLabels(), &TestUIDirector::OpenViewSubCar);
}

// A label stands for the car row of its own place in the table; the template is named after the row.
void TestUIDirector::OpenViewSubCar(const std::string& name) {
    const auto& labels = CarLabels();
    const auto& rows = GameDataKit::GetCarList();
    // "Sedan" is at place 2 and so takes rows[2]. A name not in the list gives labels.size(), here
    // 3, which the next check catches along with a table that is too short.
    size_t place = static_cast<size_t>(std::find(labels.begin(), labels.end(), name) - labels.begin());
    if (place >= labels.size() || place >= rows.size()) {
        engine::Log::Warning("test canvas: no car row for '{}'", name);
        return;
    }
    const std::string path = kCarFolder + rows[place]->name();
    auto original = engine::Resources::Load<engine::ObjectTemplate>(path);
    if (!original) {
        engine::Log::Warning("test canvas: no car template {}", path);
        return;
    }
    Spawn(*original);
}

void TestUIDirector::OpenViewZombie() {
    OpenNamedView(CanvaseType::Zombie, ZombieNames(), &TestUIDirector::OpenViewSubZombie);
}

void TestUIDirector::OpenViewSubZombie(const std::string& name) {
    GameConfigurate::zombieHealthPer = tmpHealthPer;
    auto it = mZombiePrefabsMap.find(name);
    if (it == mZombiePrefabsMap.end() || !it->second) {
        engine::Log::Warning("test canvas: no creature template '{}'", name);
        return;
    }
    Spawn(*it->second);
}

void TestUIDirector::Spawn(const engine::ObjectTemplate& original) {
    auto* go = original.Instantiate(SpawnPoint(), engine::Quaternion(1, 0, 0, 0));
    if (!go) return;
    go->SetActive(true);
    spawned.emplace_back(go);
}

// With the player at (10, 2, 0) facing (0, 0, 1), the downward probe starts at (10, 2, 5); without
// a player it starts at the world's zero point.
engine::Vector3 TestUIDirector::SpawnPoint() const {
    if (!mPlayerTrans) return RayDetection(engine::Vector3(0.0f));
    return RayDetection(mPlayerTrans->position() + kSpawnAhead * mPlayerTrans->forward());
}

engine::Vector3 TestUIDirector::RayDetection(const engine::Vector3& origin) const {
    engine::RaycastHit hit;
    // Looks straight down for up to 100 units. From height 12 over ground at 3, the hit gives
    // height 3; with the ground at -95, 107 units below, nothing is hit and the starting point
    // itself is returned.
    if (engine::Physics::Raycast(origin, {0, -1, 0}, hit, kGroundProbe)) return hit.point;
    return origin;
}

void TestUIDirector::BackBtnClicked() {
    OpenMainView();
}

void TestUIDirector::OnBtnOnlick(std::shared_ptr<ProtoData::BagItem> data) {
    if (!data) return;
    if (!UIBagDirector::mInstance) {
        engine::Log::Warning("test canvas: no bag in this scene for {}", data->name());
        return;
    }
    UIBagDirector::mInstance->GetProps(std::move(data), UIBagDirector::shortCut_MAX);
}
