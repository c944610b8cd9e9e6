#pragma once

namespace content {

// One world-item template per row of the kind tables but the cars (they have their own),
// "Prefabs/ItemPrefab/<Kind>/<Name>", read from the compiled tables in the read-only data folder;
// the pick-up icon and the pick-up sound.
void RegisterWorldItemTemplates();

}  // namespace content
