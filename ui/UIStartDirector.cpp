/*
 * Runs the start scene: its screens, its shared dialogs, the live and dead game-file lists, and
 * the ways into a game. GetCurgameFileDictionary reads the stored files into dictionaries, and the
 * list builders and limit checks work from those, so it has to run after the stored files change.
 * The chosen row is held in curGameFile, which screen and list changes drop. A paid action goes
 * from a yes/no dialog through TipsGeneralDoubleBtn_Yes to the store's CoinPurchase; the
 * Callback_IAP methods then apply what was bought and redraw the live list.
 */
#include "ui/UIStartDirector.h"

#include <fmt/format.h>

#include "data/GameDataKit.h"
#include "data/LanguageSeting.h"
#include "data/UserDataControl.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Random.h"
#include "engine/SceneManager.h"
#include "engine/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/ToggleGroup.h"
#include "ui/GameFilePrefab.h"
#include "ui/LoadingDirector.h"
#include "ui/UIEdgeExit.h"
#include "ui/UIIapItem.h"
#include "ui/UIStoreDirector.h"
#include "ui/UITextIds.h"

namespace {

// The project's own pages stand in for the social pages and the feedback mail.
constexpr const char* kProjectPage = "https://survival.example.invalid/";
constexpr const char* kNewsPage = "https://survival.example.invalid/news";
constexpr const char* kFeedbackMail =
    "mailto:feedback@survival.example.invalid?subject=Survival%20feedback&body=";

constexpr const char* kFirstVisitNotice =
    "因为防作弊和存档优化的原因数据读取的方式做了改变,之前的老版本玩家的数据会丢失(只有金币迁移), "
    "看条这条公告的老玩家先卸载老版本在安装新版本,不然进去游戏会报错.新玩家不影响\n"
    "暂时定的补偿是400金币.大家有什么建议可以在Vellox的论坛反应";

// An empty reference is skipped, so a scene without one of the panels still runs the rest;
// ShowOwner and SetText keep the same rule.
void Show(const engine::Ref<engine::GameObject>& obj, bool shown) {
    if (obj) obj->SetActive(shown);
}

// Switches the whole object that carries the widget, not just the widget component.
template <typename T>
void ShowOwner(const engine::Ref<T>& widget, bool shown) {
    if (widget) widget->gameObject()->SetActive(shown);
}

void SetText(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (label) label->text = text;
}

// Gives -1 when the button is empty or carries no UIIapItem; the result travels through the dialog
// to CoinPurchase.
int IapIndexOf(const engine::Ref<engine::Button>& button) {
    if (!button) return -1;
    auto* item = button->GetComponent<UIIapItem>();
    return item ? item->index : -1;
}

// Rebinds a dialog button to one action of the director, or to none.
template <typename Fn>
void Rebind(const engine::Ref<engine::Button>& button, UIStartDirector* director, Fn fn) {
    if (!button) return;
    // The dialogs reuse their buttons, so old listeners go first; otherwise a confirm button last
    // used for a deletion would run that deletion again beside its new action.
    button->onClick.RemoveAllListeners();
    // The listener holds a Ref and tests it when clicked, so a click does nothing once the
    // director's Ref is empty.
    engine::Ref<UIStartDirector> self(director);
    button->onClick.AddListener([self, fn] {
        if (self) fn(*self);
    });
}

void Unbind(const engine::Ref<engine::Button>& button) {
    if (button) button->onClick.RemoveAllListeners();
}

}  // namespace

void UIStartDirector::Awake() {
    mInstant = this;
}

void UIStartDirector::OnDestroy() {
    // Clears the pointer only if it is still this one, so a director that registered later keeps
    // its place.
    if (mInstant == this) mInstant = nullptr;
}

void UIStartDirector::Start() {
    StartCoroutine(StartMenu());
}

