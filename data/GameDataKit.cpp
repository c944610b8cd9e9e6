/*
 * A static front for the data store and the key-value preferences. Table getters return references
 * straight into UserDataControl, or to an empty collection while there is no store. Save-file and
 * coin calls go through NeedStore first, which logs the missing store and lets the call end in an
 * empty, null, zero or false result. The counters and the lock flag live in Prefs and work without
 * a store, though the game file count also consults the stored files, and the kill count is kept
 * per current game file.
 */
#include "data/GameDataKit.h"

#include <charconv>
#include <string_view>
#include <type_traits>
#include <vector>

#include "bat/RecordText.h"
#include "data/ClampedSum.h"
#include "data/UserDataControl.h"
#include "engine/Log.h"
#include "engine/Prefs.h"

using engine::Log;
using engine::Prefs;

namespace {

// Looked up afresh on each call, since the store may come or go between calls.
UserDataControl* Store() {
    return UserDataControl::mInstance;
}

// Answers table lookups made while no store exists: empty, like a store before loading.
template <typename C>
const C& Empty() {
    // Being static, it outlives the call, so a reference to it can be returned; tables of the same
    // type share one.
    static const C empty;
    return empty;
}

// Defines one getter whose return type is taken from the store member, so the declaration in the
// header must match that member. The reference points into the store and must not be kept beyond
// the store's life.
#define GAMEDATAKIT_TABLE(fn, member)                                                             \
    const std::remove_reference_t<decltype(UserDataControl::member)>& GameDataKit::fn() {         \
        if (!Store()) return Empty<std::remove_reference_t<decltype(UserDataControl::member)>>(); \
        return Store()->member;                                                                   \
    }

// A save-file call without a store has nothing to read and nowhere to write.
bool NeedStore(const char* operation) {
    if (Store()) return true;
    Log::Error("GameDataKit: {} without a data store", operation);
    return false;
}

std::string ZombieKillKey() {
    // Without a store the count goes to file 0, under the key ZombieKill_0.
    int index = Store() ? Store()->mGameSystem.currentindex() : 0;
    return "ZombieKill_" + std::to_string(index);
}

}  // namespace

GAMEDATAKIT_TABLE(GetAllItemList, allItemLists)
GAMEDATAKIT_TABLE(GetAllItemDictionary, allItemDic)
GAMEDATAKIT_TABLE(GetDrugList, drugLists)
GAMEDATAKIT_TABLE(GetDrugDictionary, drugDic)
GAMEDATAKIT_TABLE(GetFoodList, foodLists)
GAMEDATAKIT_TABLE(GetFoodDictionary, foodDic)
GAMEDATAKIT_TABLE(GetWeaponList, weaponLists)
GAMEDATAKIT_TABLE(GetWeaponDictionary, weaponDic)
GAMEDATAKIT_TABLE(GetArmorList, armorLists)
GAMEDATAKIT_TABLE(GetArmorDictionary, armorDic)
GAMEDATAKIT_TABLE(GetToolList, toolLists)
GAMEDATAKIT_TABLE(GetToolDictionary, toolDic)
GAMEDATAKIT_TABLE(GetCarList, carLists)
GAMEDATAKIT_TABLE(GetCarDictionary, carDic)
GAMEDATAKIT_TABLE(GetStaffList, staffLists)
GAMEDATAKIT_TABLE(GetStaffDictionary, staffDic)
GAMEDATAKIT_TABLE(GetLetterList, letterLists)
GAMEDATAKIT_TABLE(GetLetterDictionary, letterDic)
GAMEDATAKIT_TABLE(GetHandbookOriginList, handbookOriginLists)
GAMEDATAKIT_TABLE(GetHandbookOriginDictionary, handbookOriginDic)
GAMEDATAKIT_TABLE(GetHandbookTargetList, handbookTargetLists)
GAMEDATAKIT_TABLE(GetHandbookTargetDictionary, handbookTargetDic)
GAMEDATAKIT_TABLE(GetNPCHandbookOriginList, NPCHandbookOriginLists)
GAMEDATAKIT_TABLE(GetNPCHandbookOriginDictionary, NPCHandbookOriginDic)
GAMEDATAKIT_TABLE(GetNPCHandbookTargetList, NPCHandbookTargetLists)
GAMEDATAKIT_TABLE(GetNPCHandbookTargetDictionary, NPCHandbookTargetDic)
GAMEDATAKIT_TABLE(GetResolveList, resolveLists)
GAMEDATAKIT_TABLE(GetResolveDictionary, resolveDic)
GAMEDATAKIT_TABLE(GetAppPurchaseList, appPurchaseLists)
GAMEDATAKIT_TABLE(GetAppPurchaseDictionary, appPurchaseDic)
GAMEDATAKIT_TABLE(GetLanguageDictionary, languageDic)

