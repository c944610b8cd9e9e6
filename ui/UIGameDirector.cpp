/*
 * Routes the play scene's interface through one instance. Screen changes go through CanvasSkip,
 * which shows the canvas of the given name and lets SetCanvasMode set the mode, the shortcut bar
 * and the bag's behaviour. Tip dialogs share one slot: opening one clears the others and rebinds
 * its button where it has one. Gameplay code pushes values into the bars, icons and car buttons,
 * while a coroutine begun in Start polls the clock and runs the countdown that ends by updating
 * the stored game entry.
 */
#include "ui/UIGameDirector.h"

#include <cmath>
#include <cstdlib>

#include "data/GameDataKit.h"
#include "data/GameSaveDirector.h"
#include "data/LanguageSeting.h"
#include "data/UserDataControl.h"
#include "engine/Log.h"
#include "engine/ObjectTemplate.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "inventory/UIBagDirector.h"
#include "inventory/UICampfireDirector.h"
#include "inventory/UILockerDirector.h"
#include "inventory/UINPCDirector.h"
#include "inventory/UINotebookDirector.h"
#include "player/CarBaseLogic.h"
#include "player/CharacterGlobleInfo.h"
#include "player/DeBuffControl.h"
#include "player/JoyStickManager.h"
#include "ui/RefreshPanelFadeIn.h"
#include "ui/UIIapItem.h"
#include "ui/UIMenuDirector.h"
#include "ui/UIStoreDirector.h"
#include "ui/UITextIds.h"
#include "world/SceneWeatherControl.h"
#include "world/UIRefreshDirector.h"

namespace {

// An unset reference is skipped, so a scene may leave out a widget without breaking its callers.
void Show(const engine::Ref<engine::GameObject>& obj, bool active) {
    if (obj) obj->SetActive(active);
}

template <typename T>
void ShowOwner(const engine::Ref<T>& widget, bool active) {
    if (widget) widget->gameObject()->SetActive(active);
}

void SetFill(const engine::Ref<engine::Image>& img, float rate) {
    if (img) img->SetFillAmount(rate);
}

void SetText(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (label) label->text = text;
}

void SetBagModle(BagModle modle) {
    if (UIBagDirector::mInstance) UIBagDirector::mInstance->bagModle = modle;
}

}  // namespace

void UIGameDirector::Awake() {
    mInstance = this;
}

void UIGameDirector::OnDestroy() {
    // Clears the pointer only if it still refers to this object, so a director that registered
    // later stays reachable.
    if (mInstance == this) mInstance = nullptr;
}

void UIGameDirector::Start() {
    // If no object has the tag, m_player stays empty and the driving checks answer no.
    m_player = engine::GameObject::FindWithTag("Player");
    // Placeholders until the player's first update.
    UpdateUIStatus_HP(0.5f);
    UpdateUIStatus_Hunger(0.7f);
    UpdateUIStatus_Thirst(0.3f);
    UpdateUIStatus_Immunity(0.5f);
    UpdateUIStatus_Manual(0.3f);
    TipsClear();
    Show(systemNoticeObj, false);
    StartCoroutine(TimeShow());
}

// Neither the player nor the car may keep moving while the controls are off screen.
void UIGameDirector::Update() {
    if (playerControlObj && !playerControlObj->activeInHierarchy())
        JoyStickManager::Callback_JoystickUnshow();
}

// Notices age after the frame's updates: every 2 s the newest line goes. The box's text is only
// rebuilt by the next notice.
void UIGameDirector::LateUpdate() {
    noticeTime += engine::Time::deltaTime;
    if (noticeTime > 2.0f) {
        if (!noticeList.empty()) noticeList.pop_back();
        noticeTime = 0.0f;
    }
}

// --- Screens -------------------------------------------------------------------------------------

void UIGameDirector::CanvasSkip(const std::string& name) {
    // Names must match exactly. A name that no canvas has, such as the empty one from ToEmptyView,
    // hides the whole list.
    for (auto& canvas : allCanvas) Show(canvas, canvas && canvas->name == name);
    Show(shortCutCanvas, true);
    if (auto* npc = UINPCDirector::mInstance) npc->HideNPCButton();
    if (UIBagDirector::mInstance) UIBagDirector::mInstance->ViewSkipAllClear();
    // Has to run last: it overrides the shortcut bar shown above and brings the main canvas back
    // under the bag.
    SetCanvasMode(name);
}

