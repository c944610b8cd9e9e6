#pragma once

namespace content {

// One bag-cell template per item that can reach a bag, "Prefabs/UI/Toggle/BagItem/<Kind>/<Name>",
// read from the compiled tables in the read-only data folder; the empty cell; the eat and drink
// sounds.
void RegisterBagItemTemplates();

}  // namespace content
