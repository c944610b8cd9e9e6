/*
 * Tags the kind of a debuff, with Nil far above the numbered kinds.
 */
#pragma once

namespace Varnholt {

enum class RoleDebuffType : int { Debuff_1 = 1, Debuff_2 = 2, Nil = 255 };

}  // namespace Varnholt
