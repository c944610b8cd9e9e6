#pragma once
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "player/DebuffType.h"
#include "ui/TipsType.h"
#include "ui/UIModle.h"

// The play scene's HUD: switches its screens, shows tips, notices and the tip line, and drives the
// vital bars, the affliction bar, the torch icon and the action buttons. Every reference is set
// by the scene; the director creates none of them.
class UIGameDirector : public engine::Behaviour {
public:
    static inline UIGameDirector* mInstance = nullptr;

    std::vector<engine::Ref<engine::GameObject>> allCanvas;
    engine::Ref<engine::GameObject> shortCutCanvas;
    engine::Ref<engine::GameObject> tipsCanvas;
    engine::Ref<engine::Image> HPImg, hungerImg, thirstImg, immunityImg, manualImg;
    engine::Ref<engine::GameObject> pickUpItemLabelObj;
    engine::Ref<engine::GameObject> CrosshairSpriteObj;
    engine::Ref<engine::Text> timeT, dayT;
    engine::Ref<engine::GameObject> cutdownNode;
    engine::Ref<engine::Button> dynicBtn;
    engine::Ref<engine::GameObject> action_normalObjs, action_carObjs;
    engine::Ref<engine::Button> CarOnBtn, CarOffBtn;
    engine::Ref<engine::Slider> CarOilSlider;
    engine::Ref<engine::GameObject> playerControlObj;
    engine::Ref<engine::GameObject> debuffBarObj;
    engine::Ref<engine::GameObject> tips_textObj;
    engine::Ref<engine::Text> tips_textT;
    engine::Ref<engine::GameObject> tips_loadingObj;
    engine::Ref<engine::Text> tips_loadingT;
    engine::Ref<engine::GameObject> tips_inputFieldObj;
    engine::Ref<engine::Text> tips_inputFieldT;
    engine::Ref<engine::InputField> tips_inputFieldIF;
    engine::Ref<engine::Button> tips_inputFieldBtn;
    engine::Ref<engine::GameObject> tips_attackObj;
    engine::Ref<engine::GameObject> tips_coldObj;
    engine::Ref<engine::GameObject> tips_buttonObj;
    engine::Ref<engine::Text> tips_buttonT;
    engine::Ref<engine::Button> tips_buttonBtnSure;
    engine::Ref<engine::GameObject> tips_LockObj;
    engine::Ref<engine::Text> tips_lockT;
    engine::Ref<engine::Button> tips_lockBtn;
    engine::Ref<engine::GameObject> systemNoticeObj;
    engine::Ref<engine::Text> systemNoticeT;
    engine::Ref<engine::GameObject> torchNodeObj;
    engine::Ref<engine::Image> torchImg;
    UIModle curUIModle = UIModle::bag;
    engine::Ref<engine::GameObject> m_player;
    engine::Ref<engine::GameObject> cilp;
    engine::Ref<engine::GameObject> sniper_Obj;
    engine::Ref<engine::GameObject> hplowPicture;
    engine::Ref<engine::GameObject> ray_car;
    std::vector<std::string> noticeList;
    float time_cutdown = 0.0f;
    float cutdownTime_max = 10.0f;
    bool is_cutdown = false;
    // What the clock showed last; the 04:00 countdown starts from it.
    std::string hourText, minuteText;
    engine::Ref<engine::GameObject> tipInGame;
    float noticeTime = 0.0f;
    // Cleared while a progress bar fills; nothing reads it.
    bool canRotate = true;

    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

    // Screens.
    void CanvasSkip(const std::string& name);
    void ToBagView();
    void ToMainView();
    void ToMapView();
    void ToLockerView();
    void ToMenuView();
    void ToRefreshView();
    void ToDieView();
    void ToNPCView();
    void ToCampfireView();
    void ToNotebookView();
    void ToEmptyView();
    void OnBagBtnPressed();

    // Tip dialogs.
    void TipsClear();
    void TipsExit();
    void TipsGeneralText(const std::string& text);
    void TipsGeneralLoading(const std::string& text);
    void TipsGeneralInputField(const std::string& text, TipsType type);
    void TipsGeneralButton(const std::string& text, TipsType type);
    void TipsGeneralLock(const std::string& text);
    void TipsAttackUI();
    void TipsButtonClick_Exit();
    void TipsIFButtonClick_SaveGame();
    void TipsIFButtonClick_SaveAndExit();
    void TipsLockBtnOnClick();
    void CallBack_Fail();
    bool CheckTipsIFIsvalid() const;

    // Notices and the tip line.
    void SystemNotice(const std::string& text);
    void ActiveTipInGame(const std::string& text);
    void DeactiveTipInGame();

    // Widgets.
    void UpdateUIStatus_HP(float rate);
    void UpdateUIStatus_Hunger(float rate);
    void UpdateUIStatus_Thirst(float rate);
    void UpdateUIStatus_Immunity(float rate);
    void UpdateUIStatus_Manual(float rate);
    void Add_oneDebuff(DebuffType type);
    void Remove_oneDebuff(int index);
    // The cold warning `tips_coldObj`, shown while the cold reserve is used up.
    void ShowColdTip(bool show);
    // The low-health overlay `hplowPicture`.
    void ShowHPLow(bool show);
    // The clip counter `cilp`: a gun shows it and writes its rounds into the text returned;
    // other weapons hide it (and get none).
    engine::Text* ShowClipCounter(bool show);
    // The driven car's fuel, 0 to 1, on `CarOilSlider` while the gauge is up.
    void ShowCarOil(float rate);
    void ShowUISingleIcon_Torch();
    void UnshowUISingleIcon_Torch();
    void UpdateUISingleIcon_Torch(int durable, int durable_max);
    void UIAction_Car();
    void UIAction_Normal();
    void CarUI_On();
    void CarUI_Off();
    // Into the car the aim check chose last, out of the car driven.
    void OnMainCarOnBtnPressed();
    void OnMainCarOffBtnPressed();
    void HideDynicButton();
    // The aim check's car: `ray_car` and the enter-car button `CarOnBtn` beside it.
    void OfferCar(engine::GameObject* car);
    void ShowCarOnBtn(bool show);
    bool CarOffBtnShown() const;
    // The scope overlay `sniper_Obj`.
    void ShowScope(bool show);

    // The clock and the day as the HUD shows them: hours, a colon and two-digit minutes.
    static std::string ClockText(float time);

private:
    engine::Routine TimeShow();
    void ShowClock();
    void CountdownStep();
    void StoreGameFileEntry();
    engine::Routine HideNoticeAfterFrames(int frames);
    // The name typed in the save prompt becomes the game file's name at its first save.
    void TakeSaveName() const;
    void SetCanvasMode(const std::string& name);
    bool PlayerIsDriving() const;
    static size_t DebuffCount();
};