#undef GAMEDATAKIT_TABLE

bool GameDataKit::SetNPCHandbookTargetStatus(const std::string& id, bool status) {
    // The && stops before Store() is dereferenced when there is none. False therefore means either
    // no store or a store that reported failure; the other bool calls below work the same way.
    return NeedStore("SetNPCHandbookTargetStatus") && Store()->SetNPCHandbookTargetStatus(id, status);
}

SaveList<ProtoData::BagItem> GameDataKit::GetBagItemList() {
    // The records are the caller's own: changing them alters nothing stored until the list is
    // handed to UpdateAllBagItemList.
    return NeedStore("GetBagItemList") ? Store()->SelectBagItem() : SaveList<ProtoData::BagItem>{};
}
bool GameDataKit::UpdateAllBagItemList(const SaveList<ProtoData::BagItem>& list) {
    return NeedStore("UpdateAllBagItemList") && Store()->UpdateAllBagItem(list);
}
SaveList<ProtoData::EquipmentItem> GameDataKit::GetEquipmentItemList() {
    return NeedStore("GetEquipmentItemList") ? Store()->SelectEquipmentItem()
                                             : SaveList<ProtoData::EquipmentItem>{};
}
bool GameDataKit::UpdateAllEquipmentItemList(const SaveList<ProtoData::EquipmentItem>& list) {
    return NeedStore("UpdateAllEquipmentItemList") && Store()->UpdateAllEquipmentItem(list);
}
SaveDic<int, ProtoData::SceneItemDataSave> GameDataKit::GetSceneItemDictionary() {
    // An empty result may mean no store as well as nothing saved; only the log tells them apart.
    // Writing such a result back later could mistake one for the other.
    return NeedStore("GetSceneItemDictionary") ? Store()->SelectSceneItem()
                                               : SaveDic<int, ProtoData::SceneItemDataSave>{};
}
bool GameDataKit::UpdateAllSceneItem(const SaveDic<int, ProtoData::SceneItemDataSave>& dic) {
    return NeedStore("UpdateAllSceneItem") && Store()->UpdateAllSceneItem(dic);
}
SaveDic<std::string, ProtoData::SpecialData> GameDataKit::GetAllSpecialDataDictionary() {
    return NeedStore("GetAllSpecialDataDictionary") ? Store()->SelectSpecial()
                                                    : SaveDic<std::string, ProtoData::SpecialData>{};
}
bool GameDataKit::UpdateAllSpecialItem(const SaveDic<std::string, ProtoData::SpecialData>& dic) {
    return NeedStore("UpdateAllSpecialItem") && Store()->UpdateAllSpecial(dic);
}
SaveDic<std::string, ProtoData::NPC> GameDataKit::GetAllNPCDictionary() {
    return NeedStore("GetAllNPCDictionary") ? Store()->SelectNPC() : SaveDic<std::string, ProtoData::NPC>{};
}
bool GameDataKit::UpdateAllNPC(const SaveDic<std::string, ProtoData::NPC>& dic) {
    return NeedStore("UpdateAllNPC") && Store()->UpdateAllNPC(dic);
}
std::shared_ptr<ProtoData::TPlayer> GameDataKit::GetPlayer() {
    // Null without a store, so the caller has to check before using the player.
    return NeedStore("GetPlayer") ? Store()->SelectPlayer() : nullptr;
}
bool GameDataKit::UpdatePlayer(const ProtoData::TPlayer& player) {
    return NeedStore("UpdatePlayer") && Store()->UpdatePlayer(player);
}
SaveDic<std::string, ProtoData::LetterStatus> GameDataKit::GetAllLetterStatusDictionary() {
    return NeedStore("GetAllLetterStatusDictionary") ? Store()->SelectLetterStatus()
                                                     : SaveDic<std::string, ProtoData::LetterStatus>{};
}
bool GameDataKit::UpdateAllLetterStatus(const SaveDic<std::string, ProtoData::LetterStatus>& dic) {
    return NeedStore("UpdateAllLetterStatus") && Store()->UpdateAllLetterStatus(dic);
}
SaveDic<int, ProtoData::GameFile> GameDataKit::GetGameFileDic() {
    return NeedStore("GetGameFileDic") ? Store()->SelectGameFileDictionary()
                                       : SaveDic<int, ProtoData::GameFile>{};
}
bool GameDataKit::UpdateAllGameFileDictionary(const SaveDic<int, ProtoData::GameFile>& dic) {
    return NeedStore("UpdateAllGameFileDictionary") && Store()->UpdateAllGameFile(dic);
}

