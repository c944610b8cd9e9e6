/*
 * Loads the static tables, reads and writes the save files and keeps the coins. Awake settles the
 * save folder and reads the game system, Start begins fetching the tables, and InitData then fills
 * the lists, the dictionaries and, on a first run, the coin gift. Files belonging to one game
 * carry the current index from mGameSystem in their names, so their paths are built anew for each
 * access. Save records go through SaveJournal and can join an open set, while the game system is
 * written directly. keptFiles links reading to writing: a path that could not be read is refused
 * later.
 */
#include "data/UserDataControl.h"

#include <functional>

#include "bat/Records.h"
#include "data/ClampedSum.h"
#include "data/SaveJournal.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/Files.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Prefs.h"

using engine::Files;
using engine::Log;

namespace {

// Keeps a damaged save file for inspection under a name that says so.
void MoveAside(const std::string& path) {
    std::string error;
    auto aside = Files::MoveAside(path, &error);
    // When the move fails the original path is recorded instead, so the list names the damaged
    // file either way.
    UserDataControl::movedAsideFiles.push_back(aside.value_or(path));
    if (aside)
        Log::Error("UserDataControl: {} does not parse; moved aside to {}; reading it as empty", path,
                   *aside);
    else
        Log::Error(
            "UserDataControl: {} does not parse and could not be moved aside ({}); reading it as empty", path,
            error);
}

// Always gives a usable collection, empty in three cases: a missing file is created, an unreadable
// one is barred from later writes, and one that does not parse is moved aside so its path is free
// for the next save.
template <typename Coll>
Coll ReadSaveColl(const std::string& path, KeptFiles& kept) {
    if (!Files::Exists(path)) {
        // Zero bytes are a valid protobuf message without records. A failure here is only logged,
        // since the caller gets the same empty collection.
        if (!Files::WriteAllAtomic(path, "")) Log::Warning("UserDataControl: {} could not be created", path);
        return Coll{};
    }
    auto bytes = Files::ReadAll(path);
    if (!bytes) {
        Log::Error("UserDataControl: cannot read {}; reading it as empty and writing nothing over it", path);
        // The bytes on disk may be good even though this read failed, so MayWrite refuses the path
        // from now on.
        kept.insert(path);
        return Coll{};
    }
    bool cleaned = false;
    auto coll = Records::ParseSave<Coll>(*bytes, &cleaned);
    if (cleaned)
        Log::Warning("UserDataControl: {} holds text that is not valid UTF-8; it is read cleaned", path);
    if (coll) return std::move(*coll);
    MoveAside(path);
    return Coll{};
}

// A file this run could not read is not written over: what it holds may still be recovered.
bool MayWrite(const std::string& path, const KeptFiles& kept) {
    // Paths are compared as text, so reader and writer must build them the same way.
    if (!kept.count(path)) return true;
    Log::Error("UserDataControl: {} could not be read in this run; it is kept and not written", path);
    return false;
}

// Replaces the whole file with the given records, so one missing from the range is gone after the
// save. The records are copied into the collection, which leaves the caller's own objects
// unchanged.
template <typename Coll, typename Range>
bool WriteSaveColl(const std::string& path, const Range& records, const KeptFiles& kept) {
    if (!MayWrite(path, kept)) return false;
    Coll coll;
    for (const auto& r : records) {
        if (!r) {
            Log::Warning("UserDataControl: an empty record is left out of {}", path);
            continue;
        }
        *coll.add_unit() = *r;
    }
    // With an open save set this only stages the bytes; true then means staged, and the target
    // changes at Commit.
    return SaveJournal::Write(path, Records::Write(std::move(coll)));
}

template <typename Coll, typename Key, typename T, typename KeyOf>
SaveDic<Key, T> ReadSaveDic(const std::string& path, KeyOf keyOf, KeptFiles& kept) {
    SaveDic<Key, T> dic;
    Coll coll = ReadSaveColl<Coll>(path, kept);
    for (auto& r : *coll.mutable_unit()) {
        // The key is taken before the record is moved from; afterwards its fields could no longer
        // be relied on.
        Key key = keyOf(r);
        if (!dic.emplace(key, std::make_shared<T>(std::move(r))).second)
            Log::Warning("UserDataControl: {} repeats the key {}; the first record is kept", path, key);
    }
    return dic;
}

// Writes the records without their dictionary keys. Reading back takes the key from a field of the
// record or from its position, so a key that differs from that field is not preserved.
template <typename Coll, typename Dic>
bool WriteSaveDic(const std::string& path, const Dic& dic, const KeptFiles& kept) {
    if (!MayWrite(path, kept)) return false;
    Coll coll;
    for (const auto& [key, r] : dic) {
        if (!r) {
            Log::Warning("UserDataControl: the empty record under {} is left out of {}", key, path);
            continue;
        }
        *coll.add_unit() = *r;
    }
    return SaveJournal::Write(path, Records::Write(std::move(coll)));
}

// Acts on the disk at once, even while a save set is open, so aborting the set does not bring the
// file back.
void DeleteIfExists(const std::string& path) {
    if (Files::Exists(path)) Files::Delete(path);
}

// The flags belong to one run of the game; an engine reset starts another.
void EnsureResetHook() {
    // Awake can run for several instances, but the hook must be added once.
    static bool hooked = false;
    if (hooked) return;
    hooked = true;
    engine::Engine::Instance().AddHook(engine::Engine::Phase::Shutdown, [] {
        // Start loads the tables only while this is false, so clearing it lets the next run load
        // them again.
        UserDataControl::isExcelLoad = false;
        UserDataControl::isExcelLoadFailed = false;
        UserDataControl::IsGameSystemExist = false;
        UserDataControl::movedAsideFiles.clear();
    });
}

}  // namespace