void UIGameDirector::SetCanvasMode(const std::string& name) {
    // Runs on a switch to any screen but the locker, even if the locker was not open before, so
    // the handler must cope with repeated calls.
    if (name != "Canvas-locker" && UILockerDirector::mInstance)
        UILockerDirector::mInstance->OnLockerCanvasLeft();
    if (name == "Canvas-bag") {
        curUIModle = UIModle::bag;
        Show(shortCutCanvas, true);
        // The main screen stays under the bag.
        for (auto& canvas : allCanvas)
            if (canvas && canvas->name == "Canvas-main") canvas->SetActive(true);
        Show(pickUpItemLabelObj, false);
        Show(CrosshairSpriteObj, false);
        SetBagModle(BagModle::bag);
    } else if (name == "Canvas-main") {
        curUIModle = UIModle::main;
        Show(shortCutCanvas, true);
        // The bar's cells act by the bag's mode; the campfire or NPC screen's mode would leave them dead.
        SetBagModle(BagModle::bag);
        Show(pickUpItemLabelObj, true);
        Show(CrosshairSpriteObj, true);
        // The action buttons are chosen again on each return to the main screen, because the
        // player may have entered or left a car meanwhile.
        if (PlayerIsDriving())
            UIAction_Car();
        else
            UIAction_Normal();
        if (tipsCanvas) {
            auto* t = tipsCanvas->transform();
            // Reaches further than TipsClear: it turns off the direct children of the tips canvas,
            // whatever they are.
            for (int i = 0; i < t->childCount(); ++i) t->GetChild(i)->gameObject()->SetActive(false);
        }
        if (auto* npc = UINPCDirector::mInstance) {
            if (npc->is_reActive) npc->ReActive();
            npc->ShowNPCNode();
        }
    } else if (name == "Canvas-map") {
        curUIModle = UIModle::map;
        Show(shortCutCanvas, true);
    } else if (name == "Canvas-locker") {
        curUIModle = UIModle::locker;
        Show(shortCutCanvas, false);
    } else if (name == "Canvas-menu") {
        curUIModle = UIModle::menu;
        Show(shortCutCanvas, false);
    } else if (name == "Canvas-refresh") {
        curUIModle = UIModle::refresh;
        Show(shortCutCanvas, false);
    } else if (name == "Canvas-die") {
        curUIModle = UIModle::die;
        Show(shortCutCanvas, false);
        // Removes a dialog left open at the moment of death; tips raised after the switch still
        // appear.
        TipsClear();
    } else if (name == "Canvas-npc") {
        if (auto* npc = UINPCDirector::mInstance) npc->Init();
        curUIModle = UIModle::npc;
        Show(shortCutCanvas, false);
        SetBagModle(BagModle::npc);
    } else if (name == "Canvas-campfire") {
        curUIModle = UIModle::campfire;
        Show(shortCutCanvas, false);
        SetBagModle(BagModle::campfire);
        if (UICampfireDirector::mInstance) UICampfireDirector::mInstance->Init();
    } else if (name == "Canvas-notebook") {
        if (UINotebookDirector::mInstance) UINotebookDirector::mInstance->ShowIntroTab();
        curUIModle = UIModle::notebook;
        Show(shortCutCanvas, false);
    } else {
        // The empty screen and unlisted names land here, so OnBagBtnPressed leads from them back
        // to the main screen.
        curUIModle = UIModle::other;
        Show(shortCutCanvas, false);
    }
}

bool UIGameDirector::PlayerIsDriving() const {
    if (!m_player) return false;
    auto* info = m_player->GetComponent<CharacterGlobleInfo>();
    return info && info->isDrive;
}

void UIGameDirector::ToBagView() {
    CanvasSkip("Canvas-bag");
}
void UIGameDirector::ToMainView() {
    CanvasSkip("Canvas-main");
}
void UIGameDirector::ToMapView() {
    CanvasSkip("Canvas-map");
}
void UIGameDirector::ToLockerView() {
    CanvasSkip("Canvas-locker");
}
void UIGameDirector::ToMenuView() {
    CanvasSkip("Canvas-menu");
}
void UIGameDirector::ToRefreshView() {
    CanvasSkip("Canvas-refresh");
}
void UIGameDirector::ToDieView() {
    CanvasSkip("Canvas-die");
}
void UIGameDirector::ToNPCView() {
    CanvasSkip("Canvas-npc");
}
void UIGameDirector::ToCampfireView() {
    CanvasSkip("Canvas-campfire");
}
void UIGameDirector::ToNotebookView() {
    CanvasSkip("Canvas-notebook");
}
void UIGameDirector::ToEmptyView() {
    CanvasSkip("");
}

