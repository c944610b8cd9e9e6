#pragma once
#include <memory>
#include <string>

#include "bat/Records.h"
#include "bat/Save.pb.h"
#include "bat/StaticExcel.pb.h"
#include "data/Collections.h"

// The way the rest of the game reaches the data store: tables, save files of the current game
// file, coins and the counters kept in the key-value store.
class GameDataKit {
public:
    GameDataKit() = delete;

    // The store's own collections (empty ones while there is no store).
    static const TableList<ProtoData::TItem>& GetAllItemList();
    static const TableDic<std::string, ProtoData::TItem>& GetAllItemDictionary();
    static const TableList<ProtoData::TDrug>& GetDrugList();
    static const TableDic<std::string, ProtoData::TDrug>& GetDrugDictionary();
    static const TableList<ProtoData::TFood>& GetFoodList();
    static const TableDic<std::string, ProtoData::TFood>& GetFoodDictionary();
    static const TableList<ProtoData::TWeapon>& GetWeaponList();
    static const TableDic<std::string, ProtoData::TWeapon>& GetWeaponDictionary();
    static const TableList<ProtoData::TArmor>& GetArmorList();
    static const TableDic<std::string, ProtoData::TArmor>& GetArmorDictionary();
    static const TableList<ProtoData::TTool>& GetToolList();
    static const TableDic<std::string, ProtoData::TTool>& GetToolDictionary();
    static const TableList<ProtoData::TCar>& GetCarList();
    static const TableDic<std::string, ProtoData::TCar>& GetCarDictionary();
    static const TableList<ProtoData::TStaff>& GetStaffList();
    static const TableDic<std::string, ProtoData::TStaff>& GetStaffDictionary();
    static const TableList<ProtoData::TLetter>& GetLetterList();
    static const TableDic<std::string, ProtoData::TLetter>& GetLetterDictionary();
    static const TableList<ProtoData::HandbookOrigin>& GetHandbookOriginList();
    static const TableDic<std::string, ProtoData::HandbookOrigin>& GetHandbookOriginDictionary();
    static const TableList<ProtoData::HandbookTarget>& GetHandbookTargetList();
    static const TableDic<std::string, ProtoData::HandbookTarget>& GetHandbookTargetDictionary();
    static const TableList<ProtoData::NPCHandbookOrigin>& GetNPCHandbookOriginList();
    static const TableDic<std::string, ProtoData::NPCHandbookOrigin>& GetNPCHandbookOriginDictionary();
    static const TableList<ProtoData::NPCHandbookTarget>& GetNPCHandbookTargetList();
    static const TableDic<std::string, ProtoData::NPCHandbookTarget>& GetNPCHandbookTargetDictionary();
    static const TableList<ProtoData::Resolve>& GetResolveList();
    static const TableDic<std::string, ProtoData::Resolve>& GetResolveDictionary();
    static const TableList<ProtoData::AppPurchase>& GetAppPurchaseList();
    static const TableDic<int, ProtoData::AppPurchase>& GetAppPurchaseDictionary();
    static const TableDic<int, ProtoData::LanguageUnit>& GetLanguageDictionary();
    // The NPC screen marks on the loaded row whether an NPC recipe can be made; false without such a row.
    static bool SetNPCHandbookTargetStatus(const std::string& id, bool status);

    // Save files of the current game file; every read is a new collection read from disk. Every write
    // returns whether it reached the disk (false without a store).
    static SaveList<ProtoData::BagItem> GetBagItemList();
    static bool UpdateAllBagItemList(const SaveList<ProtoData::BagItem>& list);
    static SaveList<ProtoData::EquipmentItem> GetEquipmentItemList();
    static bool UpdateAllEquipmentItemList(const SaveList<ProtoData::EquipmentItem>& list);
    static SaveDic<int, ProtoData::SceneItemDataSave> GetSceneItemDictionary();
    static bool UpdateAllSceneItem(const SaveDic<int, ProtoData::SceneItemDataSave>& dic);
    static SaveDic<std::string, ProtoData::SpecialData> GetAllSpecialDataDictionary();
    static bool UpdateAllSpecialItem(const SaveDic<std::string, ProtoData::SpecialData>& dic);
    static SaveDic<std::string, ProtoData::NPC> GetAllNPCDictionary();
    static bool UpdateAllNPC(const SaveDic<std::string, ProtoData::NPC>& dic);
    // None when no player is stored.
    static std::shared_ptr<ProtoData::TPlayer> GetPlayer();
    static bool UpdatePlayer(const ProtoData::TPlayer& player);
    static SaveDic<std::string, ProtoData::LetterStatus> GetAllLetterStatusDictionary();
    static bool UpdateAllLetterStatus(const SaveDic<std::string, ProtoData::LetterStatus>& dic);
    static SaveDic<int, ProtoData::GameFile> GetGameFileDic();
    static bool UpdateAllGameFileDictionary(const SaveDic<int, ProtoData::GameFile>& dic);

    static int GetCoin();
    static void AddCoin(int num);
    static bool ReduceCoin(int num);
    static bool JuageCoin(int num);

    // True while the current game file has no directory entry (it was never saved).
    static bool CheckIfNewGame();
    // Removes the game file's seven save files and its directory entry; its key-value entries stay.
    static void DeleteGameFileByIndex(int index);

    // Removes the per-game key-value entries of a game-file index (kills, letters, clock, weather
    // and afflictions), so a new game that takes the index starts from their defaults.
    static void DeleteGameFilePrefs(int index);

    // The highest game-file index handed out so far: the key-value counter, or the highest index
    // of the directory when the counter has fallen behind it.
    static int GetAllGamefileIndex();
    static void SetAllGamefileIndex();
    static int GetAddGamefileCouut_Purchase();
    static void SetAddGamefileCouut_Purchase();
    static bool GetCombinationLockStaus_IsLock();
    static void SetCombinationLockStaus_Unlock();
    static int GetZombieKill_Number();
    static void SetZombieKill_Number_AddOne();

    // The stacks stored in a locker's save record, in their stored order.
    static SaveList<ProtoData::BagItem> GetLockerBySpecialID(const std::string& specialID);

    template <typename T>
    static std::shared_ptr<T> DeepCopy(const T& obj) {
        return Records::Clone(obj);
    }
};