void UserDataControl::Awake() {
    // The first instance stays. A later one removes its own object and returns before it touches
    // the paths, the save folder or the shared flags.
    if (mInstance && mInstance != this) {
        engine::Object::Destroy(gameObject());
        return;
    }
    EnsureResetHook();
    mInstance = this;
    engine::Object::DontDestroyOnLoad(gameObject());

    excelPathPre = engine::Application::streamingAssetsPath();
    savePathPre = engine::Application::persistentDataPath();
    // Before anything reads the save folder: a save cut short by a crash is completed or undone.
    SaveJournal::Settle(savePathPre);
    gameSystemPath = savePathPre + "/gameSystem.dat";
    Files::RemoveStaleTemporaries(savePathPre);
    // Remembered for InitData, which runs only after the tables have arrived and then decides
    // whether this is a first run.
    IsGameSystemExist = Files::Exists(gameSystemPath);
    mGameSystem = GetGameSystem();
    // Both loaders read t->path, so the paths must be set before either starts. Only the table's
    // name varies between them.
    for (auto* t : allTables) t->path = excelPathPre + "/ExcelData/" + t->name + ".dat";
}

void UserDataControl::Start() {
    // Keeps an instance that Awake turned away from starting a second load.
    if (mInstance != this) return;
    if (!isExcelLoad) StartCoroutine(InitDBForAndroid());
}

void UserDataControl::OnDestroy() {
    // A duplicate being destroyed must not clear the pointer to the instance that stays.
    if (mInstance == this) mInstance = nullptr;
}

// Fetches the tables one after another, suspending at each, so other code runs while the tables
// are still empty. isExcelLoad turns true only after the last fetch, when InitData has built
// everything.
engine::Routine UserDataControl::InitDBForAndroid() {
    Log::Info("init android");
    for (auto* t : allTables) {
        auto result = co_await Files::Fetch(t->path);
        // Written for every table, so an earlier load's result does not linger. ParseList can only
        // raise the flag, never lower it, so a failed fetch stays visible after its empty bytes
        // are parsed.
        t->failed = result.failed();
        if (t->failed) {
            Log::Error("UserDataControl: table {} could not be fetched ({}); it loads empty", t->name,
                       result.error());
            t->bytes.clear();
        } else {
            t->bytes = result.bytes();
        }
    }
    InitData();
    co_await engine::NextFrame{};
}

// The same load as one blocking call: when it returns, the lists and dictionaries are ready. A
// failed read leaves empty bytes and marks the table, without stopping the others.
void UserDataControl::InitDBForIOS() {
    for (auto* t : allTables) {
        auto bytes = Files::ReadAll(t->path);
        t->failed = !bytes;
        if (t->failed) Log::Error("UserDataControl: table {} could not be read; it loads empty", t->name);
        t->bytes = bytes.value_or("");
    }
    InitData();
}

