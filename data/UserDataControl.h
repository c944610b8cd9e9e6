#pragma once
#include <array>
#include <string>
#include <unordered_set>
#include <vector>

#include "bat/Save.pb.h"
#include "bat/StaticExcel.pb.h"
#include "data/Collections.h"
#include "data/StaticTable.h"
#include "data/StaticTableFile.h"
#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/Routine.h"

// Save files that could not be read in this run; nothing is written over them.
using KeptFiles = std::unordered_set<std::string>;

// The one data store of the process: the static tables, the coins and current game file, and
// every save file. The first store survives scene loads; a later one removes itself.
class UserDataControl : public engine::Behaviour {
public:
    static inline UserDataControl* mInstance = nullptr;
    // Raised with the new count whenever the coins change; the start screen's counter listens.
    static inline engine::Event<int> ShowCoinChange;
    static inline bool isExcelLoad = false;
    // Set with isExcelLoad when a table could not be fetched or parsed (it then loads empty).
    static inline bool isExcelLoadFailed = false;
    static inline bool IsGameSystemExist = false;
    static constexpr int gameifle_active_origin = 3;
    static constexpr int gameifle_dead_max = 20;
    // Damaged save files moved aside since the start menu last told the player, by their new names.
    static inline std::vector<std::string> movedAsideFiles;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Loading of the sixteen tables. The NPC screen's status of a recipe is the one field of a loaded
    // row that may change: SetNPCHandbookTargetStatus.
    engine::Routine InitDBForAndroid();
    void InitDBForIOS();
    void InitData();
    ProtoData::GameSystem GetGameSystem();

    template <typename T, typename Range>
    static SaveList<T> Ienumer2List(Range&& records) {
        SaveList<T> list;
        for (auto& r : records) list.push_back(std::make_shared<T>(r));
        return list;
    }

    TableList<ProtoData::TItem> SelectAllItemList();
    TableDic<std::string, ProtoData::TItem> SelectAllItemDic();
    TableList<ProtoData::TDrug> SelectItemDrugList();
    TableDic<std::string, ProtoData::TDrug> SelectDrugDic();
    TableList<ProtoData::TFood> SelectItemFoodList();
    TableDic<std::string, ProtoData::TFood> SelectFoodDic();
    TableList<ProtoData::TWeapon> SelectItemWeaponList();
    TableDic<std::string, ProtoData::TWeapon> SelectWeaponDic();
    TableList<ProtoData::TArmor> SelectItemArmorList();
    TableDic<std::string, ProtoData::TArmor> SelectArmorDic();
    TableList<ProtoData::TTool> SelectItemToolList();
    TableDic<std::string, ProtoData::TTool> SelectToolDic();
    TableList<ProtoData::TCar> SelectItemCarList();
    TableDic<std::string, ProtoData::TCar> SelectCarDic();
    TableList<ProtoData::TStaff> SelectItemStaffList();
    TableDic<std::string, ProtoData::TStaff> SelectStaffDic();
    TableList<ProtoData::TLetter> SelectItemLetterList();
    TableDic<std::string, ProtoData::TLetter> SelectLetterDic();
    TableList<ProtoData::HandbookOrigin> SelectHandbookOriginList();
    TableDic<std::string, ProtoData::HandbookOrigin> SelectHandbookdOriginDic();
    TableList<ProtoData::HandbookTarget> SelectHandbookTargetList();
    TableDic<std::string, ProtoData::HandbookTarget> SelectHandbookTargetDic();
    TableList<ProtoData::NPCHandbookOrigin> SelectNPCHandbookOriginList();
    TableDic<std::string, ProtoData::NPCHandbookOrigin> SelectNPCHandbookOriginDic();
    TableList<ProtoData::NPCHandbookTarget> SelectNPCHandbookTargetList();
    TableDic<std::string, ProtoData::NPCHandbookTarget> SelectNPCHandbookTargetDic();
    TableList<ProtoData::Resolve> SelectResolveList();
    TableDic<std::string, ProtoData::Resolve> SelectResolveDic();
    TableList<ProtoData::AppPurchase> SelectAppPurchaseList();
    TableDic<int, ProtoData::AppPurchase> SelectAppPurchaseDic();
    TableList<ProtoData::LanguageUnit> SelectLanguageList();
    TableDic<int, ProtoData::LanguageUnit> SelectLanguageDic();
    // False when no row has the id.
    bool SetNPCHandbookTargetStatus(const std::string& id, bool status);

