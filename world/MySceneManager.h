#pragma once
#include <memory>
#include <vector>

#include "bat/Save.pb.h"
#include "data/Collections.h"
#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "world/SceneEnvirementEvent.h"
#include "world/SceneItemType.h"

class SceneItemControl;

// The registry of the world items that belong to the map (spawned or restored, InitType 0), one
// list per kind, and their save records. Dropped, thrown, installed and planted items and cars are
// never listed. The lists are static; each new registry empties them.
class MySceneManager : public engine::Behaviour {
public:
    using ItemList = std::vector<engine::Ref<SceneItemControl>>;

    static inline MySceneManager* mInstance = nullptr;

    static inline ItemList SceneItemList_Drug;
    static inline ItemList SceneItemList_Food;
    static inline ItemList SceneItemList_Weapon;
    static inline ItemList SceneItemList_Armor;
    static inline ItemList SceneItemList_Tool;
    static inline ItemList SceneItemList_Car;  // stays empty: cars keep their own special record
    static inline ItemList SceneItemList_Staff;
    // The seven lists in the order drug, food, weapon, armor, tool, car, staff.
    static inline std::vector<ItemList*> SceneItemList;
    static inline SaveDic<int, ProtoData::SceneItemDataSave> SceneItemDataSaveDic;

    std::unique_ptr<SceneEnvirementEvent> sceneEnvirementEvent;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // The list of a kind; none for collections, seeds and any other kind.
    static ItemList* ListOfType(SceneItemType type);

    // One record per listed item, keyed 0, 1, 2 ... across the lists in order.
    static void SceneItemSave();
    // The item part of the world refresh.
    void Item_Refresh();
    static void ClearOldItem();
    static void SceneitemListCLear();

    void Rain();
    void Sunny();
    void Night();

private:
    bool refreshWaiting = false;
    engine::Routine RefreshWhenWorldReady();
};
