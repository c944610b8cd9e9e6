#include "data/UserDataControl.h"

#include <functional>

#include "bat/Records.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/Files.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "ui/UIInfoDirector.h"

using engine::Files;
using engine::Log;

namespace {

// Fetch order of the table files.
struct TableFile {
    const char* name;
    std::string UserDataControl::*path;
    std::string UserDataControl::*bytes;
};

const TableFile kTableFiles[] = {
    {"AppPurchase", &UserDataControl::AppPurchasePath, &UserDataControl::AppPurchaseBytes},
    {"HandbookOrigin", &UserDataControl::HandbookOriginPath, &UserDataControl::HandbookOriginBytes},
    {"HandbookTarget", &UserDataControl::HandbookTargetPath, &UserDataControl::HandbookTargetBytes},
    {"LanguageUnit", &UserDataControl::LanguageUnitPath, &UserDataControl::LanguageUnitBytes},
    {"NPCHandbookOrigin", &UserDataControl::NPCHandbookOriginPath, &UserDataControl::NPCHandbookOriginBytes},
    {"NPCHandbookTarget", &UserDataControl::NPCHandbookTargetPath, &UserDataControl::NPCHandbookTargetBytes},
    {"Resolve", &UserDataControl::ResolvePath, &UserDataControl::ResolveBytes},
    {"TArmor", &UserDataControl::TArmorPath, &UserDataControl::TArmorBytes},
    {"TCar", &UserDataControl::TCarPath, &UserDataControl::TCarBytes},
    {"TDrug", &UserDataControl::TDrugPath, &UserDataControl::TDrugBytes},
    {"TFood", &UserDataControl::TFoodPath, &UserDataControl::TFoodBytes},
    {"TItem", &UserDataControl::TItemPath, &UserDataControl::TItemBytes},
    {"TLetter", &UserDataControl::TLetterPath, &UserDataControl::TLetterBytes},
    {"TStaff", &UserDataControl::TStaffPath, &UserDataControl::TStaffBytes},
    {"TTool", &UserDataControl::TToolPath, &UserDataControl::TToolBytes},
    {"TWeapon", &UserDataControl::TWeaponPath, &UserDataControl::TWeaponBytes},
};

// A table that cannot be read loads empty, so the start screen never waits for ever.
template <typename Coll, typename T>
TableList<T> ParseTable(const std::string& bytes, const char* name) {
    TableList<T> list;
    auto coll = Records::Parse<Coll>(bytes);
    if (!coll) {
        Log::Error("UserDataControl: table {} does not parse; it loads empty", name);
        return list;
    }
    list.reserve(coll->unit_size());
    for (auto& row : *coll->mutable_unit()) list.push_back(std::make_shared<const T>(std::move(row)));
    return list;
}

template <typename Key, typename T, typename KeyOf>
TableDic<Key, T> BuildTableDic(const TableList<T>& list, KeyOf keyOf, const char* name) {
    TableDic<Key, T> dic;
    for (const auto& row : list) {
        Key key = keyOf(*row);
        if (!dic.emplace(key, row).second)
            Log::Error("UserDataControl: table {} repeats the key {}; the first row is kept", name, key);
    }
    return dic;
}

// Keeps a damaged save file for inspection under a name that says so.
void MoveAside(const std::string& path) {
    std::string error;
    auto aside = Files::MoveAside(path, &error);
    UserDataControl::movedAsideFiles.push_back(aside.value_or(path));
    if (aside)
        Log::Error("UserDataControl: {} does not parse; moved aside to {}; reading it as empty", path,
                   *aside);
    else
        Log::Error(
            "UserDataControl: {} does not parse and could not be moved aside ({}); reading it as empty", path,
            error);
}

template <typename Coll>
Coll ReadSaveColl(const std::string& path) {
    if (!Files::Exists(path)) {
        Files::WriteAllAtomic(path, "");
        return Coll{};
    }
    auto bytes = Files::ReadAll(path);
    if (!bytes) {
        Log::Error("UserDataControl: cannot read {}; reading it as empty", path);
        return Coll{};
    }
    auto coll = Records::Parse<Coll>(*bytes);
    if (coll) return std::move(*coll);
    MoveAside(path);
    return Coll{};
}

bool Write(const std::string& path, const std::string& bytes) {
    if (Files::WriteAllAtomic(path, bytes)) return true;
    Log::Error("UserDataControl: cannot write {}; the file keeps what it held", path);
    return false;
}

template <typename Coll, typename Range>
bool WriteSaveColl(const std::string& path, const Range& records) {
    Coll coll;
    for (const auto& r : records) {
        if (!r) {
            Log::Warning("UserDataControl: an empty record is left out of {}", path);
            continue;
        }
        *coll.add_unit() = *r;
    }
    return Write(path, Records::Write(coll));
}

template <typename Coll, typename Key, typename T, typename KeyOf>
SaveDic<Key, T> ReadSaveDic(const std::string& path, KeyOf keyOf) {
    SaveDic<Key, T> dic;
    Coll coll = ReadSaveColl<Coll>(path);
    for (auto& r : *coll.mutable_unit()) {
        Key key = keyOf(r);
        if (!dic.emplace(key, std::make_shared<T>(std::move(r))).second)
            Log::Warning("UserDataControl: {} repeats the key {}; the first record is kept", path, key);
    }
    return dic;
}

template <typename Coll, typename Dic>
bool WriteSaveDic(const std::string& path, const Dic& dic) {
    Coll coll;
    for (const auto& [key, r] : dic) {
        if (!r) {
            Log::Warning("UserDataControl: the empty record under {} is left out of {}", key, path);
            continue;
        }
        *coll.add_unit() = *r;
    }
    return Write(path, Records::Write(coll));
}

void DeleteIfExists(const std::string& path) {
    if (Files::Exists(path)) Files::Delete(path);
}

// The flags belong to one run of the game; an engine reset starts another.
void EnsureResetHook() {
    static bool hooked = false;
    if (hooked) return;
    hooked = true;
    engine::Engine::Instance().AddHook(engine::Engine::Phase::Shutdown, [] {
        UserDataControl::isExcelLoad = false;
        UserDataControl::IsGameSystemExist = false;
        UserDataControl::movedAsideFiles.clear();
    });
}

}  // namespace