// Needs the bytes of every table in place. The order is fixed: lists, dictionaries, the failure
// flag, and last the first-run decision.
void UserDataControl::InitData() {
    allItemLists = SelectAllItemList();
    drugLists = SelectItemDrugList();
    foodLists = SelectItemFoodList();
    weaponLists = SelectItemWeaponList();
    armorLists = SelectItemArmorList();
    toolLists = SelectItemToolList();
    carLists = SelectItemCarList();
    staffLists = SelectItemStaffList();
    letterLists = SelectItemLetterList();
    handbookOriginLists = SelectHandbookOriginList();
    handbookTargetLists = SelectHandbookTargetList();
    NPCHandbookOriginLists = SelectNPCHandbookOriginList();
    NPCHandbookTargetLists = SelectNPCHandbookTargetList();
    resolveLists = SelectResolveList();
    appPurchaseLists = SelectAppPurchaseList();
    languageLists = SelectLanguageList();

    // BuildDic walks the rows already in a table's list, so every list must be filled before this
    // point; a dictionary built earlier would be empty or hold old rows.
    allItemDic = SelectAllItemDic();
    drugDic = SelectDrugDic();
    foodDic = SelectFoodDic();
    weaponDic = SelectWeaponDic();
    armorDic = SelectArmorDic();
    toolDic = SelectToolDic();
    carDic = SelectCarDic();
    staffDic = SelectStaffDic();
    letterDic = SelectLetterDic();
    handbookOriginDic = SelectHandbookdOriginDic();
    handbookTargetDic = SelectHandbookTargetDic();
    NPCHandbookOriginDic = SelectNPCHandbookOriginDic();
    NPCHandbookTargetDic = SelectNPCHandbookTargetDic();
    resolveDic = SelectResolveDic();
    appPurchaseDic = SelectAppPurchaseDic();
    languageDic = SelectLanguageDic();

    // Read after parsing, because ParseList may have marked more tables. One failed table is
    // enough, and the flag stays true until the shutdown hook clears it.
    for (const auto* t : allTables) isExcelLoadFailed = isExcelLoadFailed || t->failed;
    isExcelLoad = true;
    // Three cases: no game system at start-up means a first run; one together with a legacy coin
    // entry means a first run cut short; one alone needs nothing.
    if (!IsGameSystemExist)
        RunFirstRunMigration();
    else if (engine::Prefs::HasKey("coin"))
        FinishFirstRunMigration();
}

// The legacy entry outlives the first run only when the run was cut short after the gift was
// stored and before the key-value store was cleared; the gift holds it, so the clearing is finished.
void UserDataControl::FinishFirstRunMigration() {
    Log::Warning(
        "UserDataControl: the first run ended before the key-value store was cleared; clearing it now");
    // Adds no coins: the stored total already includes the legacy ones, and adding them again
    // would count them twice.
    engine::Prefs::DeleteAll();
}

void UserDataControl::RunFirstRunMigration() {
    // A legacy balance of 250 becomes 650, and a missing entry counts as 0 and gives 400. The sum
    // is in memory even if the write below fails.
    mGameSystem.set_coin(ClampedSum(engine::Prefs::GetInt("coin", 0), 400));
    // Until the gift is on disk the legacy entry must stay, so a failed write is tried again next run.
    if (!Files::WriteAllAtomic(gameSystemPath, Records::Write(mGameSystem))) {
        Log::Error("UserDataControl: the first-run coins could not be stored; trying again next run");
        return;
    }
    ShowCoins();
    // Keeps another InitData in this run from taking the first-run path, which would set the coins
    // back to 400 once the legacy entry is gone.
    IsGameSystemExist = true;
    engine::Prefs::DeleteAll();
}