    // Save files of the current game file. A missing file reads as empty (and is created empty);
    // a file that does not parse is moved aside and reads as empty. Every write returns whether it
    // reached the disk; a failed one leaves the old file as it was.
    SaveList<ProtoData::BagItem> SelectBagItem();
    bool UpdateAllBagItem(const SaveList<ProtoData::BagItem>& list);
    void DeleteAllBagitemData();
    SaveList<ProtoData::EquipmentItem> SelectEquipmentItem();
    bool UpdateAllEquipmentItem(const SaveList<ProtoData::EquipmentItem>& list);
    void DeleteAllEquipmentItemData();
    SaveDic<int, ProtoData::SceneItemDataSave> SelectSceneItem();
    bool UpdateAllSceneItem(const SaveDic<int, ProtoData::SceneItemDataSave>& dic);
    void DeleteAllSceneItemData();
    SaveDic<std::string, ProtoData::SpecialData> SelectSpecial();
    bool UpdateAllSpecial(const SaveDic<std::string, ProtoData::SpecialData>& dic);
    void DeleteAllSpecialData();
    SaveDic<std::string, ProtoData::NPC> SelectNPC();
    bool UpdateAllNPC(const SaveDic<std::string, ProtoData::NPC>& dic);
    void DeleteAllNPCData();
    SaveDic<std::string, ProtoData::LetterStatus> SelectLetterStatus();
    bool UpdateAllLetterStatus(const SaveDic<std::string, ProtoData::LetterStatus>& dic);
    void DeleteAllLetterStatusData();
    // None when the file holds no record.
    std::shared_ptr<ProtoData::TPlayer> SelectPlayer();
    bool UpdatePlayer(const ProtoData::TPlayer& player);
    void DeleteAllPlayerData();
    SaveDic<int, ProtoData::GameFile> SelectGameFileDictionary();
    bool UpdateAllGameFile(const SaveDic<int, ProtoData::GameFile>& dic);
    bool DeleteGameFileByIndex(int index);

    // Writes "/gameSystem.dat" and shows the coins on the start screen's counter.
    bool UpdateGameSystem();

    int GetCoins() const;
    // Memory only, until the next write of the game system.
    void SetCoins(int num);
    void AddCoins(int num);
    // Writes at once when it succeeds; when the write fails the coins are put back and it returns false.
    bool ReduceConin(int num);
    bool JudgeCoin(int num) const;

    bool UpdateCurFileNumber(int number);
    static void SetCurFileNumber(int number);

    std::string excelPathPre;
    std::string savePathPre;
    std::string gameSystemPath;

    std::string bagitemPath, equipmentItemPath, sceneItemDataSavePath, specialDataPath, npcPath,
        letterStatusPath, tPLayerPath, gameFilePath;

    ProtoData::GameSystem mGameSystem;
    KeptFiles keptFiles;

    // The static tables, each with its file, bytes, rows and dictionary.
    StaticTable<ProtoData::TItemColl, ProtoData::TItem, std::string> TItemTable{
        "TItem", [](const ProtoData::TItem& r) { return r.id(); }};
    StaticTable<ProtoData::TDrugColl, ProtoData::TDrug, std::string> TDrugTable{
        "TDrug", [](const ProtoData::TDrug& r) { return r.id(); }};
    StaticTable<ProtoData::TFoodColl, ProtoData::TFood, std::string> TFoodTable{
        "TFood", [](const ProtoData::TFood& r) { return r.id(); }};
    StaticTable<ProtoData::TWeaponColl, ProtoData::TWeapon, std::string> TWeaponTable{
        "TWeapon", [](const ProtoData::TWeapon& r) { return r.id(); }};
    StaticTable<ProtoData::TArmorColl, ProtoData::TArmor, std::string> TArmorTable{
        "TArmor", [](const ProtoData::TArmor& r) { return r.id(); }};
    StaticTable<ProtoData::TToolColl, ProtoData::TTool, std::string> TToolTable{
        "TTool", [](const ProtoData::TTool& r) { return r.id(); }};
    StaticTable<ProtoData::TCarColl, ProtoData::TCar, std::string> TCarTable{
        "TCar", [](const ProtoData::TCar& r) { return r.id(); }};
    StaticTable<ProtoData::TStaffColl, ProtoData::TStaff, std::string> TStaffTable{
        "TStaff", [](const ProtoData::TStaff& r) { return r.id(); }};
    StaticTable<ProtoData::TLetterColl, ProtoData::TLetter, std::string> TLetterTable{
        "TLetter", [](const ProtoData::TLetter& r) { return r.id(); }};
    StaticTable<ProtoData::HandbookOriginColl, ProtoData::HandbookOrigin, std::string> HandbookOriginTable{
        "HandbookOrigin", [](const ProtoData::HandbookOrigin& r) { return r.id(); }};
    StaticTable<ProtoData::HandbookTargetColl, ProtoData::HandbookTarget, std::string> HandbookTargetTable{
        "HandbookTarget", [](const ProtoData::HandbookTarget& r) { return r.id(); }};
    StaticTable<ProtoData::NPCHandbookOriginColl, ProtoData::NPCHandbookOrigin, std::string>
        NPCHandbookOriginTable{"NPCHandbookOrigin",
                               [](const ProtoData::NPCHandbookOrigin& r) { return r.npcid(); }};
    StaticTable<ProtoData::NPCHandbookTargetColl, ProtoData::NPCHandbookTarget, std::string>
        NPCHandbookTargetTable{"NPCHandbookTarget",
                               [](const ProtoData::NPCHandbookTarget& r) { return r.id(); }};
    StaticTable<ProtoData::ResolveColl, ProtoData::Resolve, std::string> ResolveTable{
        "Resolve", [](const ProtoData::Resolve& r) { return r.id(); }};
    StaticTable<ProtoData::AppPurchaseColl, ProtoData::AppPurchase, int> AppPurchaseTable{
        "AppPurchase", [](const ProtoData::AppPurchase& r) { return r.index(); }};
    StaticTable<ProtoData::LanguageUnitColl, ProtoData::LanguageUnit, int> LanguageUnitTable{
        "LanguageUnit", [](const ProtoData::LanguageUnit& r) { return r.id(); }};
    // Every table in fetch order.
    const std::array<StaticTableFile*, 16> allTables = {&AppPurchaseTable,
                                                        &HandbookOriginTable,
                                                        &HandbookTargetTable,
                                                        &LanguageUnitTable,
                                                        &NPCHandbookOriginTable,
                                                        &NPCHandbookTargetTable,
                                                        &ResolveTable,
                                                        &TArmorTable,
                                                        &TCarTable,
                                                        &TDrugTable,
                                                        &TFoodTable,
                                                        &TItemTable,
                                                        &TLetterTable,
                                                        &TStaffTable,
                                                        &TToolTable,
                                                        &TWeaponTable};

