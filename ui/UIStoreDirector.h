#pragma once
#include <memory>

#include "bat/StaticExcel.pb.h"
#include "data/Collections.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

// The coin shop: starting packs on the way into a new game, and the purchase that every coin
// button of the game goes through.
class UIStoreDirector : public engine::Behaviour {
public:
    static inline UIStoreDirector* mInstance = nullptr;
    static constexpr int totalNum = 12;
    // Catalogue entries with an effect of their own.
    static constexpr int kCombinationEntry = 12, kRestoreEntry = 13, kSlotEntry = 14;

    // Played at each purchase; kept across scenes so the play scene's purchase has it too.
    static inline std::shared_ptr<engine::AudioClip> audioClip;
    TableDic<int, ProtoData::AppPurchase> mApppurchaseDic;
    int selectIndex = -1;
    std::shared_ptr<engine::Sprite> selectSprite, selectsSprite;
    engine::Ref<engine::Toggle> cur_toggle;
    engine::Ref<engine::GameObject> selectedTipNode;
    engine::Ref<engine::Text> selectedNodeText;
    engine::Ref<engine::GameObject> noSelectTipNode, loadingTipNode, purchaseFailTipNode;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Buys catalogue entry iapId for coins; false when it was not bought.
    static bool CoinPurchase(int iapId);
    // Applies a paid entry, then takes its price and plays the purchase sound.
    static void ProcessingPurchaseSuccess(int iapIndex);
    // The price of an entry in whole coins; negative for an entry that is not in the catalogue.
    static int PriceOf(int iapId);

    void CallBack_IAP_PackageBuy();
    void CallBack_IAP_PackageBuyFinial();

    // Shop screen.
    void ItemToggleValueChanged(engine::Toggle* toggle);
    void StartBtnPressed();
    void SelectedYesBtnPressed();
    void SelectedNoBtnPressed();
    void BackBtnPressed();
    void BuyItem_UILogic(int iapIndex);
    void NoSelectYesBtnPressed();
    void FailToTryAgainBtnPressed();
    void FailToCancleBtnPressed();

private:
    void ShowPackNames();
    static void ShowPurchaseDone(int iapId);
    static void ShowNotEnoughCoins();
};