// Returns the stored coins and game-file index, or a default record when the file is missing,
// unreadable or damaged. Only the missing file counts as a first run; the other two leave a file
// in place.
ProtoData::GameSystem UserDataControl::GetGameSystem() {
    // A missing file is not created here: its absence is what marks the first run until the
    // first-run gift is written.
    if (!Files::Exists(gameSystemPath)) return {};
    auto bytes = Files::ReadAll(gameSystemPath);
    if (!bytes) {
        Log::Error(
            "UserDataControl: cannot read {}; using no coins and game file 0 and writing nothing over it",
            gameSystemPath);
        // UpdateGameSystem checks this set, so the default record returned here cannot replace
        // coins that may still be intact on disk.
        keptFiles.insert(gameSystemPath);
        return {};
    }
    if (auto system = Records::Parse<ProtoData::GameSystem>(*bytes)) return *system;
    // The damaged file gets a second name before it is replaced, so at no moment is there no
    // game system: a run cut short here is never taken for a first one (no second gift).
    std::string error;
    if (auto aside = Files::KeepAside(gameSystemPath, &error)) {
        movedAsideFiles.push_back(*aside);
        Log::Error("UserDataControl: {} does not parse; kept as {}; using no coins and game file 0",
                   gameSystemPath, *aside);
    } else {
        Log::Error("UserDataControl: {} does not parse and could not be kept aside ({}); it stays as it is",
                   gameSystemPath, error);
        // Without a second copy this file is the only one holding the old bytes, so writing to it
        // is refused for the run.
        keptFiles.insert(gameSystemPath);
        return {};
    }
    // The path is not added to keptFiles: the copy set aside holds the damaged bytes, so a later
    // UpdateGameSystem may replace the file even if this write fails.
    if (!Files::WriteAllAtomic(gameSystemPath, ""))
        Log::Error("UserDataControl: {} could not be replaced; it stays as it is", gameSystemPath);
    return {};
}

// Table builders.

TableList<ProtoData::TItem> UserDataControl::SelectAllItemList() {
    // Every call to ParseList creates new row objects from the stored bytes; pointers taken from
    // an earlier list go on naming the old rows.
    return TItemTable.ParseList();
}
TableDic<std::string, ProtoData::TItem> UserDataControl::SelectAllItemDic() {
    // Parses nothing: the dictionary takes shared pointers to the rows in the table's list, so
    // both reach the same objects.
    return TItemTable.BuildDic();
}
TableList<ProtoData::TDrug> UserDataControl::SelectItemDrugList() {
    return TDrugTable.ParseList();
}
TableDic<std::string, ProtoData::TDrug> UserDataControl::SelectDrugDic() {
    return TDrugTable.BuildDic();
}
TableList<ProtoData::TFood> UserDataControl::SelectItemFoodList() {
    return TFoodTable.ParseList();
}
TableDic<std::string, ProtoData::TFood> UserDataControl::SelectFoodDic() {
    return TFoodTable.BuildDic();
}
TableList<ProtoData::TWeapon> UserDataControl::SelectItemWeaponList() {
    return TWeaponTable.ParseList();
}
TableDic<std::string, ProtoData::TWeapon> UserDataControl::SelectWeaponDic() {
    return TWeaponTable.BuildDic();
}
TableList<ProtoData::TArmor> UserDataControl::SelectItemArmorList() {
    return TArmorTable.ParseList();
}
TableDic<std::string, ProtoData::TArmor> UserDataControl::SelectArmorDic() {
    return TArmorTable.BuildDic();
}
TableList<ProtoData::TTool> UserDataControl::SelectItemToolList() {
    return TToolTable.ParseList();
}
TableDic<std::string, ProtoData::TTool> UserDataControl::SelectToolDic() {
    return TToolTable.BuildDic();
}
TableList<ProtoData::TCar> UserDataControl::SelectItemCarList() {
    return TCarTable.ParseList();
}
TableDic<std::string, ProtoData::TCar> UserDataControl::SelectCarDic() {
    return TCarTable.BuildDic();
}
TableList<ProtoData::TStaff> UserDataControl::SelectItemStaffList() {
    return TStaffTable.ParseList();
}
TableDic<std::string, ProtoData::TStaff> UserDataControl::SelectStaffDic() {
    return TStaffTable.BuildDic();
}
TableList<ProtoData::TLetter> UserDataControl::SelectItemLetterList() {
    return TLetterTable.ParseList();
}
TableDic<std::string, ProtoData::TLetter> UserDataControl::SelectLetterDic() {
    return TLetterTable.BuildDic();
}
TableList<ProtoData::HandbookOrigin> UserDataControl::SelectHandbookOriginList() {
    return HandbookOriginTable.ParseList();
}
TableDic<std::string, ProtoData::HandbookOrigin> UserDataControl::SelectHandbookdOriginDic() {
    return HandbookOriginTable.BuildDic();
}
TableList<ProtoData::HandbookTarget> UserDataControl::SelectHandbookTargetList() {
    return HandbookTargetTable.ParseList();
}
TableDic<std::string, ProtoData::HandbookTarget> UserDataControl::SelectHandbookTargetDic() {
    return HandbookTargetTable.BuildDic();
}
TableList<ProtoData::NPCHandbookOrigin> UserDataControl::SelectNPCHandbookOriginList() {
    return NPCHandbookOriginTable.ParseList();
}
TableDic<std::string, ProtoData::NPCHandbookOrigin> UserDataControl::SelectNPCHandbookOriginDic() {
    return NPCHandbookOriginTable.BuildDic();
}
TableList<ProtoData::NPCHandbookTarget> UserDataControl::SelectNPCHandbookTargetList() {
    // The status is parsed from the bytes as fetched, so rows listed again lose what
    // SetNPCHandbookTargetStatus changed.
    return NPCHandbookTargetTable.ParseList();
}
TableDic<std::string, ProtoData::NPCHandbookTarget> UserDataControl::SelectNPCHandbookTargetDic() {
    return NPCHandbookTargetTable.BuildDic();
}
TableList<ProtoData::Resolve> UserDataControl::SelectResolveList() {
    return ResolveTable.ParseList();
}
TableDic<std::string, ProtoData::Resolve> UserDataControl::SelectResolveDic() {
    return ResolveTable.BuildDic();
}
TableList<ProtoData::AppPurchase> UserDataControl::SelectAppPurchaseList() {
    return AppPurchaseTable.ParseList();
}
// Purchases and interface texts are looked up by number; the other table dictionaries use string
// ids.
TableDic<int, ProtoData::AppPurchase> UserDataControl::SelectAppPurchaseDic() {
    return AppPurchaseTable.BuildDic();
}
TableList<ProtoData::LanguageUnit> UserDataControl::SelectLanguageList() {
    return LanguageUnitTable.ParseList();
}
TableDic<int, ProtoData::LanguageUnit> UserDataControl::SelectLanguageDic() {
    return LanguageUnitTable.BuildDic();
}

