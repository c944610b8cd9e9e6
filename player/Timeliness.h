/*
 * Numbers four timeliness kinds from 1, with Nil apart at 255.
 */
#pragma once

namespace Varnholt {

enum class Timeliness : int { Permanent = 1, Temporary = 2, OneOff = 3, Trigger = 4, Nil = 255 };

}  // namespace Varnholt
