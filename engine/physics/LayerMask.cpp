/*
 * Translates between layer names and numbers through one fixed table, and builds bit masks from
 * names. A name's position in the table is its layer number, so the lookups and GetMask all depend
 * on the order of the entries. Unknown names and numbers out of range give -1 or an empty string
 * instead of failing.
 */
#include "engine/physics/LayerMask.h"

#include <array>

namespace engine {

namespace {

// The engine's built-in layers and the ones the game's scenes place objects on.
const std::array<const char*, 32>& Names() {
    // All 32 slots need a string: a shorter list would leave null pointers at its end, which
    // std::string can neither be compared with nor built from. Slot 2 must agree with
    // LayerMask::IgnoreRaycast.
    static const std::array<const char*, 32> names = {"Default",
                                                      "TransparentFX",
                                                      "Ignore Raycast",
                                                      "",
                                                      "Water",
                                                      "UI",
                                                      "",
                                                      "",
                                                      "AvoidObstacle",
                                                      "",
                                                      "",
                                                      "",
                                                      "",
                                                      "",
                                                      "",
                                                      "",
                                                      "",
                                                      "",
                                                      "",
                                                      "",
                                                      "",
                                                      "",
                                                      "",
                                                      "",
                                                      "",
                                                      "",
                                                      "",
                                                      "",
                                                      "",
                                                      "",
                                                      "",
                                                      ""};
    return names;
}

}  // namespace

int LayerMask::NameToLayer(const std::string& name) {
    if (name.empty()) return -1;
    // The match is exact, so "water" does not find "Water", and the lowest matching number wins.
    for (int i = 0; i < 32; ++i)
        if (name == Names()[i]) return i;
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer >= 32) return {};
    return Names()[layer];
}

int LayerMask::GetMask(std::initializer_list<std::string> names) {
    int mask = 0;
    // Each known name sets the bit of its number: "Water" is 4 and "UI" is 5, so together they
    // give 16 + 32 = 48. Repeating a name changes nothing.
    for (auto& n : names)
        if (int l = NameToLayer(n); l >= 0) mask |= 1 << l;
    return mask;
}

}  // namespace engine