    // The tables' rows and dictionaries under the names the game reads them by.
    TableList<ProtoData::TItem>& allItemLists = TItemTable.list;
    TableDic<std::string, ProtoData::TItem>& allItemDic = TItemTable.dic;
    TableList<ProtoData::TDrug>& drugLists = TDrugTable.list;
    TableDic<std::string, ProtoData::TDrug>& drugDic = TDrugTable.dic;
    TableList<ProtoData::TFood>& foodLists = TFoodTable.list;
    TableDic<std::string, ProtoData::TFood>& foodDic = TFoodTable.dic;
    TableList<ProtoData::TWeapon>& weaponLists = TWeaponTable.list;
    TableDic<std::string, ProtoData::TWeapon>& weaponDic = TWeaponTable.dic;
    TableList<ProtoData::TArmor>& armorLists = TArmorTable.list;
    TableDic<std::string, ProtoData::TArmor>& armorDic = TArmorTable.dic;
    TableList<ProtoData::TTool>& toolLists = TToolTable.list;
    TableDic<std::string, ProtoData::TTool>& toolDic = TToolTable.dic;
    TableList<ProtoData::TCar>& carLists = TCarTable.list;
    TableDic<std::string, ProtoData::TCar>& carDic = TCarTable.dic;
    TableList<ProtoData::TStaff>& staffLists = TStaffTable.list;
    TableDic<std::string, ProtoData::TStaff>& staffDic = TStaffTable.dic;
    TableList<ProtoData::TLetter>& letterLists = TLetterTable.list;
    TableDic<std::string, ProtoData::TLetter>& letterDic = TLetterTable.dic;
    TableList<ProtoData::HandbookOrigin>& handbookOriginLists = HandbookOriginTable.list;
    TableDic<std::string, ProtoData::HandbookOrigin>& handbookOriginDic = HandbookOriginTable.dic;
    TableList<ProtoData::HandbookTarget>& handbookTargetLists = HandbookTargetTable.list;
    TableDic<std::string, ProtoData::HandbookTarget>& handbookTargetDic = HandbookTargetTable.dic;
    TableList<ProtoData::NPCHandbookOrigin>& NPCHandbookOriginLists = NPCHandbookOriginTable.list;
    TableDic<std::string, ProtoData::NPCHandbookOrigin>& NPCHandbookOriginDic = NPCHandbookOriginTable.dic;
    TableList<ProtoData::NPCHandbookTarget>& NPCHandbookTargetLists = NPCHandbookTargetTable.list;
    TableDic<std::string, ProtoData::NPCHandbookTarget>& NPCHandbookTargetDic = NPCHandbookTargetTable.dic;
    TableList<ProtoData::Resolve>& resolveLists = ResolveTable.list;
    TableDic<std::string, ProtoData::Resolve>& resolveDic = ResolveTable.dic;
    TableList<ProtoData::AppPurchase>& appPurchaseLists = AppPurchaseTable.list;
    TableDic<int, ProtoData::AppPurchase>& appPurchaseDic = AppPurchaseTable.dic;
    TableList<ProtoData::LanguageUnit>& languageLists = LanguageUnitTable.list;
    TableDic<int, ProtoData::LanguageUnit>& languageDic = LanguageUnitTable.dic;

private:
    std::string GameFilePath(const char* prefix) const;
    void ShowCoins() const;
    void RunFirstRunMigration();
    void FinishFirstRunMigration();
};