// The order matters: Init closes all dialogs, so the notices have to come after it or they would
// be hidden at once.
engine::Routine UIStartDirector::StartMenu() {
    co_await engine::WaitForSeconds{0.5f};
    Init();
    ToMain();
    ShowStartupNotices();
}

void UIStartDirector::Init() {
    GetCurgameFileDictionary();
    // Remembers the grid's laid-out size and position before any list is built.
    // DynamicFileGridSize works from these values for both grids, so repeated redraws do not add
    // up.
    if (gameFileGrid_active)
        if (auto* rt = gameFileGrid_active->GetComponent<engine::RectTransform>()) {
            fileGrid_size = rt->sizeDelta;
            fileGrid_anchor = rt->anchoredPosition;
        }
    TipsAllClear();
    Show(storeCanvas, false);
}

// The first two visits show the notice about older versions. Save files found damaged (and
// moved aside) are named, so a player whose game files seem gone knows why.
void UIStartDirector::ShowStartupNotices() {
    std::string text;
    int tipCount = engine::Prefs::GetInt("tipCount", 0);
    // The counter goes from 0 to 1 to 2 over the first two visits; at 2 the notice stays away.
    if (tipCount <= 1) {
        text = kFirstVisitNotice;
        engine::Prefs::SetInt("tipCount", tipCount + 1);
    }
    auto& moved = UserDataControl::movedAsideFiles;
    if (!moved.empty()) {
        std::string names;
        for (const auto& path : moved) names += "\n" + path;
        std::string notice = LanguageSeting::GetString(UITextIds::kDamagedFilesMovedAside);
        // The names take the place of the three characters "{0}"; a translation without that
        // marker is shown without the names.
        if (auto at = notice.find("{0}"); at != std::string::npos) notice.replace(at, 3, names);
        // Both notices share one dialog, because a second TipsGeneralText call would replace the
        // first text.
        text = text.empty() ? notice : text + "\n\n" + notice;
        // The list is static, so it is emptied once told; a later return to this scene does not
        // repeat it.
        moved.clear();
    }
    if (!text.empty()) TipsGeneralText(text);
}

// --- Screens -------------------------------------------------------------------------------------

void UIStartDirector::CanvasSkip(const std::string& name) {
    // Canvases are matched by object name, so renaming one in the scene breaks its screen. A name
    // that matches none hides every canvas in the list.
    for (auto& canvas : allCanvas) Show(canvas, canvas && canvas->name == name);
    curGameFile.reset();
    if (name == "Canvas-file") {
        GetCurgameFileDictionary();
        // A toggle that is already on would not change its value, so its list is drawn directly;
        // otherwise switching it on is left to bring up the list through its change handler.
        if (toggle_active) {
            if (toggle_active->isOn())
                ShowActiveList();
            else
                toggle_active->SetIsOn(true);
        }
    }
}

void UIStartDirector::ToMain() {
    CanvasSkip("Canvas-main");
}
void UIStartDirector::ToFile() {
    CanvasSkip("Canvas-file");
}
void UIStartDirector::ToSetting() {
    CanvasSkip("Canvas-setting");
}
void UIStartDirector::ToShop() {
    CanvasSkip("Canvas-shop");
}

void UIStartDirector::ShowStore(bool show) {
    Show(storeCanvas, show);
}

// Without a store canvas the result is an empty list, so callers can loop over it unchecked.
std::vector<UIIapItem*> UIStartDirector::StoreItems() const {
    return storeCanvas ? storeCanvas->GetComponentsInChildren<UIIapItem>(true) : std::vector<UIIapItem*>{};
}

void UIStartDirector::OnGameFileBackBtnPressed() {
    ToMain();
}

// --- Dialogs -------------------------------------------------------------------------------------

void UIStartDirector::TipsAllClear() {
    // The text, loading and one-button dialogs call this before showing themselves, so each
    // replaces whatever dialog was open.
    Show(tips_generalTextObj, false);
    Show(tips_generalButtonObj, false);
    Show(tips_generalDoubleButtonObj, false);
    Show(tips_generalLoadingObj, false);
}

