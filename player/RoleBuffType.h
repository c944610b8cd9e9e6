/*
 * Tags the kind of a buff, with Nil far above the numbered kinds.
 */
#pragma once

namespace Varnholt {

enum class RoleBuffType : int { Buff_1 = 1, Buff_2 = 2, Nil = 255 };

}  // namespace Varnholt
