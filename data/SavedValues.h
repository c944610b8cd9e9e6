#pragma once
#include <span>
#include <string>
#include <variant>

#include "engine/Prefs.h"

// Values a behaviour keeps in the key-value store, described once: the key prefix (the game-file
// index follows it), the member and the default a game without the entry starts with. Saving and
// restoring both walk the same description, so the two cannot drift apart. A bool is stored as 0 or 1.
template <typename Owner>
class SavedValues {
public:
    struct Entry {
        const char* prefix;
        std::variant<bool Owner::*, int Owner::*, float Owner::*> member;
        float defaultValue;
    };

    static void Save(const Owner& owner, std::span<const Entry> entries, int gameFile) {
        for (const auto& e : entries) {
            std::string key = e.prefix + std::to_string(gameFile);
            if (auto* b = std::get_if<bool Owner::*>(&e.member))
                engine::Prefs::SetInt(key, owner.**b ? 1 : 0);
            else if (auto* i = std::get_if<int Owner::*>(&e.member))
                engine::Prefs::SetInt(key, owner.**i);
            else
                engine::Prefs::SetFloat(key, owner.*std::get<float Owner::*>(e.member));
        }
    }

    static void Restore(Owner& owner, std::span<const Entry> entries, int gameFile) {
        for (const auto& e : entries) {
            std::string key = e.prefix + std::to_string(gameFile);
            if (auto* b = std::get_if<bool Owner::*>(&e.member))
                owner.** b = engine::Prefs::GetInt(key, e.defaultValue != 0.0f ? 1 : 0) != 0;
            else if (auto* i = std::get_if<int Owner::*>(&e.member))
                owner.** i = engine::Prefs::GetInt(key, static_cast<int>(e.defaultValue));
            else
                owner.*std::get<float Owner::*>(e.member) = engine::Prefs::GetFloat(key, e.defaultValue);
        }
    }
};
