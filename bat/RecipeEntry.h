#pragma once
#include <string>

// One "count,item id" entry of a recipe, a dismantling output or a starting pack.
struct RecipeEntry {
    int Count = 0;
    std::string ID;

    bool operator==(const RecipeEntry&) const = default;
};