// Changes the row in memory only; no file is written. Other holders of the same shared row see the
// new status at once, and an unknown id changes nothing and returns false.
bool UserDataControl::SetNPCHandbookTargetStatus(const std::string& id, bool status) {
    auto it = NPCHandbookTargetDic.find(id);
    if (it == NPCHandbookTargetDic.end()) return false;
    // The rows were made mutable and are only handed out as const (see StaticTable::ParseList).
    std::const_pointer_cast<ProtoData::NPCHandbookTarget>(it->second)->set_status(status);
    return true;
}

// Save files.

std::string UserDataControl::GameFilePath(const char* prefix) const {
    // The prefix brings its own slash: with index 2, "/bagItem_" gives bagItem_2.dat in the save
    // folder. Changing the index redirects the next access to another game's files.
    return savePathPre + prefix + std::to_string(mGameSystem.currentindex()) + ".dat";
}

SaveList<ProtoData::BagItem> UserDataControl::SelectBagItem() {
    bagitemPath = GameFilePath("/bagItem_");
    // The collection is a temporary that lives until the end of this statement, so the returned
    // list must not refer into it.
    return Ienumer2List<ProtoData::BagItem>(
        ReadSaveColl<ProtoData::BagItemColl>(bagitemPath, keptFiles).unit());
}
bool UserDataControl::UpdateAllBagItem(const SaveList<ProtoData::BagItem>& list) {
    // Built again instead of reusing the path from the last read, since the current game file may
    // have changed in between.
    bagitemPath = GameFilePath("/bagItem_");
    return WriteSaveColl<ProtoData::BagItemColl>(bagitemPath, list, keptFiles);
}
void UserDataControl::DeleteAllBagitemData() {
    // A later SelectBagItem finds no file, creates an empty one and returns no items.
    DeleteIfExists(GameFilePath("/bagItem_"));
}

SaveList<ProtoData::EquipmentItem> UserDataControl::SelectEquipmentItem() {
    equipmentItemPath = GameFilePath("/equipmentItem_");
    return Ienumer2List<ProtoData::EquipmentItem>(
        ReadSaveColl<ProtoData::EquipmentItemColl>(equipmentItemPath, keptFiles).unit());
}
// An empty list is written too, leaving a file without records, so equipment taken off does not
// return on the next load.
bool UserDataControl::UpdateAllEquipmentItem(const SaveList<ProtoData::EquipmentItem>& list) {
    equipmentItemPath = GameFilePath("/equipmentItem_");
    return WriteSaveColl<ProtoData::EquipmentItemColl>(equipmentItemPath, list, keptFiles);
}
void UserDataControl::DeleteAllEquipmentItemData() {
    DeleteIfExists(GameFilePath("/equipmentItem_"));
}