void UserDataControl::Awake() {
    if (mInstance && mInstance != this) {
        engine::Object::Destroy(gameObject());
        return;
    }
    EnsureResetHook();
    mInstance = this;
    engine::Object::DontDestroyOnLoad(gameObject());

    excelPathPre = engine::Application::streamingAssetsPath();
    savePathPre = engine::Application::persistentDataPath();
    gameSystemPath = savePathPre + "/gameSystem.dat";
    IsGameSystemExist = Files::Exists(gameSystemPath);
    mGameSystem = GetGameSystem();
    for (const auto& t : kTableFiles) this->*t.path = excelPathPre + "/ExcelData/" + t.name + ".dat";
}

void UserDataControl::Start() {
    if (mInstance != this) return;
    if (!isExcelLoad) StartCoroutine(InitDBForAndroid());
}

void UserDataControl::OnDestroy() {
    if (mInstance == this) mInstance = nullptr;
}

engine::Routine UserDataControl::InitDBForAndroid() {
    Log::Info("init android");
    for (const auto& t : kTableFiles) {
        auto result = co_await Files::Fetch(this->*t.path);
        if (result.failed()) {
            Log::Error("UserDataControl: table {} could not be fetched ({}); it loads empty", t.name,
                       result.error());
            (this->*t.bytes).clear();
        } else {
            this->*t.bytes = result.bytes();
        }
    }
    InitData();
    co_await engine::NextFrame{};
}

void UserDataControl::InitDBForIOS() {
    for (const auto& t : kTableFiles) {
        auto bytes = Files::ReadAll(this->*t.path);
        if (!bytes) Log::Error("UserDataControl: table {} could not be read; it loads empty", t.name);
        this->*t.bytes = bytes.value_or("");
    }
    InitData();
}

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

    isExcelLoad = true;
    if (!IsGameSystemExist) RunFirstRunMigration();
}