void UIGameDirector::OnBagBtnPressed() {
    // Opens the bag from the main screen only; from the bag or another screen the same button
    // returns to main.
    if (curUIModle == UIModle::main)
        ToBagView();
    else
        ToMainView();
}

// --- Tip dialogs ---------------------------------------------------------------------------------

void UIGameDirector::TipsClear() {
    // The cold warning is left out on purpose of this list's scope: ShowColdTip alone switches it,
    // so opening a dialog does not hide it.
    Show(tips_textObj, false);
    Show(tips_loadingObj, false);
    Show(tips_inputFieldObj, false);
    Show(tips_attackObj, false);
    Show(tips_buttonObj, false);
    Show(tips_LockObj, false);
}

void UIGameDirector::TipsExit() {
    TipsClear();
}

void UIGameDirector::TipsGeneralText(const std::string& text) {
    TipsClear();
    Show(tips_textObj, true);
    SetText(tips_textT, text);
}

void UIGameDirector::TipsGeneralLoading(const std::string& text) {
    TipsClear();
    Show(tips_loadingObj, true);
    SetText(tips_loadingT, text);
}

void UIGameDirector::TipsGeneralInputField(const std::string& text, TipsType type) {
    TipsClear();
    Show(tips_inputFieldObj, true);
    SetText(tips_inputFieldT, text);
    if (!tips_inputFieldBtn) return;
    auto& onClick = tips_inputFieldBtn->onClick;
    // The button is shared between save types, so the previous action must go first or one click
    // would run both. A type other than gamesave or exit leaves it without an action.
    onClick.RemoveAllListeners();
    if (type == TipsType::gamesave)
        onClick.Add(this, &UIGameDirector::TipsIFButtonClick_SaveGame);
    else if (type == TipsType::exit)
        onClick.Add(this, &UIGameDirector::TipsIFButtonClick_SaveAndExit);
}

void UIGameDirector::TipsGeneralButton(const std::string& text, TipsType type) {
    TipsClear();
    Show(tips_buttonObj, true);
    SetText(tips_buttonT, text);
    if (!tips_buttonBtnSure) return;
    auto& onClick = tips_buttonBtnSure->onClick;
    // Without this, opening the dialog twice would add the exit handler twice.
    onClick.RemoveAllListeners();
    if (type == TipsType::exit) onClick.Add(this, &UIGameDirector::TipsButtonClick_Exit);
}

void UIGameDirector::TipsGeneralLock(const std::string& text) {
    // Hides the other canvases first, so the lock dialog is not shown over a screen that still
    // takes input.
    ToEmptyView();
    TipsClear();
    Show(tips_LockObj, true);
    SetText(tips_lockT, text);
    if (!tips_lockBtn) return;
    auto& onClick = tips_lockBtn->onClick;
    onClick.RemoveAllListeners();
    onClick.Add(this, &UIGameDirector::TipsLockBtnOnClick);
}

void UIGameDirector::TipsAttackUI() {
    TipsClear();
    Show(tips_attackObj, true);
}

void UIGameDirector::TipsButtonClick_Exit() {
    UIMenuDirector::WaitToExit();
}

bool UIGameDirector::CheckTipsIFIsvalid() const {
    // A missing input field counts as an empty name.
    return tips_inputFieldIF && !tips_inputFieldIF->text().empty();
}

void UIGameDirector::TakeSaveName() const {
    // The name is handed over before the save starts, and a missing field hands over an empty one.
    if (auto* save = GameSaveDirector::mInstance)
        save->saveName = tips_inputFieldIF ? tips_inputFieldIF->text() : std::string();
}

void UIGameDirector::TipsIFButtonClick_SaveGame() {
    // With an empty name the click does nothing and the dialog stays open for typing.
    if (!CheckTipsIFIsvalid()) return;
    TipsClear();
    TakeSaveName();
    UIMenuDirector::SaveThroughOverlay();
}