void UIStartDirector::TipsExitBtnPressed() {
    TipsAllClear();
}

void UIStartDirector::TipsGeneralText(const std::string& text) {
    TipsAllClear();
    Show(tips_generalTextObj, true);
    SetText(tips_generalTextT, text);
}

void UIStartDirector::TipsGeneralLoading(const std::string& text) {
    TipsAllClear();
    Show(tips_generalLoadingObj, true);
    SetText(tips_generalLoadingT, text);
}

void UIStartDirector::TipsGeneralButton(const std::string& text, std::shared_ptr<ProtoData::GameFile> data,
                                        TipsButtonType type) {
    TipsAllClear();
    Show(tips_generalButtonObj, true);
    SetText(tips_generalButtonT, text);
    // The dialog object is reused, so the UIEdgeExit is set on each call: off for intoGame, on for
    // the other types.
    if (tips_generalButtonObj)
        if (auto* edge = tips_generalButtonObj->GetComponentInChildren<UIEdgeExit>(true))
            edge->SetEnabled(type != TipsButtonType::intoGame);
    switch (type) {
        case TipsButtonType::del:
            // The lambda keeps its own shared pointer to the file, so the record outlives a reset
            // of curGameFile while the question is open.
            Rebind(tips_generalButtonBtn, this,
                   [data](UIStartDirector& d) { d.TipsDeleteGameFilePressed(data); });
            break;
        case TipsButtonType::fullgame:
            Rebind(tips_generalButtonBtn, this, [](UIStartDirector& d) { d.TipsStartBtnPressedFullGame(); });
            break;
        case TipsButtonType::intoGame:
            Rebind(tips_generalButtonBtn, this, [](UIStartDirector&) {
                if (UIStoreDirector::mInstance) UIStoreDirector::mInstance->CallBack_IAP_PackageBuyFinial();
            });
            break;
        default:
            // A type without an action must not inherit the one bound by an earlier dialog.
            Unbind(tips_generalButtonBtn);
            break;
    }
}

// Asks a yes/no question whose answers depend on type. Only recover reads data, and only the two
// paid types use iapIndex; a type outside the three cases leaves both buttons without an action.
void UIStartDirector::TipsGeneralDoubleButton(const std::string& text,
                                              std::shared_ptr<ProtoData::GameFile> data, TipsButtonType type,
                                              int iapIndex) {
    Show(tips_generalDoubleButtonObj, true);
    SetText(tips_generalDoubleButtonT, text);
    Unbind(tips_generalDoubleButtonBtn_no);
    Unbind(tips_generalDoubleButtonBtn_yes);
    auto hideAll = [](UIStartDirector& d) { d.TipsAllClear(); };
    auto buy = [iapIndex](UIStartDirector& d) { d.TipsGeneralDoubleBtn_Yes(iapIndex); };
    switch (type) {
        case TipsButtonType::die_max:
            Rebind(tips_generalDoubleButtonBtn_no, this,
                   [](UIStartDirector& d) { d.TipsGeneralDoubleBtn_Diemax_No(); });
            // Accepting that the next death is not kept does not lift the live-file limit, so
            // NewGame_ActiveJudge still checks it.
            Rebind(tips_generalDoubleButtonBtn_yes, this, [](UIStartDirector& d) {
                d.TipsAllClear();
                d.NewGame_ActiveJudge();
            });
            break;
        case TipsButtonType::recover:
            // The restore happens later, after the purchase, when curGameFile has been reset;
            // RecoverFile finds its file through this index.
            if (data) index_recoverData = data->index_();
            Rebind(tips_generalDoubleButtonBtn_no, this, hideAll);
            Rebind(tips_generalDoubleButtonBtn_yes, this, buy);
            break;
        case TipsButtonType::addfileSlot_1:
            Rebind(tips_generalDoubleButtonBtn_no, this, hideAll);
            Rebind(tips_generalDoubleButtonBtn_yes, this, buy);
            break;
        default:
            break;
    }
}

