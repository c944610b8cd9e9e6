#pragma once
#include <initializer_list>
#include <string>

namespace engine {

// Physics layers by number (0..31) and name, and masks of them for queries.
class LayerMask {
public:
    static constexpr int Default = 0;
    static constexpr int IgnoreRaycast = 2;
    static constexpr int AllLayers = ~0;
    // Every layer but "Ignore Raycast": what queries see unless told otherwise.
    static constexpr int DefaultRaycastLayers = ~(1 << IgnoreRaycast);

    int value = 0;

    LayerMask() = default;
    LayerMask(int v) : value(v) {}
    operator int() const { return value; }

    // -1 for a name no layer carries.
    static int NameToLayer(const std::string& name);
    // Empty for a layer without a name or out of range.
    static std::string LayerToName(int layer);
    // Unknown names add nothing.
    static int GetMask(std::initializer_list<std::string> names);
    static bool Contains(int mask, int layer) {
        return layer >= 0 && layer < 32 && (mask & (1 << layer)) != 0;
    }
};

}  // namespace engine
