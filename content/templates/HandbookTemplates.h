#pragma once

namespace content {

// The handbook's recipe cells, one per craftable item, and its ingredient rows, one per ingredient
// plus the any-berry and stone rows, read from the compiled tables in the read-only data folder.
void RegisterHandbookTemplates();

}  // namespace content
