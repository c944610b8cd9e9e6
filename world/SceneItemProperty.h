#pragma once
#include <cstdint>
#include <string>

// What a world item carries besides its id and kind. Each kind has its own class with its own
// defaults; a table row overwrites them where the tables hold a value.
class SceneItemProperty {
public:
    virtual ~SceneItemProperty() = default;

    std::string name;  // the table name, also the file name of the item's template
    std::string des;
    bool isHandbook = false;  // carried only
    bool isCanPickup = true;
    int32_t durability = 100;
    int32_t weight = 1;
    int32_t num = 1;
    // "empty" for an ordinary item; the special id of a car or an installed object.
    std::string specialID = "empty";

protected:
    SceneItemProperty(const char* defaultName, bool handbook, bool canPickup, int32_t defaultDurability)
        : name(defaultName),
          des(std::string(defaultName) + " description"),
          isHandbook(handbook),
          isCanPickup(canPickup),
          durability(defaultDurability) {}
};