int GameDataKit::GetCoin() {
    // 0 without a store looks the same as an empty purse.
    return NeedStore("GetCoin") ? Store()->GetCoins() : 0;
}
void GameDataKit::AddCoin(int num) {
    // Without a store the coins are dropped, with only the log entry to show for it.
    if (NeedStore("AddCoin")) Store()->AddCoins(num);
}
bool GameDataKit::ReduceCoin(int num) {
    // Without a store the answer is false, so the caller must treat the coins as not spent.
    return NeedStore("ReduceCoin") && Store()->ReduceConin(num);
}
bool GameDataKit::JuageCoin(int num) {
    return NeedStore("JuageCoin") && Store()->JudgeCoin(num);
}

bool GameDataKit::CheckIfNewGame() {
    // With no store there is no game file to find, so the game counts as new.
    if (!NeedStore("CheckIfNewGame")) return true;
    // The test is whether the current index has an entry in the game file directory; the contents
    // of that entry do not matter.
    return GetGameFileDic().count(Store()->mGameSystem.currentindex()) == 0;
}

void GameDataKit::DeleteGameFileByIndex(int index) {
    if (!NeedStore("DeleteGameFileByIndex")) return;
    UserDataControl& store = *Store();
    // The DeleteAll calls take no index, so the file is made the current one before them. It stays
    // current afterwards, and a caller that goes on with another file must set the index again.
    store.mGameSystem.set_currentindex(index);
    store.DeleteAllBagitemData();
    store.DeleteAllEquipmentItemData();
    store.DeleteAllSceneItemData();
    store.DeleteAllSpecialData();
    store.DeleteAllNPCData();
    store.DeleteAllPlayerData();
    store.DeleteAllLetterStatusData();
    // The directory entry goes last, after the file's data. The file's preference keys are not
    // touched here; DeleteGameFilePrefs removes those.
    store.DeleteGameFileByIndex(index);
}

