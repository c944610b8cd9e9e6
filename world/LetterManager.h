#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

// The ten story letters of the play world: which still lie in the world ("1"), which were found
// ("0") and the tenth that comes only once the first nine are found ("2"), kept per game file
// under "Letters_" and written when the game is saved.
class LetterManager : public engine::Behaviour {
public:
    static constexpr int kLetterCount = 10;
    static constexpr const char* kDefaultLetters = "1_1_1_1_1_1_1_1_1_2";
    static constexpr const char* kPickUpSoundPath = "Sounds/UI/fanshu";

    static inline LetterManager* mInstance = nullptr;

    // The letter spots by letter index; inactive in the scene until a letter lies there.
    std::vector<engine::Ref<engine::GameObject>> Letters_M;
    std::string letters = kDefaultLetters;
    std::vector<std::string> l;

    // "10001" for index 0 up to "10010" for index 9.
    static std::string LetterId(int index);
    // The ten states of a stored text, or none when it is not ten states "0", "1" or "2" joined by "_".
    static std::optional<std::vector<std::string>> SplitStates(const std::string& text);
    // "Letters_" followed by the current game-file index.
    static std::string Key();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void Init();
    // The letter of `index` (0 to 9) was found: the notebook records and opens it.
    void Letter_Pickup(int index);
    void Save();

private:
    void ActivateSpot(int index);
};
