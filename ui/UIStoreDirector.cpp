/*
 * Sells catalogue entries for coins and runs the screen where a starting pack is picked. A toggled
 * row sets selectIndex, the start button asks for confirmation, and the yes button passes the
 * index to CoinPurchase. That call checks the price against the balance, applies the entry, takes
 * the coins and then opens a closing dialog. The purchase path is static and reaches other screens
 * through their instance pointers, testing each for null, so it also works in a scene that has no
 * shop object.
 */
#include "ui/UIStoreDirector.h"

#include <fmt/format.h>

#include "data/GameDataKit.h"
#include "data/GlobalSetting.h"
#include "data/LanguageSeting.h"
#include "data/TmpData.h"
#include "engine/Transform.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "inventory/UINotebookDirector.h"
#include "ui/UIGameDirector.h"
#include "ui/UIIapItem.h"
#include "ui/UIStartDirector.h"
#include "ui/UITextIds.h"

namespace {

void Show(const engine::Ref<engine::GameObject>& obj, bool shown) {
    if (obj) obj->SetActive(shown);
}

// Without a main camera the clip plays at the world origin; a null clip is skipped.
void PlayAtCamera(const std::shared_ptr<engine::AudioClip>& clip) {
    if (!clip) return;
    auto* camera = engine::Camera::main();
    engine::AudioSource::PlayClipAtPoint(clip,
                                         camera ? camera->transform()->position() : engine::Vector3{0, 0, 0});
}

}  // namespace

void UIStoreDirector::Awake() {
    mInstance = this;
}

void UIStoreDirector::Start() {
    // The table must be loaded before ShowPackNames, which looks each row up in it.
    mApppurchaseDic = GameDataKit::GetAppPurchaseDictionary();
    ShowPackNames();
}

// Each pack row names its pack and price in the current language.
void UIStoreDirector::ShowPackNames() {
    auto* start = UIStartDirector::mInstant;
    if (!start || !start->storeCanvas) return;
    const bool english = GlobalSetting::language() == LanguageType::English;
    // Passing true takes in inactive rows as well, so a pack hidden now already has its label when
    // it is shown later.
    for (auto* item : start->storeCanvas->GetComponentsInChildren<UIIapItem>(true)) {
        auto it = mApppurchaseDic.find(item->index);
        auto* name = item->transform()->Find("Name");
        auto* label = name ? name->gameObject()->GetComponent<engine::Text>() : nullptr;
        if (it == mApppurchaseDic.end() || !label) continue;
        const auto& row = *it->second;
        label->text =
            fmt::format("{}\n{}", english ? row.nameenglish() : row.namechinese(), PriceOf(item->index));
    }
}

void UIStoreDirector::OnDestroy() {
    // A newer instance may have registered itself in Awake before this one is destroyed; its
    // pointer must survive.
    if (mInstance == this) mInstance = nullptr;
}

// Reads the catalogue directly rather than mApppurchaseDic, because static callers may have no
// shop instance. The fraction is dropped, so a price of 4.99 costs 4 coins.
int UIStoreDirector::PriceOf(int iapId) {
    const auto& catalogue = GameDataKit::GetAppPurchaseDictionary();
    auto it = catalogue.find(iapId);
    if (it == catalogue.end()) return -1;
    float price = it->second->price();
    // Beyond what a balance can hold: never affordable.
    if (!(price < 2147483520.0f)) return -1;
    return static_cast<int>(price);
}

bool UIStoreDirector::CoinPurchase(int iapId) {
    int price = PriceOf(iapId);
    // A negative price stops here before the balance is asked, so an unknown entry, such as a
    // selectIndex of -1, ends in the same dialog as too few coins.
    if (price < 0 || !GameDataKit::JuageCoin(price)) {
        ShowNotEnoughCoins();
        return false;
    }
    // The effect comes before the dialog, so the closing message opens over a state that is
    // already updated.
    ProcessingPurchaseSuccess(iapId);
    ShowPurchaseDone(iapId);
    return true;
}

void UIStoreDirector::ProcessingPurchaseSuccess(int iapIndex) {
    const auto& catalogue = GameDataKit::GetAppPurchaseDictionary();
    auto it = catalogue.find(iapIndex);
    // Indices 0 to 11 are starting packs. Buying one only leaves its row in TmpData; the special
    // entries begin at 12.
    if (iapIndex >= 0 && iapIndex < totalNum) {
        if (TmpData::mInstance && it != catalogue.end()) TmpData::mInstance->data = it->second;
    } else if (iapIndex == kCombinationEntry) {
        // An open notebook handles the unlock itself; otherwise the unlock is set directly in the
        // game data.
        if (auto* notebook = UINotebookDirector::mInstance)
            notebook->CallBack_IAP_UnlockCombinationHandbook();
        else
            GameDataKit::SetCombinationLockStaus_Unlock();
    } else if (iapIndex == kRestoreEntry) {
        if (auto* start = UIStartDirector::mInstant) start->Callback_IAP_RestoreArchive();
    } else if (iapIndex == kSlotEntry) {
        if (auto* start = UIStartDirector::mInstant) start->Callback_IAP_AddOneArchiveSlot();
    }
    GameDataKit::ReduceCoin(PriceOf(iapIndex));
    PlayAtCamera(audioClip);
}

