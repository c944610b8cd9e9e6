#pragma once
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <utility>

namespace engine {

class TextAsset;

// The closed registry of everything loadable by path ("Prefabs/ItemPrefab/Food/Apple"). Content
// registers assets at start-up; lookups never reach the file system, so text from a save file can
// never become a file path. Each asset kind is its own type T (ObjectTemplate, TextAsset, ...).
class Resources {
public:
    template <typename T>
    static void Register(const std::string& path, std::shared_ptr<T> asset) {
        if (!IsSafePath(path)) return;
        Table()[{std::type_index(typeid(T)), path}] = std::move(asset);
    }

    // Empty for an unknown or refused path.
    template <typename T>
    static std::shared_ptr<T> Load(const std::string& path) {
        if (!IsSafePath(path)) return nullptr;
        auto it = Table().find({std::type_index(typeid(T)), path});
        if (it == Table().end()) return nullptr;
        return std::static_pointer_cast<T>(it->second);
    }

    template <typename T>
    static bool Has(const std::string& path) {
        return Load<T>(path) != nullptr;
    }

    // Refuses "..", a leading "/" or "\" and empty paths.
    static bool IsSafePath(const std::string& path);
    static void Clear() { Table().clear(); }

private:
    using Key = std::pair<std::type_index, std::string>;
    static std::map<Key, std::shared_ptr<void>>& Table();
};

// A text asset is opened here on its first load; empty when its file cannot be read.
template <>
std::shared_ptr<TextAsset> Resources::Load<TextAsset>(const std::string& path);

}  // namespace engine
