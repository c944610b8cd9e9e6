#pragma once

namespace content::playerinfo {

// The locker screen's controller.
void BuildLocker();

}  // namespace content::playerinfo