void UserDataControl::RunFirstRunMigration() {
    mGameSystem.set_coin(engine::Prefs::GetInt("coin", 0) + 400);
    // Until the gift is on disk the legacy entry must stay, so a failed write is tried again next run.
    if (!Files::WriteAllAtomic(gameSystemPath, Records::Write(mGameSystem))) {
        Log::Error("UserDataControl: the first-run coins could not be stored; trying again next run");
        return;
    }
    ShowCoins();
    IsGameSystemExist = true;
    engine::Prefs::DeleteAll();
}

ProtoData::GameSystem UserDataControl::GetGameSystem() {
    // A missing file is not created here: its absence is what marks the first run until the
    // first-run gift is written.
    if (!Files::Exists(gameSystemPath)) return {};
    auto bytes = Files::ReadAll(gameSystemPath);
    if (!bytes) {
        Log::Error("UserDataControl: cannot read {}; using no coins and game file 0", gameSystemPath);
        return {};
    }
    if (auto system = Records::Parse<ProtoData::GameSystem>(*bytes)) return *system;
    MoveAside(gameSystemPath);
    // Left in place empty, so the next run is not taken for a first one.
    Files::WriteAllAtomic(gameSystemPath, "");
    return {};
}

// Table builders.

TableList<ProtoData::TItem> UserDataControl::SelectAllItemList() {
    return ParseTable<ProtoData::TItemColl, ProtoData::TItem>(TItemBytes, "TItem");
}
TableDic<std::string, ProtoData::TItem> UserDataControl::SelectAllItemDic() {
    return BuildTableDic<std::string>(
        allItemLists, [](auto& r) { return r.id(); }, "TItem");
}
TableList<ProtoData::TDrug> UserDataControl::SelectItemDrugList() {
    return ParseTable<ProtoData::TDrugColl, ProtoData::TDrug>(TDrugBytes, "TDrug");
}
TableDic<std::string, ProtoData::TDrug> UserDataControl::SelectDrugDic() {
    return BuildTableDic<std::string>(
        drugLists, [](auto& r) { return r.id(); }, "TDrug");
}
TableList<ProtoData::TFood> UserDataControl::SelectItemFoodList() {
    return ParseTable<ProtoData::TFoodColl, ProtoData::TFood>(TFoodBytes, "TFood");
}
TableDic<std::string, ProtoData::TFood> UserDataControl::SelectFoodDic() {
    return BuildTableDic<std::string>(
        foodLists, [](auto& r) { return r.id(); }, "TFood");
}
TableList<ProtoData::TWeapon> UserDataControl::SelectItemWeaponList() {
    return ParseTable<ProtoData::TWeaponColl, ProtoData::TWeapon>(TWeaponBytes, "TWeapon");
}
TableDic<std::string, ProtoData::TWeapon> UserDataControl::SelectWeaponDic() {
    return BuildTableDic<std::string>(
        weaponLists, [](auto& r) { return r.id(); }, "TWeapon");
}
TableList<ProtoData::TArmor> UserDataControl::SelectItemArmorList() {
    return ParseTable<ProtoData::TArmorColl, ProtoData::TArmor>(TArmorBytes, "TArmor");
}
TableDic<std::string, ProtoData::TArmor> UserDataControl::SelectArmorDic() {
    return BuildTableDic<std::string>(
        armorLists, [](auto& r) { return r.id(); }, "TArmor");
}
TableList<ProtoData::TTool> UserDataControl::SelectItemToolList() {
    return ParseTable<ProtoData::TToolColl, ProtoData::TTool>(TToolBytes, "TTool");
}
TableDic<std::string, ProtoData::TTool> UserDataControl::SelectToolDic() {
    return BuildTableDic<std::string>(
        toolLists, [](auto& r) { return r.id(); }, "TTool");
}
TableList<ProtoData::TCar> UserDataControl::SelectItemCarList() {
    return ParseTable<ProtoData::TCarColl, ProtoData::TCar>(TCarBytes, "TCar");
}
TableDic<std::string, ProtoData::TCar> UserDataControl::SelectCarDic() {
    return BuildTableDic<std::string>(
        carLists, [](auto& r) { return r.id(); }, "TCar");
}
TableList<ProtoData::TStaff> UserDataControl::SelectItemStaffList() {
    return ParseTable<ProtoData::TStaffColl, ProtoData::TStaff>(TStaffBytes, "TStaff");
}
TableDic<std::string, ProtoData::TStaff> UserDataControl::SelectStaffDic() {
    return BuildTableDic<std::string>(
        staffLists, [](auto& r) { return r.id(); }, "TStaff");
}
TableList<ProtoData::TLetter> UserDataControl::SelectItemLetterList() {
    return ParseTable<ProtoData::TLetterColl, ProtoData::TLetter>(TLetterBytes, "TLetter");
}
TableDic<std::string, ProtoData::TLetter> UserDataControl::SelectLetterDic() {
    return BuildTableDic<std::string>(
        letterLists, [](auto& r) { return r.id(); }, "TLetter");
}
TableList<ProtoData::HandbookOrigin> UserDataControl::SelectHandbookOriginList() {
    return ParseTable<ProtoData::HandbookOriginColl, ProtoData::HandbookOrigin>(HandbookOriginBytes,
                                                                                "HandbookOrigin");
}
TableDic<std::string, ProtoData::HandbookOrigin> UserDataControl::SelectHandbookdOriginDic() {
    return BuildTableDic<std::string>(
        handbookOriginLists, [](auto& r) { return r.id(); }, "HandbookOrigin");
}
TableList<ProtoData::HandbookTarget> UserDataControl::SelectHandbookTargetList() {
    return ParseTable<ProtoData::HandbookTargetColl, ProtoData::HandbookTarget>(HandbookTargetBytes,
                                                                                "HandbookTarget");
}
TableDic<std::string, ProtoData::HandbookTarget> UserDataControl::SelectHandbookTargetDic() {
    return BuildTableDic<std::string>(
        handbookTargetLists, [](auto& r) { return r.id(); }, "HandbookTarget");
}
TableList<ProtoData::NPCHandbookOrigin> UserDataControl::SelectNPCHandbookOriginList() {
    return ParseTable<ProtoData::NPCHandbookOriginColl, ProtoData::NPCHandbookOrigin>(NPCHandbookOriginBytes,
                                                                                      "NPCHandbookOrigin");
}
TableDic<std::string, ProtoData::NPCHandbookOrigin> UserDataControl::SelectNPCHandbookOriginDic() {
    return BuildTableDic<std::string>(
        NPCHandbookOriginLists, [](auto& r) { return r.npcid(); }, "NPCHandbookOrigin");
}
TableList<ProtoData::NPCHandbookTarget> UserDataControl::SelectNPCHandbookTargetList() {
    return ParseTable<ProtoData::NPCHandbookTargetColl, ProtoData::NPCHandbookTarget>(NPCHandbookTargetBytes,
                                                                                      "NPCHandbookTarget");
}
TableDic<std::string, ProtoData::NPCHandbookTarget> UserDataControl::SelectNPCHandbookTargetDic() {
    return BuildTableDic<std::string>(
        NPCHandbookTargetLists, [](auto& r) { return r.id(); }, "NPCHandbookTarget");
}
TableList<ProtoData::Resolve> UserDataControl::SelectResolveList() {
    return ParseTable<ProtoData::ResolveColl, ProtoData::Resolve>(ResolveBytes, "Resolve");
}
TableDic<std::string, ProtoData::Resolve> UserDataControl::SelectResolveDic() {
    return BuildTableDic<std::string>(
        resolveLists, [](auto& r) { return r.id(); }, "Resolve");
}
TableList<ProtoData::AppPurchase> UserDataControl::SelectAppPurchaseList() {
    return ParseTable<ProtoData::AppPurchaseColl, ProtoData::AppPurchase>(AppPurchaseBytes, "AppPurchase");
}
TableDic<int, ProtoData::AppPurchase> UserDataControl::SelectAppPurchaseDic() {
    return BuildTableDic<int>(
        appPurchaseLists, [](auto& r) { return r.index(); }, "AppPurchase");
}
TableList<ProtoData::LanguageUnit> UserDataControl::SelectLanguageList() {
    return ParseTable<ProtoData::LanguageUnitColl, ProtoData::LanguageUnit>(LanguageUnitBytes,
                                                                            "LanguageUnit");
}
TableDic<int, ProtoData::LanguageUnit> UserDataControl::SelectLanguageDic() {
    return BuildTableDic<int>(
        languageLists, [](auto& r) { return r.id(); }, "LanguageUnit");
}

