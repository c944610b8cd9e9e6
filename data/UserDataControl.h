#pragma once
#include <string>
#include <vector>

#include "bat/Save.pb.h"
#include "bat/StaticExcel.pb.h"
#include "data/Collections.h"
#include "engine/Behaviour.h"
#include "engine/Routine.h"

// The one data store of the process: the static tables, the coins and current game file, and
// every save file. The first store survives scene loads; a later one removes itself.
class UserDataControl : public engine::Behaviour {
public:
    static inline UserDataControl* mInstance = nullptr;
    static inline bool isExcelLoad = false;
    static inline bool IsGameSystemExist = false;
    static constexpr int gameifle_active_origin = 3;
    static constexpr int gameifle_dead_max = 20;
    // Damaged save files moved aside since the start menu last told the player, by their new names.
    static inline std::vector<std::string> movedAsideFiles;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Loading of the sixteen tables.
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

    // Save files of the current game file. A missing file reads as empty (and is created empty);
    // a file that does not parse is moved aside and reads as empty.
    SaveList<ProtoData::BagItem> SelectBagItem();
    void UpdateAllBagItem(const SaveList<ProtoData::BagItem>& list);
    void DeleteAllBagitemData();
    SaveList<ProtoData::EquipmentItem> SelectEquipmentItem();
    void UpdateAllEquipmentItem(const SaveList<ProtoData::EquipmentItem>& list);
    void DeleteAllEquipmentItemData();
    SaveDic<int, ProtoData::SceneItemDataSave> SelectSceneItem();
    void UpdateAllSceneItem(const SaveDic<int, ProtoData::SceneItemDataSave>& dic);
    void DeleteAllSceneItemData();
    SaveDic<std::string, ProtoData::SpecialData> SelectSpecial();
    void UpdateAllSpecial(const SaveDic<std::string, ProtoData::SpecialData>& dic);
    void DeleteAllSpecialData();
    SaveDic<std::string, ProtoData::NPC> SelectNPC();
    void UpdateAllNPC(const SaveDic<std::string, ProtoData::NPC>& dic);
    void DeleteAllNPCData();
    SaveDic<std::string, ProtoData::LetterStatus> SelectLetterStatus();
    void UpdateAllLetterStatus(const SaveDic<std::string, ProtoData::LetterStatus>& dic);
    void DeleteAllLetterStatusData();
    // None when the file holds no record.
    std::shared_ptr<ProtoData::TPlayer> SelectPlayer();
    // False when the file could not be written.
    bool UpdatePlayer(const ProtoData::TPlayer& player);
    void DeleteAllPlayerData();
    SaveDic<int, ProtoData::GameFile> SelectGameFileDictionary();
    bool UpdateAllGameFile(const SaveDic<int, ProtoData::GameFile>& dic);
    void DeleteGameFileByIndex(int index);

    // Writes "/gameSystem.dat" and shows the coins on the start screen's counter; false when the
    // file could not be written.
    bool UpdateGameSystem();

    int GetCoins() const;
    // Memory only, until the next write of the game system.
    void SetCoins(int num);
    void AddCoins(int num);
    // Writes at once when it succeeds.
    bool ReduceConin(int num);
    bool JudgeCoin(int num) const;

    void UpdateCurFileNumber(int number);
    static void SetCurFileNumber(int number);

    std::string excelPathPre;
    std::string savePathPre;
    std::string gameSystemPath;

    std::string AppPurchasePath, HandbookOriginPath, HandbookTargetPath, LanguageUnitPath,
        NPCHandbookOriginPath, NPCHandbookTargetPath, ResolvePath, TArmorPath, TCarPath, TDrugPath, TFoodPath,
        TItemPath, TLetterPath, TStaffPath, TToolPath, TWeaponPath;
    std::string AppPurchaseBytes, HandbookOriginBytes, HandbookTargetBytes, LanguageUnitBytes,
        NPCHandbookOriginBytes, NPCHandbookTargetBytes, ResolveBytes, TArmorBytes, TCarBytes, TDrugBytes,
        TFoodBytes, TItemBytes, TLetterBytes, TStaffBytes, TToolBytes, TWeaponBytes;

    std::string bagitemPath, equipmentItemPath, sceneItemDataSavePath, specialDataPath, npcPath,
        letterStatusPath, tPLayerPath, gameFilePath;

    ProtoData::GameSystem mGameSystem;

    TableList<ProtoData::TItem> allItemLists;
    TableDic<std::string, ProtoData::TItem> allItemDic;
    TableList<ProtoData::TDrug> drugLists;
    TableDic<std::string, ProtoData::TDrug> drugDic;
    TableList<ProtoData::TFood> foodLists;
    TableDic<std::string, ProtoData::TFood> foodDic;
    TableList<ProtoData::TWeapon> weaponLists;
    TableDic<std::string, ProtoData::TWeapon> weaponDic;
    TableList<ProtoData::TArmor> armorLists;
    TableDic<std::string, ProtoData::TArmor> armorDic;
    TableList<ProtoData::TTool> toolLists;
    TableDic<std::string, ProtoData::TTool> toolDic;
    TableList<ProtoData::TCar> carLists;
    TableDic<std::string, ProtoData::TCar> carDic;
    TableList<ProtoData::TStaff> staffLists;
    TableDic<std::string, ProtoData::TStaff> staffDic;
    TableList<ProtoData::TLetter> letterLists;
    TableDic<std::string, ProtoData::TLetter> letterDic;
    TableList<ProtoData::HandbookOrigin> handbookOriginLists;
    TableDic<std::string, ProtoData::HandbookOrigin> handbookOriginDic;
    TableList<ProtoData::HandbookTarget> handbookTargetLists;
    TableDic<std::string, ProtoData::HandbookTarget> handbookTargetDic;
    TableList<ProtoData::NPCHandbookOrigin> NPCHandbookOriginLists;
    TableDic<std::string, ProtoData::NPCHandbookOrigin> NPCHandbookOriginDic;
    TableList<ProtoData::NPCHandbookTarget> NPCHandbookTargetLists;
    TableDic<std::string, ProtoData::NPCHandbookTarget> NPCHandbookTargetDic;
    TableList<ProtoData::Resolve> resolveLists;
    TableDic<std::string, ProtoData::Resolve> resolveDic;
    TableList<ProtoData::AppPurchase> appPurchaseLists;
    TableDic<int, ProtoData::AppPurchase> appPurchaseDic;
    TableList<ProtoData::LanguageUnit> languageLists;
    TableDic<int, ProtoData::LanguageUnit> languageDic;

private:
    std::string GameFilePath(const char* prefix) const;
    void ShowCoins() const;
    void RunFirstRunMigration();
};
