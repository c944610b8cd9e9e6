#pragma once

namespace content {

// The dismantling screen's output rows, one per material and a nameless one for other kinds.
void RegisterResolveTemplates();

}  // namespace content