// Save files.

std::string UserDataControl::GameFilePath(const char* prefix) const {
    return savePathPre + prefix + std::to_string(mGameSystem.currentindex()) + ".dat";
}

SaveList<ProtoData::BagItem> UserDataControl::SelectBagItem() {
    bagitemPath = GameFilePath("/bagItem_");
    return Ienumer2List<ProtoData::BagItem>(ReadSaveColl<ProtoData::BagItemColl>(bagitemPath).unit());
}
void UserDataControl::UpdateAllBagItem(const SaveList<ProtoData::BagItem>& list) {
    bagitemPath = GameFilePath("/bagItem_");
    WriteSaveColl<ProtoData::BagItemColl>(bagitemPath, list);
}
void UserDataControl::DeleteAllBagitemData() {
    DeleteIfExists(GameFilePath("/bagItem_"));
}

SaveList<ProtoData::EquipmentItem> UserDataControl::SelectEquipmentItem() {
    equipmentItemPath = GameFilePath("/equipmentItem_");
    return Ienumer2List<ProtoData::EquipmentItem>(
        ReadSaveColl<ProtoData::EquipmentItemColl>(equipmentItemPath).unit());
}
void UserDataControl::UpdateAllEquipmentItem(const SaveList<ProtoData::EquipmentItem>& list) {
    equipmentItemPath = GameFilePath("/equipmentItem_");
    WriteSaveColl<ProtoData::EquipmentItemColl>(equipmentItemPath, list);
}
void UserDataControl::DeleteAllEquipmentItemData() {
    DeleteIfExists(GameFilePath("/equipmentItem_"));
}