// --- New game ------------------------------------------------------------------------------------

int UIStartDirector::ActiveLimit() const {
    // Bought slots raise the limit for live files; the dead list keeps its fixed kDeadMax.
    return kActiveOrigin + GameDataKit::GetAddGamefileCouut_Purchase();
}

// Judges activeFileDic as last read, so callers refresh it first if the stored files may have
// changed. Using >= keeps a list already above the limit counted as full.
bool UIStartDirector::Judge_Recover_IsActiveFileFull() const {
    return static_cast<int>(activeFileDic.size()) >= ActiveLimit();
}

void UIStartDirector::OnNewGameBtnPressed() {
    GetCurgameFileDictionary();
    // With room in the dead list, only the live limit is left to check.
    if (static_cast<int>(deadFileDic.size()) < kDeadMax) {
        NewGame_ActiveJudge();
        return;
    }
    if (Judge_Recover_IsActiveFileFull())
        TipsGeneralButton("存档已满,请删除部分存档以保存新存档.", nullptr, TipsButtonType::fullgame);
    TipsGeneralDoubleButton("死亡存档已满,新游戏的死亡存档将不会保存,是否开始？", nullptr,
                            TipsButtonType::die_max, -1);
}

// With a live slot free this opens the store canvas and does not start the game;
// NewGame_intoNextScene does that.
void UIStartDirector::NewGame_ActiveJudge() {
    if (!Judge_Recover_IsActiveFileFull()) {
        Show(storeCanvas, true);
        CanvasSkip("");
        return;
    }
    TipsGeneralButton("存档已满,请删除部分存档以保存新存档.", nullptr, TipsButtonType::fullgame);
}

void UIStartDirector::TipsStartBtnPressedFullGame() {
    ToFile();
    TipsAllClear();
    TipsGeneralText("请删除一个死亡存档开始新游戏!");
}

void UIStartDirector::TipsGeneralDoubleBtn_Diemax_No() {
    TipsAllClear();
    ToFile();
    // ToFile brings up the live list, so the history toggle is set after it; the other way round
    // the player would end on the live list.
    if (toggle_history) toggle_history->SetIsOn(true);
    TipsGeneralText(LanguageSeting::GetString(UITextIds::kDeadListFull));
}

// Whatever led here (the shop's start button or a purchase), a full live list starts no game.
void UIStartDirector::NewGame_intoNextScene() {
    // Time may have passed in the store since the last check, so the files are read and judged
    // again.
    GetCurgameFileDictionary();
    if (Judge_Recover_IsActiveFileFull()) {
        Show(storeCanvas, false);
        TipsGeneralButton("存档已满,请删除部分存档以保存新存档.", nullptr, TipsButtonType::fullgame);
        return;
    }
    int index = GameDataKit::GetAllGamefileIndex() + 1;
    // A game that took this index and was never saved leaves no counters to the new one.
    GameDataKit::DeleteGameFilePrefs(index);
    // The new number is made current before the scene changes, so what follows works on the new
    // game and not on the one played last.
    if (UserDataControl::mInstance) UserDataControl::mInstance->UpdateCurFileNumber(index);
    LoadingDirector::next = "ComicInterlude";
    // The comic is loaded directly; the loading screen comes after its last page, through
    // LoadThrough.
    engine::SceneManager::LoadScene("ComicInterlude");
}

// --- Continue, delete, restore, slots ------------------------------------------------------------

void UIStartDirector::OnGameFileStartBtnPressed() {
    if (!curGameFile) {
        TipsGeneralText("你需要选择一个存档！");
        return;
    }
    // A dead file cannot be continued; it has to be restored first, which clears its dead mark.
    if (curGameFile->dead()) {
        TipsGeneralText("你选择了一个死亡存档!");
        return;
    }
    if (UserDataControl::mInstance) UserDataControl::mInstance->UpdateCurFileNumber(curGameFile->index_());
    LoadingDirector::LoadThrough("PlayerInfo");
    // Dropped only now, since the index is read from it above.
    curGameFile.reset();
}