void GameDataKit::DeleteGameFilePrefs(int index) {
    // Keys kept per game file, without their index. A new key of this kind has to be added here or
    // it outlives its file, and ZombieKill_ must stay the same as in ZombieKillKey.
    static const char* const kPrefixes[] = {
        "ZombieKill_", "Letters_",      "CurDay_",       "CurTime_",         "DryFactor_",   "isDay_",
        "isRain_",     "horrorTime_",   "isHorrorTime_", "HorrorTimeCount_", "cold_night_",  "bleedHurt_",
        "bleedTime_",  "fractureHurt_", "fractureTime_", "diseaseHurt_",     "diseaseTime_", "coldTime_",
        "breathHurt_", "breathDebuff_", "breathTime_",   "UnderWater_"};
    // Index 3 deletes ZombieKill_3 to UnderWater_3; keys without an index, such as
    // AllGamefileIndex, are kept.
    const std::string suffix = std::to_string(index);
    for (const char* prefix : kPrefixes) Prefs::DeleteKey(prefix + suffix);
}

int GameDataKit::GetAllGamefileIndex() {
    int handedOut = Prefs::GetInt("AllGamefileIndex", 0);
    // Without a store there is no directory to compare with, and the counter is taken as it is.
    if (!Store()) return handedOut;
    // The counter lives in the key-value store, which a damaged file empties: a new game must still
    // never take the index of a game file the directory holds.
    for (const auto& [index, file] : GetGameFileDic()) {
        // The highest index wins whatever the order: a counter of 2 with files 1 and 5 stored
        // gives 5. The corrected value is only returned here; SetAllGamefileIndex writes it.
        if (index <= handedOut) continue;
        Log::Warning("GameDataKit: game file {} is stored beyond the count of {}; counting from it", index,
                     handedOut);
        handedOut = index;
    }
    return handedOut;
}
void GameDataKit::SetAllGamefileIndex() {
    // Counts on from the corrected value, so 5 becomes 6 even if the stored counter said 2. At the
    // top of the int range it stays there.
    Prefs::SetInt("AllGamefileIndex", ClampedSum(GetAllGamefileIndex(), 1));
}
int GameDataKit::GetAddGamefileCouut_Purchase() {
    return Prefs::GetInt("AddGamefileCount_purchase", 0);
}
void GameDataKit::SetAddGamefileCouut_Purchase() {
    Prefs::SetInt("AddGamefileCount_purchase", ClampedSum(GetAddGamefileCouut_Purchase(), 1));
}
bool GameDataKit::GetCombinationLockStaus_IsLock() {
    // A missing key reads as 1, so the lock starts out locked; any stored value other than 1
    // counts as unlocked.
    return Prefs::GetInt("CombinationLock", 1) == 1;
}
void GameDataKit::SetCombinationLockStaus_Unlock() {
    Prefs::SetInt("CombinationLock", 0);
}
int GameDataKit::GetZombieKill_Number() {
    return Prefs::GetInt(ZombieKillKey(), 0);
}
void GameDataKit::SetZombieKill_Number_AddOne() {
    // The key is built once, so the read and the write go to the same game file.
    std::string key = ZombieKillKey();
    Prefs::SetInt(key, ClampedSum(Prefs::GetInt(key, 0), 1));
}

// Reads a locker's contents out of the text stored in its special record. An unknown locker and an
// empty one both give an empty list, but only the unknown one is logged.
SaveList<ProtoData::BagItem> GameDataKit::GetLockerBySpecialID(const std::string& specialID) {
    SaveList<ProtoData::BagItem> items;
    // Held in a local so that the record stays alive while its text is split and read below.
    auto specials = GetAllSpecialDataDictionary();
    auto it = specials.find(specialID);
    if (it == specials.end()) {
        Log::Warning("GameDataKit: no stored locker {}", specialID);
        return items;
    }
    for (const auto& entry : RecordText::SplitClosed(it->second->data(), ';')) {
        // An entry that cannot be read is skipped and the rest still load, so the list can be
        // shorter than the stored text and its positions need not match the entries.
        if (auto item = RecordText::ReadLockerEntry(entry))
            items.push_back(std::make_shared<ProtoData::BagItem>(std::move(*item)));
        else
            Log::Warning("GameDataKit: skipping the malformed locker entry \"{}\" of {}", entry, specialID);
    }
    return items;
}