SaveDic<int, ProtoData::SceneItemDataSave> UserDataControl::SelectSceneItem() {
    sceneItemDataSavePath = GameFilePath("/sceneItemDataSave_");
    SaveDic<int, ProtoData::SceneItemDataSave> dic;
    auto coll = ReadSaveColl<ProtoData::SceneItemDataSaveColl>(sceneItemDataSavePath);
    int position = 0;
    for (auto& r : *coll.mutable_unit())
        dic.emplace(position++, std::make_shared<ProtoData::SceneItemDataSave>(std::move(r)));
    return dic;
}
void UserDataControl::UpdateAllSceneItem(const SaveDic<int, ProtoData::SceneItemDataSave>& dic) {
    sceneItemDataSavePath = GameFilePath("/sceneItemDataSave_");
    WriteSaveDic<ProtoData::SceneItemDataSaveColl>(sceneItemDataSavePath, dic);
}
void UserDataControl::DeleteAllSceneItemData() {
    DeleteIfExists(GameFilePath("/sceneItemDataSave_"));
}

SaveDic<std::string, ProtoData::SpecialData> UserDataControl::SelectSpecial() {
    specialDataPath = GameFilePath("/specialData_");
    return ReadSaveDic<ProtoData::SpecialDataColl, std::string, ProtoData::SpecialData>(
        specialDataPath, [](auto& r) { return r.specialid(); });
}
void UserDataControl::UpdateAllSpecial(const SaveDic<std::string, ProtoData::SpecialData>& dic) {
    specialDataPath = GameFilePath("/specialData_");
    WriteSaveDic<ProtoData::SpecialDataColl>(specialDataPath, dic);
}
void UserDataControl::DeleteAllSpecialData() {
    DeleteIfExists(GameFilePath("/specialData_"));
}