void UIStartDirector::OnGameFileDelBtnPressed() {
    if (!curGameFile) {
        TipsGeneralText("请选择一个要删除的存档");
        return;
    }
    TipsGeneralButton("是否删除该存档？", curGameFile, TipsButtonType::del);
}

// Deletes the file from storage, then reads the dictionaries again and redraws the list the player
// was on, as told by cur_gameFileType. The parameter keeps the record alive while the dictionaries
// holding it are cleared.
void UIStartDirector::TipsDeleteGameFilePressed(std::shared_ptr<ProtoData::GameFile> data) {
    if (!data) return;
    curGameFileDic.erase(data->index_());
    GameDataKit::DeleteGameFileByIndex(data->index_());
    TipsAllClear();
    DestroyAllRows();
    GetCurgameFileDictionary();
    if (cur_gameFileType == GameFileType::history)
        InitFile_History();
    else
        InitFile_Active();
    curGameFile.reset();
}

void UIStartDirector::OnGameFileRecoverBtnPressed() {
    if (!curGameFile) {
        TipsGeneralText("你必须选择一个存档!");
        return;
    }
    // A restored file moves to the live list, so there must be room before the player is asked to
    // pay.
    if (Judge_Recover_IsActiveFileFull()) {
        TipsGeneralText("激活的存档已满,需要删除一些！");
        return;
    }
    if (curGameFile->dead())
        TipsGeneralDoubleButton("是否花费500金币恢复这个死亡存档？", curGameFile, TipsButtonType::recover,
                                IapIndexOf(recoverBtn));
    // The dialog has already stored the index, so dropping the selection does not affect the
    // restore.
    curGameFile.reset();
}

void UIStartDirector::OnFileAddBtnPressed() {
    TipsGeneralDoubleButton(LanguageSeting::GetString(UITextIds::kBuyOneSlot), nullptr,
                            TipsButtonType::addfileSlot_1, IapIndexOf(addFileSlotBtn));
}

void UIStartDirector::TipsGeneralDoubleBtn_Yes(int iapIndex) {
    StartCoroutine(PurchaseAfterAWhile(iapIndex));
    curGameFile.reset();
    // The loading dialog hides the question and its yes button, so the player cannot start a
    // second purchase during the wait.
    TipsGeneralLoading(LanguageSeting::GetString(UITextIds::kPurchaseWaiting));
}

// Waits between 0.5 and 1.5 s before the purchase, while the loading dialog is up.
engine::Routine UIStartDirector::PurchaseAfterAWhile(int iapIndex) {
    co_await engine::WaitForSeconds{engine::Random::Range(0.5f, 1.5f)};
    UIStoreDirector::CoinPurchase(iapIndex);
}

void UIStartDirector::Callback_IAP_RestoreArchive() {
    RecoverFile();
    TipsAllClear();
    // RecoverFile has drawn the live list, but the toggle may still stand on history; this brings
    // the two back in line.
    if (toggle_active) {
        if (toggle_active->isOn())
            ShowActiveList();
        else
            toggle_active->SetIsOn(true);
    }
    TipsAllClear();
}

void UIStartDirector::Callback_IAP_AddOneArchiveSlot() {
    // Must come before the redraw, because InitFile_Active asks ActiveLimit for the number of
    // rows. With two live files and a limit going from 3 to 4, the list gains a second empty row
    // and its label reads "2 / 4".
    GameDataKit::SetAddGamefileCouut_Purchase();
    TipsAllClear();
    DestroyAllRows();
    InitFile_Active();
    TipsAllClear();
}

