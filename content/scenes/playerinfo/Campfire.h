#pragma once

namespace content::playerinfo {

// The campfire cooking screen on its canvas: the raw foods, their intro and the cook button.
void BuildCampfire();

}  // namespace content::playerinfo