// Each purchase ends in a dialog that fits it: a pack leads into the new game, a restore or a
// slot says what was bought. The play scene has no start menu; its lock dialog is closed above.
void UIStoreDirector::ShowPurchaseDone(int iapId) {
    // A pack bought while no shop instance exists falls through to the last branch, which just
    // closes the open dialogs.
    auto* start = UIStartDirector::mInstant;
    if (!start) return;
    if (iapId == kRestoreEntry)
        start->TipsGeneralText(LanguageSeting::GetString(UITextIds::kGameFileRestored));
    else if (iapId == kSlotEntry)
        start->TipsGeneralText(LanguageSeting::GetString(UITextIds::kSlotAdded));
    else if (iapId >= 0 && iapId < totalNum && mInstance)
        mInstance->CallBack_IAP_PackageBuy();
    else
        start->TipsAllClear();
}

void UIStoreDirector::ShowNotEnoughCoins() {
    const std::string text = LanguageSeting::GetString(UITextIds::kNotEnoughCoins);
    // The start menu takes precedence over the play scene's HUD; with neither present, the refusal
    // is silent.
    if (auto* start = UIStartDirector::mInstant)
        start->TipsGeneralText(text);
    else if (auto* hud = UIGameDirector::mInstance)
        hud->TipsGeneralText(text);
}

void UIStoreDirector::CallBack_IAP_PackageBuy() {
    // No game file goes with this dialog; the intoGame type alone tells the menu what its button
    // is for.
    if (auto* start = UIStartDirector::mInstant)
        start->TipsGeneralButton("购买完成,开始游戏", nullptr, TipsButtonType::intoGame);
}

void UIStoreDirector::CallBack_IAP_PackageBuyFinial() {
    if (auto* start = UIStartDirector::mInstant) {
        start->TipsAllClear();
        start->NewGame_intoNextScene();
    }
}

// --- Shop screen ---------------------------------------------------------------------------------

void UIStoreDirector::ItemToggleValueChanged(engine::Toggle* toggle) {
    if (!toggle) return;
    auto* item = toggle->GetComponent<UIIapItem>();
    if (!item) return;
    if (toggle->isOn()) {
        selectIndex = item->index;
        if (item->selectLogo) item->selectLogo->sprite = selectSprite;
        cur_toggle = toggle;
    } else {
        if (item->selectLogo) item->selectLogo->sprite = selectsSprite;
        // Clears the choice only if it is still this row's. If row 5 turns on before row 3 turns
        // off, selectIndex stays 5.
        if (selectIndex == item->index) selectIndex = -1;
        cur_toggle = nullptr;
    }
}

void UIStoreDirector::StartBtnPressed() {
    // -1 means that no pack is chosen, so the new game starts at once without a purchase.
    if (selectIndex == -1) {
        CallBack_IAP_PackageBuyFinial();
        return;
    }
    auto it = mApppurchaseDic.find(selectIndex);
    std::string text = LanguageSeting::GetString(UITextIds::kBuyPackAndStart);
    // The placeholder "{0}" is three characters long, hence the 3 in replace. A text without it is
    // shown unchanged.
    if (auto at = text.find("{0}"); at != std::string::npos && it != mApppurchaseDic.end())
        text.replace(at, 3, it->second->namechinese());
    Show(selectedTipNode, true);
    if (selectedNodeText) selectedNodeText->text = text;
}

void UIStoreDirector::SelectedYesBtnPressed() {
    // Only the toggle reference is dropped; selectIndex has to stay, as the purchase below reads
    // it.
    cur_toggle = nullptr;
    Show(selectedTipNode, false);
    CoinPurchase(selectIndex);
}

void UIStoreDirector::SelectedNoBtnPressed() {
    Show(selectedTipNode, false);
    // Declining also switches the chosen row off, so the player returns to the list without that
    // pack marked.
    if (cur_toggle) cur_toggle->SetIsOn(false);
}

void UIStoreDirector::BackBtnPressed() {
    if (auto* start = UIStartDirector::mInstant) {
        Show(start->storeCanvas, false);
        start->ToMain();
    }
}

void UIStoreDirector::BuyItem_UILogic(int) {
    CoinPurchase(selectIndex);
}

void UIStoreDirector::NoSelectYesBtnPressed() {
    Show(noSelectTipNode, false);
}

void UIStoreDirector::FailToTryAgainBtnPressed() {
    Show(purchaseFailTipNode, false);
    // Retries with the selectIndex still held from the earlier attempt, and the price and balance
    // are checked afresh.
    CoinPurchase(selectIndex);
}

void UIStoreDirector::FailToCancleBtnPressed() {
    Show(purchaseFailTipNode, false);
}