// Brings a dead file back: makes it current, refills its stored player, clears its dead mark and
// redraws the live list. The current index is set first because GetPlayer and UpdatePlayer take no
// index of their own. A negative index means no file was chosen, and nothing happens.
void UIStartDirector::RecoverFile() {
    if (index_recoverData < 0 || !UserDataControl::mInstance) return;
    // In memory only: "/gameSystem.dat" follows when the player next picks a game file.
    UserDataControl::mInstance->mGameSystem.set_currentindex(index_recoverData);

    // Without a stored player there is nothing to refill: a made-up record would carry no
    // position and put the player at the world origin, while none starts them at full vitals.
    if (auto player = GameDataKit::GetPlayer()) {
        player->set_health(100);
        player->set_hunger(100);
        player->set_thirst(100);
        player->set_immunity(100);
        player->set_manual(100);
        GameDataKit::UpdatePlayer(*player);
    } else {
        engine::Log::Warning("UIStartDirector: game file {} has no stored player to restore",
                             index_recoverData);
    }

    auto dic = GameDataKit::GetGameFileDic();
    if (auto it = dic.find(index_recoverData); it != dic.end()) it.value()->set_dead(false);
    GameDataKit::UpdateAllGameFileDictionary(dic);
    // Reading the dictionaries again after the write moves the file from deadFileDic to
    // activeFileDic, which the redraw below relies on.
    GetCurgameFileDictionary();
    ShowActiveList();
}

// --- Lists ---------------------------------------------------------------------------------------

void UIStartDirector::GameFileDataClear() {
    curGameFileDic.clear();
    activeFileDic.clear();
    deadFileDic.clear();
}

// Rebuilds the three dictionaries from storage. A file that is not actived stays in curGameFileDic
// but enters neither list, so it takes up no slot in either limit.
void UIStartDirector::GetCurgameFileDictionary() {
    GameFileDataClear();
    curGameFileDic = GameDataKit::GetGameFileDic();
    for (const auto& [index, file] : curGameFileDic) {
        if (!file->actived()) continue;
        if (file->dead())
            deadFileDic.emplace(index, file);
        else
            activeFileDic.emplace(index, file);
    }
}

void UIStartDirector::UpdateToggleChange_FileNode(engine::Toggle* toggle) {
    // Switching between grouped toggles also reports the one going off; only the one now on may
    // draw its list.
    if (!toggle || !toggle->isOn()) return;
    if (toggle->gameObject()->name == "toggle-active")
        ShowActiveList();
    else if (toggle->gameObject()->name == "toggle-history")
        ShowHistoryList();
}

// Swaps the panels and buttons to the live side: start is offered here, recover on the history
// side. The selection is dropped so that no button acts on a file from the list just left, and
// cur_gameFileType records which list a deletion must redraw.
void UIStartDirector::ShowActiveList() {
    Show(fileNode_active, true);
    Show(fileNode_history, false);
    ShowOwner(startBtn, true);
    ShowOwner(recoverBtn, false);
    curGameFile.reset();
    DestroyAllRows();
    InitFile_Active();
    cur_gameFileType = GameFileType::active;
}

void UIStartDirector::ShowHistoryList() {
    Show(fileNode_active, false);
    Show(fileNode_history, true);
    ShowOwner(startBtn, false);
    ShowOwner(recoverBtn, true);
    curGameFile.reset();
    DestroyAllRows();
    InitFile_History();
    cur_gameFileType = GameFileType::history;
}

// Empties both grids, so either list can be rebuilt without leaving rows behind.
void UIStartDirector::DestroyAllRows() {
    for (auto* grid : {gameFileGrid_active.get(), gameFileGrid_history.get()}) {
        if (!grid) continue;
        auto* t = grid->transform();
        // The loop ends only because DestroyImmediate lowers childCount at once; a destroy put off
        // to the end of the frame would keep it running forever.
        while (t->childCount() > 0)
            engine::Object::DestroyImmediate(t->GetChild(t->childCount() - 1)->gameObject());
    }
}

