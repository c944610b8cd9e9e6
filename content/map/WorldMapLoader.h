#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "content/map/WorldMap.h"

namespace content {

// Reads and checks the world files of content/world. A bad row is reported with file and line and
// left out; the rest of the world still loads.
class WorldMapLoader {
public:
    // File name ("SpawnPoints.tsv") -> contents.
    using Sources = std::map<std::string, std::string>;

    static const std::vector<std::string>& FileNames();

    // `prefixes` holds every spawn prefix with ids in the item tables ("1003"); an empty set skips
    // that check. Problems are appended to `errors`.
    static std::shared_ptr<WorldMap> Parse(const Sources& files, const std::set<std::string>& prefixes,
                                           std::vector<std::string>& errors);

    // Registers the shipped files as text assets ("World/SpawnPoints"); safe to call again.
    static void RegisterFiles();
    // The shipped files through the resource registry.
    static Sources ReadShipped();
    // The spawn prefixes of the item tables in the data store; empty while none are loaded.
    static std::set<std::string> TablePrefixes();

    // The shipped world, read and checked once per run; problems go to the log.
    static std::shared_ptr<const WorldMap> Shipped();
};

}  // namespace content
