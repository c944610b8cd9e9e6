#pragma once

namespace content {

// "Prefabs/ItemPrefab/PropLoadingBar" and the affliction icons "Prefabs/UI/Debuff/...".
void RegisterHudTemplates();

}  // namespace content