// Draws the live files first, then empty rows up to the limit. Two files with a limit of 4 give
// two filled rows, two empty ones and the label "2 / 4". The caller has to clear the old rows
// first, since this only adds.
void UIStartDirector::InitFile_Active() {
    const int limit = ActiveLimit();
    int rows = 0;
    for (const auto& [index, file] : activeFileDic) {
        InitChildForGrid(gameFileGrid_active, file);
        ++rows;
    }
    for (; rows < limit; ++rows) InitChildForGrid(gameFileGrid_active, nullptr);
    SetText(fileIndex_activeT, fmt::format("{} / {}", activeFileDic.size(), limit));
    DynamicFileGridSize(limit, gameFileGrid_active, true);
}

// The dead list gets no empty rows, so its grid is sized by the number of files and not by
// kDeadMax.
void UIStartDirector::InitFile_History() {
    for (const auto& [index, file] : deadFileDic) InitChildForGrid(gameFileGrid_history, file);
    SetText(fileIndex_historyT, fmt::format("{} / {}", deadFileDic.size(), kDeadMax));
    DynamicFileGridSize(static_cast<int>(deadFileDic.size()), gameFileGrid_history, true);
}

// Adds one row to the grid; null data picks the empty-slot prefab. Without a grid or a matching
// prefab no row is made.
void UIStartDirector::InitChildForGrid(engine::GameObject* grid, std::shared_ptr<ProtoData::GameFile> data) {
    const auto& prefab = data ? gameFilePrefab : gameFilePrefab_empty;
    if (!grid || !prefab) return;
    auto* row = engine::Instantiate(*prefab, grid->transform());
    row->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
    if (auto* toggle = row->GetComponent<engine::Toggle>()) {
        // Set without notice, and before the group and listener are attached, so building a row
        // never counts as choosing it.
        toggle->SetIsOnWithoutNotify(false);
        toggle->SetGroup(grid->GetComponent<engine::ToggleGroup>());
        engine::Ref<GameFilePrefab> prefabRow(row->GetComponent<GameFilePrefab>());
        engine::Ref<engine::Toggle> self(toggle);
        // The listener tests both Refs before use, because rows are destroyed and rebuilt on each
        // redraw.
        toggle->onValueChanged.AddListener([prefabRow, self](bool) {
            if (prefabRow && self) prefabRow->OnToggleChanged(self.get());
        });
    }
    // The prefab was chosen above while data was still held; from here on data is moved away and
    // must not be read.
    if (auto* file = row->GetComponent<GameFilePrefab>()) file->Init(std::move(data));
}

void UIStartDirector::DynamicFileGridSize(int count, engine::GameObject* grid, bool is_start) {
    if (!grid) return;
    // Three rows fit the laid-out size, and each further one adds 140 to the height. A count of 5
    // gives extra = 2, so the grid grows by 280 and moves down by 140; with a pivot at mid-height,
    // that half step keeps the top edge in place.
    int extra = std::clamp(count - 3, 0, 99);
    if (extra == 0) return;
    if (auto* rt = grid->GetComponent<engine::RectTransform>()) {
        rt->sizeDelta = {fileGrid_size.x, fileGrid_size.y + 140.0f * extra};
        rt->anchoredPosition = {fileGrid_anchor.x, fileGrid_anchor.y - 70.0f * extra};
    }
    if (is_start)
        if (auto* scroll = grid->GetComponentInParent<engine::ScrollRect>())
            scroll->SetNormalizedPosition({1.0f, 1.0f});
}

// --- Links ---------------------------------------------------------------------------------------

void UIStartDirector::FacebookBtnPressed() {
    engine::Application::OpenURL(kProjectPage);
}
void UIStartDirector::TwitterBtnPressed() {
    engine::Application::OpenURL(kNewsPage);
}
void UIStartDirector::MailBtnPressed() {
    engine::Application::OpenURL(kFeedbackMail);
}
