#pragma once
#include <set>
#include <string>

#include "bat/Save.pb.h"
#include "data/Collections.h"
#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/Random.h"

// The save sequence of the play scene and the special ids in use.
// Filled in later: the save chain, its steps and the loading of a continued game's records.
class GameSaveDirector : public engine::Behaviour {
public:
    using Delegate_save = engine::Event<>;

    static inline Delegate_save SaveDataPost_Car;
    static inline SaveDic<std::string, ProtoData::SpecialData> save_SpecialDic;

    static constexpr int kSpecialNumbers = 9999;  // 0000 to 9998

    // A special id for `itemId` that no live special object has, now taken; empty when all of the
    // item's numbers are in use.
    static std::string DrawSpecialID(const std::string& itemId) {
        auto idOf = [&itemId](int n) {
            std::string digits = std::to_string(n);
            return itemId + "_" + std::string(4 - digits.size(), '0') + digits;
        };
        for (int tries = 0; tries < 64; ++tries) {
            std::string candidate = idOf(engine::Random::Range(0, kSpecialNumbers));
            if (Take(candidate)) return candidate;
        }
        for (int n = 0; n < kSpecialNumbers; ++n)
            if (Take(idOf(n))) return idOf(n);
        return "";
    }
    // Takes an id that a restored object keeps; false when it is already taken.
    static bool ClaimSpecialID(const std::string& specialID) {
        return specialIdsInUse.insert(specialID).second;
    }
    static void ReleaseSpecialID(const std::string& specialID) { specialIdsInUse.erase(specialID); }
    static bool IsSpecialIDInUse(const std::string& specialID) {
        return specialIdsInUse.contains(specialID) || save_SpecialDic.contains(specialID);
    }

private:
    static inline std::set<std::string> specialIdsInUse;

    static bool Take(const std::string& candidate) {
        if (IsSpecialIDInUse(candidate)) return false;
        specialIdsInUse.insert(candidate);
        return true;
    }
};