SaveDic<int, ProtoData::SceneItemDataSave> UserDataControl::SelectSceneItem() {
    sceneItemDataSavePath = GameFilePath("/sceneItemDataSave_");
    SaveDic<int, ProtoData::SceneItemDataSave> dic;
    auto coll = ReadSaveColl<ProtoData::SceneItemDataSaveColl>(sceneItemDataSavePath, keptFiles);
    // Scene items get their position in the file as key: three records become 0, 1 and 2. Keys 3
    // and 7 therefore come back as 0 and 1 after a save, so a key must not be kept across a
    // reload.
    int position = 0;
    for (auto& r : *coll.mutable_unit())
        dic.emplace(position++, std::make_shared<ProtoData::SceneItemDataSave>(std::move(r)));
    return dic;
}
bool UserDataControl::UpdateAllSceneItem(const SaveDic<int, ProtoData::SceneItemDataSave>& dic) {
    sceneItemDataSavePath = GameFilePath("/sceneItemDataSave_");
    return WriteSaveDic<ProtoData::SceneItemDataSaveColl>(sceneItemDataSavePath, dic, keptFiles);
}
void UserDataControl::DeleteAllSceneItemData() {
    DeleteIfExists(GameFilePath("/sceneItemDataSave_"));
}

SaveDic<std::string, ProtoData::SpecialData> UserDataControl::SelectSpecial() {
    specialDataPath = GameFilePath("/specialData_");
    // Keyed by the record's own id. When two records share one, the first in the file is kept and
    // the next save drops the other.
    return ReadSaveDic<ProtoData::SpecialDataColl, std::string, ProtoData::SpecialData>(
        specialDataPath, [](auto& r) { return r.specialid(); }, keptFiles);
}
bool UserDataControl::UpdateAllSpecial(const SaveDic<std::string, ProtoData::SpecialData>& dic) {
    specialDataPath = GameFilePath("/specialData_");
    return WriteSaveDic<ProtoData::SpecialDataColl>(specialDataPath, dic, keptFiles);
}
void UserDataControl::DeleteAllSpecialData() {
    DeleteIfExists(GameFilePath("/specialData_"));
}

SaveDic<std::string, ProtoData::NPC> UserDataControl::SelectNPC() {
    npcPath = GameFilePath("/npc_");
    return ReadSaveDic<ProtoData::NPCColl, std::string, ProtoData::NPC>(
        npcPath, [](auto& r) { return r.npcid(); }, keptFiles);
}
bool UserDataControl::UpdateAllNPC(const SaveDic<std::string, ProtoData::NPC>& dic) {
    npcPath = GameFilePath("/npc_");
    // A null entry is logged and skipped, so one empty record does not cost the other NPCs their
    // save.
    return WriteSaveDic<ProtoData::NPCColl>(npcPath, dic, keptFiles);
}
void UserDataControl::DeleteAllNPCData() {
    DeleteIfExists(GameFilePath("/npc_"));
}

SaveDic<std::string, ProtoData::LetterStatus> UserDataControl::SelectLetterStatus() {
    letterStatusPath = GameFilePath("/letterStatus_");
    // Only the state of the letters is stored per game; their rows come from the static letter
    // table.
    return ReadSaveDic<ProtoData::LetterStatusColl, std::string, ProtoData::LetterStatus>(
        letterStatusPath, [](auto& r) { return r.id(); }, keptFiles);
}
bool UserDataControl::UpdateAllLetterStatus(const SaveDic<std::string, ProtoData::LetterStatus>& dic) {
    letterStatusPath = GameFilePath("/letterStatus_");
    return WriteSaveDic<ProtoData::LetterStatusColl>(letterStatusPath, dic, keptFiles);
}
void UserDataControl::DeleteAllLetterStatusData() {
    DeleteIfExists(GameFilePath("/letterStatus_"));
}

