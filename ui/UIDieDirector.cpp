/*
 * Runs the end of a game from one call to PlayerDie: it gathers the statistics, pays the reward,
 * switches the HUD to the death screen and starts two coroutines. One animates the saving label,
 * the other saves halfway through delay_exit and leaves at its end. The close button enters the
 * same save sequence, and is_saving keeps the two starts from doubling it.
 */
#include "ui/UIDieDirector.h"

#include <string>

#include "data/GameDataKit.h"
#include "data/GameSaveDirector.h"
#include "data/LanguageSeting.h"
#include "data/UserDataControl.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Grayscale.h"
#include "inventory/UINotebookDirector.h"
#include "ui/UIGameDirector.h"
#include "ui/UIMenuDirector.h"
#include "ui/UITextIds.h"
#include "world/SceneWeatherControl.h"

namespace {

void SetText(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (label) label->text = text;
}

void GreyOut() {
    auto* camera = engine::Camera::main();
    if (!camera) return;
    auto* grey = camera->GetComponent<engine::Grayscale>();
    // The effect is added at the first death on this camera and reused if it is already there.
    if (!grey) grey = camera->gameObject()->AddComponent<engine::Grayscale>();
    grey->SetEnabled(true);
}

}  // namespace

void UIDieDirector::Awake() {
    mInstance = this;
}

void UIDieDirector::OnDestroy() {
    // The check keeps a late destruction from clearing a newer instance's registration.
    if (mInstance == this) mInstance = nullptr;
}

int UIDieDirector::CalcRewardGold() const {
    // Days pay from the fourth on: day 3 gives 0, day 4 gives 50 and day 5 gives 100. One letter
    // pays nothing, two pay 40.
    int days = survivalDay >= 4 ? 50 * survivalDay - 150 : 0;
    int kills = 10 * zombieKilledNum;
    int letters = letterCollectNum >= 2 ? 20 * letterCollectNum : 0;
    return days + kills + letters;
}

int UIDieDirector::LetterPercent() const {
    // The cast cuts the fraction off: 3 of 11 letters is 27.27 and shows as 27.
    return static_cast<int>(static_cast<float>(letterCollectNum) / static_cast<float>(kLetterCount) * 100.0f);
}

void UIDieDirector::PlayerDie() {
    survivalDay = SceneWeatherControl::mInstance ? SceneWeatherControl::mInstance->Current_Day : 0;
    zombieKilledNum = GameDataKit::GetZombieKill_Number();
    letterCollectNum = UINotebookDirector::mInstance
                           ? static_cast<int>(UINotebookDirector::mInstance->curletterStatusDic.size())
                           : 0;
    SetText(survivalDayT, std::to_string(survivalDay));
    SetText(killzombieT, std::to_string(zombieKilledNum));
    SetText(letterT, std::to_string(LetterPercent()) + " %");
    const int reward = CalcRewardGold();
    SetText(rewardGoldT, std::to_string(reward));

    // The reward is stored at once: a crash or a failed save later must not take it back.
    GameDataKit::AddCoin(reward);
    if (auto* store = UserDataControl::mInstance; store && !store->UpdateGameSystem())
        engine::Log::Error("UIDieDirector: the reward of {} coins is held in memory only", reward);

    // The switch clears open tips, so it has to come before the save sequence, whose failure tip
    // would otherwise be wiped.
    if (auto* hud = UIGameDirector::mInstance) hud->ToDieView();
    // Set before the save sequence starts, so the flag is in place when the file is written.
    GameSaveDirector::is_dead = true;
    GreyOut();
    StartCoroutine(IESaving());
    StartSaveAndLeave();
}

void UIDieDirector::StartSaveAndLeave() {
    if (is_saving) return;
    is_saving = true;
    StartCoroutine(waitToSaveDate());
}

// A second sequence could save the game file again after the dead flag was stored and cleared,
// storing it alive; the button only starts one when none runs.
void UIDieDirector::OnBtnClose() {
    StartSaveAndLeave();
}

void UIDieDirector::OnBtnShowReward() {
    engine::Log::Info("wait for google ");
}

engine::Routine UIDieDirector::IESaving() {
    std::string dots;
    int count = 0;
    for (;;) {
        // The label grows from one dot to five at half-second steps, then starts again at one.
        if (count == 5) {
            dots.clear();
            count = 0;
        }
        dots += ". ";
        SetText(savingT, dots);
        ++count;
        co_await engine::WaitForSeconds{0.5f};
    }
}

engine::Routine UIDieDirector::waitToSaveDate() {
    co_await engine::WaitForSeconds{delay_exit * 0.5f};
    auto* save = GameSaveDirector::mInstance;
    if (save) save->SaveDataAfterSeconds();
    // The result is read right after the save call; a missing save director counts as a failure,
    // and a skipped save gets its own text.
    if (!save || save->lastResult != GameSaveDirector::Result::saved)
        if (auto* hud = UIGameDirector::mInstance)
            hud->TipsGeneralText(LanguageSeting::GetString(
                save && save->lastResult == GameSaveDirector::Result::skipped ? UITextIds::kSaveSkipped
                                                                              : UITextIds::kSaveFailed));
    // The second half of the delay leaves the tip on screen for 2.5 s at the default of 5 before
    // the exit.
    co_await engine::WaitForSeconds{delay_exit * 0.5f};
    UIMenuDirector::WaitToExit();
}
