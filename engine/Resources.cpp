/*
 * Holds the asset table, keyed by type and path, with the path check and the text asset lookup
 * that opens an asset on loading.
 */
#include "engine/Resources.h"

#include "engine/Log.h"
#include "engine/TextAsset.h"

namespace engine {

std::map<Resources::Key, std::shared_ptr<void>>& Resources::Table() {
    // Built on first use, so static initializers elsewhere can already register.
    static std::map<Key, std::shared_ptr<void>> table;
    return table;
}

bool Resources::IsSafePath(const std::string& path) {
    // Two dots are refused anywhere, so "a..b" fails too.
    bool ok = !path.empty() && path[0] != '/' && path[0] != '\\' && path.find("..") == std::string::npos;
    if (!ok) Log::Warning("Resources: refused path '{}'", path);
    return ok;
}

template <>
std::shared_ptr<TextAsset> Resources::Load<TextAsset>(const std::string& path) {
    if (!IsSafePath(path)) return nullptr;
    auto it = Table().find({std::type_index(typeid(TextAsset)), path});
    if (it == Table().end()) return nullptr;
    auto asset = std::static_pointer_cast<TextAsset>(it->second);
    return asset->EnsureRead() ? asset : nullptr;
}

}  // namespace engine