void UIGameDirector::TipsIFButtonClick_SaveAndExit() {
    // An empty name is fine here: the entry is titled after the game-file index.
    TipsClear();
    TakeSaveName();
    UIMenuDirector::SaveAndExit();
}

// A purchase that goes through closes the dialog and opens the notebook; one that does not
// leaves the not-enough-coins tip in its place.
void UIGameDirector::TipsLockBtnOnClick() {
    // The article to buy is identified by the UIIapItem on the lock button itself; without one the
    // click is ignored.
    auto* item = tips_lockBtn ? tips_lockBtn->GetComponent<UIIapItem>() : nullptr;
    if (!item) return;
    // Too few coins: the notebook comes back under the tip, so the player is not left on an
    // empty screen.
    if (!UIStoreDirector::CoinPurchase(item->index)) ToNotebookView();
}

void UIGameDirector::CallBack_Fail() {
    TipsGeneralText(LanguageSeting::GetString(UITextIds::kPurchaseFailed));
}

// --- Notices and the tip line --------------------------------------------------------------------

void UIGameDirector::SystemNotice(const std::string& text) {
    // Keeps at most four lines by dropping the oldest: A, B, C, D plus E becomes B, C, D, E.
    // LateUpdate takes lines from the other end.
    if (noticeList.size() >= 4) noticeList.erase(noticeList.begin());
    noticeList.push_back(text);
    Show(systemNoticeObj, true);
    std::string all;
    for (auto& line : noticeList) all += line + "\n";
    SetText(systemNoticeT, all);
    // The box's life is counted in frames, about 2 s at 60 frames per second, while the lines age
    // by time.
    StartCoroutine(HideNoticeAfterFrames(120));
}

// Each notice runs its own; the earliest one still running hides the box.
engine::Routine UIGameDirector::HideNoticeAfterFrames(int frames) {
    for (int i = 0; i < frames; ++i) co_await engine::NextFrame{};
    Show(systemNoticeObj, false);
}

void UIGameDirector::ActiveTipInGame(const std::string& text) {
    if (!tipInGame) return;
    tipInGame->SetActive(true);
    auto* t = tipInGame->transform();
    if (t->childCount() > 0)
        if (auto* label = t->GetChild(0)->GetComponent<engine::Text>()) {
            label->text.clear();
            label->text = text;
        }
    Invoke(&UIGameDirector::DeactiveTipInGame, 2.0f);
}

void UIGameDirector::DeactiveTipInGame() {
    Show(tipInGame, false);
}

// --- Widgets -------------------------------------------------------------------------------------

void UIGameDirector::UpdateUIStatus_HP(float rate) {
    SetFill(HPImg, rate);
}
void UIGameDirector::UpdateUIStatus_Hunger(float rate) {
    SetFill(hungerImg, rate);
}
void UIGameDirector::UpdateUIStatus_Thirst(float rate) {
    SetFill(thirstImg, rate);
}
void UIGameDirector::UpdateUIStatus_Immunity(float rate) {
    SetFill(immunityImg, rate);
}
void UIGameDirector::UpdateUIStatus_Manual(float rate) {
    SetFill(manualImg, rate);
}

size_t UIGameDirector::DebuffCount() {
    // Counts the entries of the affliction control's list, not the icons in the bar; without a
    // control the count is 0.
    return DeBuffControl::mInstance ? DeBuffControl::mInstance->cur_debuffList->size() : 0;
}

void UIGameDirector::Add_oneDebuff(DebuffType type) {
    if (!debuffBarObj) return;
    // The type's name is part of the resource path, so renaming a type or its icon means changing
    // both.
    std::string path = std::string("Prefabs/UI/Debuff/") + DebuffTypeName(type);
    auto icon = engine::Resources::Load<engine::ObjectTemplate>(path);
    if (!icon) {
        engine::Log::Warning("HUD: no affliction icon '{}'", path);
        return;
    }
    engine::GameObject* obj = engine::Instantiate(*icon);
    obj->transform()->SetParent(debuffBarObj->transform(), false);
    // The count comes from the control's list, so the new affliction must already be in it; the
    // bar then appears with the first one.
    if (DebuffCount() == 1) debuffBarObj->SetActive(true);
}

