/*
 * Holds the state of the ten letters in l, one text per index. Init loads and checks the stored
 * text, then activates the spots marked "1", whose LetterLogic lays out the letters. Letter_Pickup
 * marks a letter found, shows it in the notebook and may release the tenth. Nothing reaches the
 * preferences until Save joins the states again, so pick-ups since the last save are not kept.
 */
#include "world/LetterManager.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "data/GameDataKit.h"
#include "data/UserDataControl.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "inventory/UINotebookDirector.h"
#include "ui/UIGameDirector.h"

std::string LetterManager::LetterId(int index) {
    const int n = index + 1;
    // The shorter prefix for two digits keeps the id five characters long.
    return n < 10 ? fmt::format("1000{}", n) : fmt::format("100{}", n);
}

std::optional<std::vector<std::string>> LetterManager::SplitStates(const std::string& text) {
    std::vector<std::string> states;
    size_t start = 0;
    while (true) {
        const size_t cut = text.find('_', start);
        // Empty pieces are kept, so "1__0" splits into "1", "" and "0", and the empty one fails
        // the state check below.
        states.push_back(text.substr(start, cut == std::string::npos ? std::string::npos : cut - start));
        if (cut == std::string::npos) break;
        start = cut + 1;
    }
    if (states.size() != kLetterCount) return std::nullopt;
    for (const auto& s : states)
        if (s != "0" && s != "1" && s != "2") return std::nullopt;
    return states;
}

std::string LetterManager::Key() {
    // Falls back to game file 0 when there is no user data.
    const int index = UserDataControl::mInstance ? UserDataControl::mInstance->mGameSystem.currentindex() : 0;
    return "Letters_" + std::to_string(index);
}

void LetterManager::Awake() {
    mInstance = this;
}

void LetterManager::Start() {
    Init();
}

void LetterManager::OnDestroy() {
    if (mInstance == this) mInstance = nullptr;
}

void LetterManager::Init() {
    letters = kDefaultLetters;
    // A new game ignores any text an earlier game left under the same key.
    if (!GameDataKit::CheckIfNewGame()) letters = engine::Prefs::GetString(Key(), kDefaultLetters);
    auto states = SplitStates(letters);
    if (!states) {
        engine::Log::Warning("LetterManager: \"{}\" under {} is not ten letter states; starting from {}",
                             letters, Key(), kDefaultLetters);
        letters = kDefaultLetters;
        // The default text passes the check, so states holds a value when it is read below.
        states = SplitStates(letters);
    }
    l = *states;
    for (int i = 0; i < kLetterCount; ++i)
        if (l[i] == "1") ActivateSpot(i);
}

void LetterManager::ActivateSpot(int index) {
    if (index < static_cast<int>(Letters_M.size()) && Letters_M[index])
        Letters_M[index]->SetActive(true);
    else
        engine::Log::Warning("LetterManager: no spot for letter {}", index + 1);
}

void LetterManager::Letter_Pickup(int index) {
    // Also catches a pick-up before Init, when l is still empty.
    if (index < 0 || index >= static_cast<int>(l.size())) {
        engine::Log::Warning("LetterManager: no letter of index {}", index);
        return;
    }
    // Has to come before the check for the first nine, which must count this letter as found.
    l[index] = "0";
    const std::string id = LetterId(index);

    if (auto* notebook = UINotebookDirector::mInstance) {
        // The letter is recorded before the notebook view is opened on it.
        notebook->GetProp_Letter(id);
        if (UIGameDirector::mInstance) UIGameDirector::mInstance->ToNotebookView();
        notebook->ShowStoryPage();
        notebook->ShowStoryNodeUI();
        notebook->OnLetterBtnPressed(id);
    } else {
        engine::Log::Warning("LetterManager: no notebook to record letter {}", id);
    }

    if (auto* cam = engine::Camera::main())
        engine::AudioSource::PlayClipAtPoint(engine::Resources::Load<engine::AudioClip>(kPickUpSoundPath),
                                             cam->transform()->position());

    bool firstNineFound = true;
    for (int i = 0; i < kLetterCount - 1; ++i)
        if (l[i] == "1") firstNineFound = false;
    // The tenth is released just once, because its state leaves "2" here. Finding the last of the
    // first nine turns "0_0_0_0_0_0_0_0_0_2" into "0_0_0_0_0_0_0_0_0_1" and activates spot 9.
    if (firstNineFound && l[kLetterCount - 1] == "2") {
        l[kLetterCount - 1] = "1";
        ActivateSpot(kLetterCount - 1);
    }
}

void LetterManager::Save() {
    // Before Init there are no states to keep, and an empty entry would lose the stored ones.
    if (l.size() != kLetterCount) return;
    letters = fmt::format("{}", fmt::join(l, "_"));
    engine::Prefs::SetString(Key(), letters);
}
