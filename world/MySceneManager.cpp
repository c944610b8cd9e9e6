/*
 * Keeps static lists of the map's items and turns them into save records or clears them for a
 * refresh. Code that walks the items goes through a table of pointers to the lists, which is
 * filled on Awake and emptied on OnDestroy, so saving and clearing reach items only in between. A
 * refresh asked for too early is held back by a coroutine until the world is ready.
 */
#include "world/MySceneManager.h"

#include "bat/RecordVector.h"
#include "data/GameSaveDirector.h"
#include "engine/Transform.h"
#include "world/SceneItemControl.h"
#include "world/SceneItemInit.h"

void MySceneManager::Awake() {
    mInstance = this;
    SceneItemList.clear();
    SceneitemListCLear();
    SceneItemList = {&SceneItemList_Drug, &SceneItemList_Food, &SceneItemList_Weapon, &SceneItemList_Armor,
                     &SceneItemList_Tool, &SceneItemList_Car,  &SceneItemList_Staff};
}

void MySceneManager::Start() {
    sceneEnvirementEvent = std::make_unique<SceneEnvirementEvent>();
}

void MySceneManager::OnDestroy() {
    // A newer registry may have taken over and filled the static table already; the old one must
    // not empty it.
    if (mInstance != this) return;
    mInstance = nullptr;
    SceneItemList.clear();
}

MySceneManager::ItemList* MySceneManager::ListOfType(SceneItemType type) {
    switch (type) {
        case SceneItemType::drug:
            return &SceneItemList_Drug;
        case SceneItemType::food:
            return &SceneItemList_Food;
        case SceneItemType::weapon:
            return &SceneItemList_Weapon;
        case SceneItemType::armor:
            return &SceneItemList_Armor;
        case SceneItemType::tool:
            return &SceneItemList_Tool;
        case SceneItemType::car:
            return &SceneItemList_Car;
        case SceneItemType::staff:
            return &SceneItemList_Staff;
        case SceneItemType::collection:
        case SceneItemType::seed:
        case SceneItemType::other:
            break;
    }
    return nullptr;
}

void MySceneManager::SceneItemSave() {
    // The records are rebuilt from nothing on each save. Keys count written records, not list
    // places: with two drugs, the first destroyed, and one food, the second drug gets 0 and the
    // food 1.
    SceneItemDataSaveDic.clear();
    int key = 0;
    for (ItemList* list : SceneItemList)
        for (const auto& item : *list) {
            // An item destroyed some other way reads as empty and is left out.
            if (!item) continue;
            const SceneItemProperty* p = item->sceneItem->GetProperty();
            if (!p) continue;
            auto record = std::make_shared<ProtoData::SceneItemDataSave>();
            record->set_id(item->sceneItem->Id);
            RecordVector::Set(record->mutable_pos(), item->transform()->position());
            RecordVector::Set(record->mutable_rot(), item->transform()->eulerAngles());
            record->set_dur(p->durability);
            record->set_specialid(p->specialID);
            SceneItemDataSaveDic[key++] = record;
        }
}

void MySceneManager::Item_Refresh() {
    // Clearing while the world is still being restored would miss what comes back afterwards.
    if (SceneItemInit::mInstance && !SceneItemInit::mInstance->IsWorldReady()) {
        // The flag lets one coroutine wait at a time, so several early calls end in a single
        // refresh.
        if (!refreshWaiting) {
            refreshWaiting = true;
            StartCoroutine(RefreshWhenWorldReady());
        }
        return;
    }
    // The car top-up counts the cars that exist now.
    GameSaveDirector::UpdateSpecialItemData();
    // The objects are reached through the lists, so they must be destroyed before the lists are
    // emptied. New items are asked for last, or they would be cleared too.
    ClearOldItem();
    SceneitemListCLear();
    if (SceneItemInit::mInstance) SceneItemInit::mInstance->Item_Refresh();
}

engine::Routine MySceneManager::RefreshWhenWorldReady() {
    co_await engine::WaitUntil{
        [] { return !SceneItemInit::mInstance || SceneItemInit::mInstance->IsWorldReady(); }};
    // Reset before the call, so that Item_Refresh can start a new wait if it has to.
    refreshWaiting = false;
    Item_Refresh();
}

void MySceneManager::ClearOldItem() {
    for (ItemList* list : SceneItemList)
        for (const auto& item : *list)
            if (item) Destroy(item->gameObject());
}

void MySceneManager::SceneitemListCLear() {
    // Names the lists directly because Awake calls this while the pointer table is still empty.
    for (ItemList* list :
         {&SceneItemList_Drug, &SceneItemList_Food, &SceneItemList_Weapon, &SceneItemList_Armor,
          &SceneItemList_Tool, &SceneItemList_Car, &SceneItemList_Staff})
        list->clear();
}

void MySceneManager::Rain() {
    // The event object exists only from Start on; earlier calls do nothing.
    if (sceneEnvirementEvent) sceneEnvirementEvent->Rain();
}

void MySceneManager::Sunny() {
    if (sceneEnvirementEvent) sceneEnvirementEvent->Sunny();
}

void MySceneManager::Night() {
    if (sceneEnvirementEvent) sceneEnvirementEvent->Night();
}