void UIGameDirector::Remove_oneDebuff(int index) {
    if (index < 0 || !debuffBarObj) return;
    auto* bar = debuffBarObj->transform();
    // The index is a child position in the bar, so the icons must stay in the same order as the
    // caller's list. Immediate destruction moves the later icons up before the next removal looks
    // one up.
    if (index < bar->childCount()) engine::Object::DestroyImmediate(bar->GetChild(index)->gameObject());
    // Expects the affliction to be gone from the list already; otherwise the last removal still
    // counts 1 and the empty bar stays up.
    if (DebuffCount() == 0) debuffBarObj->SetActive(false);
}

void UIGameDirector::ShowColdTip(bool show) {
    Show(tips_coldObj, show);
}

void UIGameDirector::ShowHPLow(bool show) {
    // Compares with the current state first, so repeated calls with the same value change nothing.
    if (hplowPicture && hplowPicture->activeSelf() != show) hplowPicture->SetActive(show);
}

engine::Text* UIGameDirector::ShowClipCounter(bool show) {
    if (!cilp) return nullptr;
    cilp->SetActive(show);
    // Callers must expect null, both when hiding the counter and when the scene has none.
    return show ? cilp->GetComponentInChildren<engine::Text>(true) : nullptr;
}

void UIGameDirector::ShowCarOil(float rate) {
    // Values sent while the gauge is hidden are dropped, so the fuel must be sent again once it is
    // up.
    if (CarOilSlider && CarOilSlider->gameObject()->activeInHierarchy()) CarOilSlider->SetValue(rate);
}

void UIGameDirector::OfferCar(engine::GameObject* car) {
    // Stored before the button appears, so a click finds its car. Hiding the button later leaves
    // the car stored.
    ray_car = car;
    ShowCarOnBtn(true);
}

void UIGameDirector::ShowCarOnBtn(bool show) {
    if (CarOnBtn && CarOnBtn->gameObject()->activeSelf() != show) CarOnBtn->gameObject()->SetActive(show);
}

bool UIGameDirector::CarOffBtnShown() const {
    return CarOffBtn && CarOffBtn->gameObject()->activeSelf();
}

void UIGameDirector::ShowScope(bool show) {
    Show(sniper_Obj, show);
}

void UIGameDirector::ShowUISingleIcon_Torch() {
    Show(torchNodeObj, true);
}
void UIGameDirector::UnshowUISingleIcon_Torch() {
    Show(torchNodeObj, false);
}

void UIGameDirector::UpdateUISingleIcon_Torch(int durable, int durable_max) {
    // Both values are converted before dividing: 30 of 100 fills 0.3, where whole numbers would
    // give 0. durable_max must be above zero.
    SetFill(torchImg, static_cast<float>(durable) / static_cast<float>(durable_max));
}

void UIGameDirector::UIAction_Car() {
    Show(action_carObjs, true);
    Show(action_normalObjs, false);
}

void UIGameDirector::UIAction_Normal() {
    Show(action_carObjs, false);
    Show(action_normalObjs, true);
}

void UIGameDirector::CarUI_On() {
    ShowOwner(CarOffBtn, true);
    ShowOwner(CarOnBtn, false);
    Show(shortCutCanvas, false);
}

void UIGameDirector::CarUI_Off() {
    ShowOwner(CarOffBtn, false);
    // Leaving a car hides the enter button too; it comes back when the aim check offers a car.
    ShowOwner(CarOnBtn, false);
    Show(shortCutCanvas, true);
}

void UIGameDirector::OnMainCarOnBtnPressed() {
    if (!ray_car) return;
    if (auto* car = ray_car->GetComponent<CarBaseLogic>()) car->StartDrive();
}

void UIGameDirector::OnMainCarOffBtnPressed() {
    if (!m_player) return;
    auto* info = m_player->GetComponent<CharacterGlobleInfo>();
    // Goes through the player's own car rather than ray_car, which may by now point to a different
    // one.
    if (info && info->cur_carBase) info->cur_carBase->EndDrive();
}

void UIGameDirector::HideDynicButton() {
    ShowOwner(dynicBtn, false);
}

// --- The clock and the 04:00 countdown -----------------------------------------------------------

