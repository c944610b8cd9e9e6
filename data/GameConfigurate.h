#pragma once
#include <string>

// Configuration fixed at start-up; the developer panel may change the creature health factor.
class GameConfigurate {
public:
    static inline std::string Language = "2";
    static inline float zombieHealthPer = 0.5f;
    static inline bool Test = false;
};
