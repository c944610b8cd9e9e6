#include "engine/Resources.h"

#include "engine/Log.h"

namespace engine {

std::map<Resources::Key, std::shared_ptr<void>>& Resources::Table() {
    static std::map<Key, std::shared_ptr<void>> table;
    return table;
}

bool Resources::IsSafePath(const std::string& path) {
    bool ok = !path.empty() && path[0] != '/' && path[0] != '\\' && path.find("..") == std::string::npos;
    if (!ok) Log::Warning("Resources: refused path '{}'", path);
    return ok;
}

}  // namespace engine