std::shared_ptr<ProtoData::TPlayer> UserDataControl::SelectPlayer() {
    tPLayerPath = GameFilePath("/tPlayer_");
    auto coll = ReadSaveColl<ProtoData::TPlayerColl>(tPLayerPath, keptFiles);
    // Null tells the caller there is no stored player, as with a new game's freshly created file
    // or a damaged one moved aside.
    if (coll.unit_size() == 0) return nullptr;
    // Only the first record is used; UpdatePlayer writes exactly one.
    return std::make_shared<ProtoData::TPlayer>(std::move(*coll.mutable_unit(0)));
}
bool UserDataControl::UpdatePlayer(const ProtoData::TPlayer& player) {
    tPLayerPath = GameFilePath("/tPlayer_");
    ProtoData::TPlayerColl coll;
    *coll.add_unit() = player;
    // Checked here because this method does not go through WriteSaveColl, which makes the same
    // check for lists.
    if (!MayWrite(tPLayerPath, keptFiles)) return false;
    return SaveJournal::Write(tPLayerPath, Records::Write(std::move(coll)));
}
void UserDataControl::DeleteAllPlayerData() {
    DeleteIfExists(GameFilePath("/tPlayer_"));
}

SaveDic<int, ProtoData::GameFile> UserDataControl::SelectGameFileDictionary() {
    // One file lists all the games, so its name carries no index and stays the same when the
    // current game changes.
    gameFilePath = savePathPre + "/gameFile.dat";
    return ReadSaveDic<ProtoData::GameFileColl, int, ProtoData::GameFile>(
        gameFilePath, [](auto& r) { return r.index_(); }, keptFiles);
}
bool UserDataControl::UpdateAllGameFile(const SaveDic<int, ProtoData::GameFile>& dic) {
    gameFilePath = savePathPre + "/gameFile.dat";
    return WriteSaveDic<ProtoData::GameFileColl>(gameFilePath, dic, keptFiles);
}
// Removes only the entry in the list, by reading, erasing and writing it all back. The game's own
// files stay; the DeleteAll methods remove those, and they act on the current index.
bool UserDataControl::DeleteGameFileByIndex(int index) {
    auto dic = SelectGameFileDictionary();
    if (dic.empty()) return true;
    dic.erase(index);
    return UpdateAllGameFile(dic);
}

// Coins and the current game file.

void UserDataControl::ShowCoins() const {
    // Listeners receive the new total, not the difference.
    ShowCoinChange.Raise(mGameSystem.coin());
}

// Written straight to the file, not through SaveJournal, so coins and index reach the disk even
// while a save set is open, and aborting that set does not undo them. Listeners are told the total
// whether or not the write succeeds.
bool UserDataControl::UpdateGameSystem() {
    bool written = MayWrite(gameSystemPath, keptFiles) &&
                   Files::WriteAllAtomic(gameSystemPath, Records::Write(mGameSystem));
    ShowCoins();
    return written;
}

int UserDataControl::GetCoins() const {
    return mGameSystem.coin();
}

// Changes memory and tells listeners, but stores nothing; the total reaches the disk with the next
// successful UpdateGameSystem. AddCoins works the same way.
void UserDataControl::SetCoins(int num) {
    mGameSystem.set_coin(num);
    ShowCoins();
}

void UserDataControl::AddCoins(int num) {
    SetCoins(ClampedSum(mGameSystem.coin(), num));
}

// Unlike AddCoins, a payment is stored before it counts. With 500 coins and a price of 120, the
// total becomes 380 and is written; if that write fails it returns to 500 and the result is false.
bool UserDataControl::ReduceConin(int num) {
    if (mGameSystem.coin() < num) return false;
    int before = mGameSystem.coin();
    // Widened before the sign is changed, because negating the smallest int would overflow.
    mGameSystem.set_coin(ClampedSum(before, -static_cast<int64_t>(num)));
    if (UpdateGameSystem()) return true;
    // Nothing may be bought with coins the disk does not know were spent.
    Log::Error("UserDataControl: the coins could not be stored; the {} coins are put back", num);
    mGameSystem.set_coin(before);
    // UpdateGameSystem has already announced the reduced total, so listeners need the restored
    // one.
    ShowCoins();
    return false;
}

// The same limit as in ReduceConin: 120 coins are enough for a price of 120. It reserves nothing,
// so the payment still has to check its own result.
bool UserDataControl::JudgeCoin(int num) const {
    return mGameSystem.coin() >= num;
}

bool UserDataControl::UpdateCurFileNumber(int number) {
    // From here on GameFilePath names the new game's files, so data of the previous game must be
    // saved before this call.
    mGameSystem.set_currentindex(number);
    return UpdateGameSystem();
}

void UserDataControl::SetCurFileNumber(int number) {
    // Goes to the key-value store and leaves mGameSystem alone, so the save paths do not follow
    // this number.
    engine::Prefs::SetInt("CurFileNumber", number);
}
