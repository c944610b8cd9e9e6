#pragma once
#include <memory>
#include <string>
#include <vector>

#include "bat/Save.pb.h"
#include "data/Collections.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/ObjectTemplate.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "ui/GameFileType.h"
#include "ui/TipsButtonType.h"

class UIIapItem;

// The start menu: its screens, the live and dead game-file lists, new game, continue, delete,
// restoring a dead game file, buying a slot, and the menu's four dialogs.
class UIStartDirector : public engine::Behaviour {
public:
    static inline UIStartDirector* mInstant = nullptr;
    // Live game files before any slot is bought; dead ones before a new game asks first.
    static constexpr int kActiveOrigin = 3;
    static constexpr int kDeadMax = 20;

    std::vector<engine::Ref<engine::GameObject>> allCanvas;
    engine::Ref<engine::GameObject> storeCanvas;

    engine::Ref<engine::GameObject> tips_generalTextObj;
    engine::Ref<engine::Text> tips_generalTextT;
    engine::Ref<engine::GameObject> tips_generalButtonObj;
    engine::Ref<engine::Text> tips_generalButtonT;
    engine::Ref<engine::Button> tips_generalButtonBtn;
    engine::Ref<engine::GameObject> tips_generalDoubleButtonObj;
    engine::Ref<engine::Text> tips_generalDoubleButtonT;
    engine::Ref<engine::Button> tips_generalDoubleButtonBtn_no, tips_generalDoubleButtonBtn_yes;
    engine::Ref<engine::GameObject> tips_generalLoadingObj;
    engine::Ref<engine::Text> tips_generalLoadingT;

    engine::Ref<engine::Toggle> toggle_active, toggle_history;
    SaveDic<int, ProtoData::GameFile> curGameFileDic;
    SaveDic<int, ProtoData::GameFile> activeFileDic;
    SaveDic<int, ProtoData::GameFile> deadFileDic;
    std::shared_ptr<ProtoData::GameFile> curGameFile;
    engine::Ref<engine::GameObject> fileNode_active, fileNode_history;
    std::shared_ptr<engine::ObjectTemplate> gameFilePrefab, gameFilePrefab_empty;
    engine::Ref<engine::GameObject> gameFileGrid_active, gameFileGrid_history;
    engine::Ref<engine::Text> fileIndex_activeT, fileIndex_historyT;
    engine::Ref<engine::Button> startBtn, recoverBtn, addFileSlotBtn;
    GameFileType cur_gameFileType = GameFileType::none;
    engine::Vector2 fileGrid_size{0.0f, 0.0f};
    engine::Vector2 fileGrid_anchor{0.0f, 0.0f};
    // The dead game file offered for restoring; negative for none.
    int index_recoverData = -1;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Screens.
    void CanvasSkip(const std::string& name);
    void ToMain();
    void ToFile();
    void ToSetting();
    void ToShop();
    // The new-game pack shop `storeCanvas` and its pack rows (hidden ones too).
    void ShowStore(bool show);
    std::vector<UIIapItem*> StoreItems() const;
    void OnGameFileBackBtnPressed();

    // Dialogs.
    void TipsGeneralText(const std::string& text);
    void TipsGeneralLoading(const std::string& text);
    void TipsGeneralButton(const std::string& text, std::shared_ptr<ProtoData::GameFile> data,
                           TipsButtonType type);
    void TipsGeneralDoubleButton(const std::string& text, std::shared_ptr<ProtoData::GameFile> data,
                                 TipsButtonType type, int iapIndex);
    void TipsAllClear();
    void TipsExitBtnPressed();

    // Buttons.
    void OnNewGameBtnPressed();
    void OnGameFileStartBtnPressed();
    void OnGameFileDelBtnPressed();
    void OnGameFileRecoverBtnPressed();
    void OnFileAddBtnPressed();
    void UpdateToggleChange_FileNode(engine::Toggle* toggle);
    void FacebookBtnPressed();
    void TwitterBtnPressed();
    void MailBtnPressed();

    // New game, and the dialogs on its way.
    void NewGame_ActiveJudge();
    void NewGame_intoNextScene();
    void TipsStartBtnPressedFullGame();
    void TipsGeneralDoubleBtn_Diemax_No();
    void TipsGeneralDoubleBtn_Yes(int iapIndex);
    void TipsDeleteGameFilePressed(std::shared_ptr<ProtoData::GameFile> data);

    // Called by the coin shop once a restore or a slot is paid for.
    void Callback_IAP_RestoreArchive();
    void Callback_IAP_AddOneArchiveSlot();

    void Init();
    void GetCurgameFileDictionary();
    void GameFileDataClear();
    // Brings the dead game file of index_recoverData back to life with full vitals.
    void RecoverFile();
    int ActiveLimit() const;
    bool Judge_Recover_IsActiveFileFull() const;
    void InitFile_Active();
    void InitFile_History();
    void DestroyAllRows();
    void DynamicFileGridSize(int count, engine::GameObject* grid, bool is_start);

private:
    engine::Routine StartMenu();
    engine::Routine PurchaseAfterAWhile(int iapIndex);
    void InitChildForGrid(engine::GameObject* grid, std::shared_ptr<ProtoData::GameFile> data);
    void ShowActiveList();
    void ShowHistoryList();
    void ShowStartupNotices();
};
