#pragma once
#include <string>

namespace content {

// The notebook's rows: one letter row per letter, the recipe entry, the ingredient row and the
// berry row.
inline constexpr const char* kNotebookLetterRowPrefix = "Prefabs/UI/Notebook/Letter/";
inline constexpr const char* kNotebookItemPath = "Prefabs/UI/Notebook/Item";
inline constexpr const char* kNotebookOriginPath = "Prefabs/UI/Notebook/Origin";
inline constexpr const char* kNotebookBerryPath = "Prefabs/UI/Notebook/Berry";

void RegisterNotebookTemplates();

}  // namespace content