SaveDic<std::string, ProtoData::NPC> UserDataControl::SelectNPC() {
    npcPath = GameFilePath("/npc_");
    return ReadSaveDic<ProtoData::NPCColl, std::string, ProtoData::NPC>(npcPath,
                                                                        [](auto& r) { return r.npcid(); });
}
void UserDataControl::UpdateAllNPC(const SaveDic<std::string, ProtoData::NPC>& dic) {
    npcPath = GameFilePath("/npc_");
    WriteSaveDic<ProtoData::NPCColl>(npcPath, dic);
}
void UserDataControl::DeleteAllNPCData() {
    DeleteIfExists(GameFilePath("/npc_"));
}

SaveDic<std::string, ProtoData::LetterStatus> UserDataControl::SelectLetterStatus() {
    letterStatusPath = GameFilePath("/letterStatus_");
    return ReadSaveDic<ProtoData::LetterStatusColl, std::string, ProtoData::LetterStatus>(
        letterStatusPath, [](auto& r) { return r.id(); });
}
void UserDataControl::UpdateAllLetterStatus(const SaveDic<std::string, ProtoData::LetterStatus>& dic) {
    letterStatusPath = GameFilePath("/letterStatus_");
    WriteSaveDic<ProtoData::LetterStatusColl>(letterStatusPath, dic);
}
void UserDataControl::DeleteAllLetterStatusData() {
    DeleteIfExists(GameFilePath("/letterStatus_"));
}

std::shared_ptr<ProtoData::TPlayer> UserDataControl::SelectPlayer() {
    tPLayerPath = GameFilePath("/tPlayer_");
    auto coll = ReadSaveColl<ProtoData::TPlayerColl>(tPLayerPath);
    if (coll.unit_size() == 0) return nullptr;
    return std::make_shared<ProtoData::TPlayer>(std::move(*coll.mutable_unit(0)));
}
bool UserDataControl::UpdatePlayer(const ProtoData::TPlayer& player) {
    tPLayerPath = GameFilePath("/tPlayer_");
    ProtoData::TPlayerColl coll;
    *coll.add_unit() = player;
    return Write(tPLayerPath, Records::Write(coll));
}
void UserDataControl::DeleteAllPlayerData() {
    DeleteIfExists(GameFilePath("/tPlayer_"));
}

SaveDic<int, ProtoData::GameFile> UserDataControl::SelectGameFileDictionary() {
    gameFilePath = savePathPre + "/gameFile.dat";
    return ReadSaveDic<ProtoData::GameFileColl, int, ProtoData::GameFile>(gameFilePath,
                                                                          [](auto& r) { return r.index_(); });
}
bool UserDataControl::UpdateAllGameFile(const SaveDic<int, ProtoData::GameFile>& dic) {
    gameFilePath = savePathPre + "/gameFile.dat";
    return WriteSaveDic<ProtoData::GameFileColl>(gameFilePath, dic);
}
void UserDataControl::DeleteGameFileByIndex(int index) {
    auto dic = SelectGameFileDictionary();
    if (dic.empty()) return;
    dic.erase(index);
    UpdateAllGameFile(dic);
}

// Coins and the current game file.

void UserDataControl::ShowCoins() const {
    if (UIInfoDirector::mInstance) UIInfoDirector::mInstance->ShowCoinChange(mGameSystem.coin());
}

bool UserDataControl::UpdateGameSystem() {
    bool written = Write(gameSystemPath, Records::Write(mGameSystem));
    ShowCoins();
    return written;
}

int UserDataControl::GetCoins() const {
    return mGameSystem.coin();
}

void UserDataControl::SetCoins(int num) {
    mGameSystem.set_coin(num);
    ShowCoins();
}

void UserDataControl::AddCoins(int num) {
    SetCoins(mGameSystem.coin() + num);
}

bool UserDataControl::ReduceConin(int num) {
    if (mGameSystem.coin() < num) return false;
    mGameSystem.set_coin(mGameSystem.coin() - num);
    UpdateGameSystem();
    return true;
}

bool UserDataControl::JudgeCoin(int num) const {
    return mGameSystem.coin() >= num;
}

void UserDataControl::UpdateCurFileNumber(int number) {
    mGameSystem.set_currentindex(number);
    UpdateGameSystem();
}

void UserDataControl::SetCurFileNumber(int number) {
    engine::Prefs::SetInt("CurFileNumber", number);
}
