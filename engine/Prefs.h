#pragma once
#include <string>

namespace engine {

// The persistent key-value store of ints, floats and strings. Loaded from the persistent folder on
// first use; written atomically at the end of any frame that changed it and when the engine shuts
// down. A value read as another kind than it was stored gives the default.
class Prefs {
public:
    static int GetInt(const std::string& key, int defaultValue = 0);
    static float GetFloat(const std::string& key, float defaultValue = 0.0f);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static void SetInt(const std::string& key, int value);
    static void SetFloat(const std::string& key, float value);
    // A text holding a NUL is refused (logged; the entry keeps its old value).
    static void SetString(const std::string& key, const std::string& value);
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();

    // Writes now if anything changed.
    static void Save();
    // The store as its file would hold it now.
    static std::string Serialize();
    // Replaces every entry by those of `serialized` (as Serialize gives it) and writes them at the
    // end of the frame; false, changing nothing, when it does not read.
    static bool Restore(const std::string& serialized);
    // The store's file in the persistent folder.
    static std::string FilePath();
};

}  // namespace engine
