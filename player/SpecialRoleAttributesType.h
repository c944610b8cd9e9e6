/*
 * Keys the special-attribute maps; the constructor gives Nil no entry.
 */
#pragma once

namespace Varnholt {

enum class SpecialRoleAttributesType : int {
    WoodGather = 1,
    StoneGather = 2,
    WaterGather = 3,
    NightVision = 4,
    Nil = 255
};

}  // namespace Varnholt