engine::Routine UIGameDirector::TimeShow() {
    co_await engine::WaitForSeconds{0.2f};
    // The clock has to be shown once before the loop, because CountdownStep reads the hour and
    // minute texts this call fills.
    ShowClock();
    co_await engine::WaitForSeconds{0.2f};
    for (;;) {
        CountdownStep();
        ShowClock();
        co_await engine::WaitForSeconds{0.2f};
    }
}

namespace {

// The fraction of the hour is read as hundredths and turned into minutes, in single precision.
void SplitClock(float time, std::string& hours, std::string& minutes) {
    const float h = std::floor(time);
    // 13.75 gives 1375 - 1300 = 75 hundredths, times 0.6 is 45 minutes. 4.125 gives 12.5, then
    // 7.5, cut to 7 and padded to "07". Hours get no padding.
    const int m = static_cast<int>(std::floor((time * 100.0f - h * 100.0f) * 0.6f));
    hours = std::to_string(static_cast<int>(h));
    minutes = (m <= 9 ? "0" : "") + std::to_string(m);
}

}  // namespace

std::string UIGameDirector::ClockText(float time) {
    std::string hours, minutes;
    // Works on local strings, so formatting some other time does not disturb the texts the
    // countdown compares.
    SplitClock(time, hours, minutes);
    return hours + ":" + minutes;
}

void UIGameDirector::ShowClock() {
    auto* weather = SceneWeatherControl::mInstance;
    // Without a weather control the last texts stay, both on screen and for the countdown.
    if (!weather) return;
    SplitClock(weather->Current_Time, hourText, minuteText);
    SetText(timeT, hourText + ":" + minuteText);
    SetText(dayT, std::to_string(weather->Current_Day));
}

void UIGameDirector::CountdownStep() {
    // Compares the shown text, so the unpadded "4" must match SplitClock's format. The flag then
    // keeps the countdown going after the clock moves past 4:00.
    if (hourText == "4" && minuteText == "00") is_cutdown = true;
    if (!is_cutdown) return;
    // Adds the 0.2 s wait between steps plus the current frame's time: at 60 frames per second a
    // step is about 0.217 s, so the node appears at the 19th step.
    time_cutdown += engine::Time::deltaTime + 0.2f;
    if (time_cutdown > 4.0f) Show(cutdownNode, true);
    // Repeated at each step from 7 s until the countdown ends, so ShowRefreshPanel has to tolerate
    // being called while the panel is up.
    if (time_cutdown > 7.0f && UIRefreshDirector::mInstance) UIRefreshDirector::mInstance->ShowRefreshPanel();
    // With the default maximum of 10 the end comes at the first step past 10.1 s. The timer and
    // flag are then reset for the next 4:00.
    if (time_cutdown > cutdownTime_max + 0.1f) {
        StoreGameFileEntry();
        time_cutdown = 0.0f;
        Show(cutdownNode, false);
        is_cutdown = false;
    }
}

// Updates the day and clock of the running game's directory entry. A game that was never saved
// gets its entry from its first full save: an entry alone would list it as a game to continue
// with no world, bag or player stored. A dead entry stays dead: the countdown may end after the
// death screen's save.
void UIGameDirector::StoreGameFileEntry() {
    if (GameDataKit::CheckIfNewGame()) return;
    const int index = UserDataControl::mInstance->mGameSystem.currentindex();
    UserDataControl::SetCurFileNumber(index);
    auto files = GameDataKit::GetGameFileDic();
    auto stored = files.find(index);
    // A game file with no entry, or an empty one, is left alone; nothing is created here.
    if (stored == files.end() || !stored->second) return;
    // Works on a copy, so the stored entry is not changed halfway and the fields not set below
    // carry over.
    auto entry = std::make_shared<ProtoData::GameFile>(*stored->second);
    entry->set_actived(true);
    // The day is read back from the label, so the entry holds what the player saw, up to one clock
    // step old. A missing label stores 0.
    entry->set_survivalday(dayT ? std::atoi(dayT->text.c_str()) : 0);
    entry->set_systemtime(timeT ? timeT->text : "");
    files[index] = entry;
    // The map edited above is a local copy; without this call the new entry would be lost.
    GameDataKit::UpdateAllGameFileDictionary(files);
    if (RefreshPanelFadeIn::mInstance)
        RefreshPanelFadeIn::mInstance->ChangeTextExtra(LanguageSeting::GetString(UITextIds::kGameSaved));
}
