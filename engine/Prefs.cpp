/*
 * Keeps typed preferences in one in-memory map and mirrors it in an XML file. The public calls
 * reach the map through Loaded, which on first use adds the engine hooks and reads the file.
 * Changes only mark the state dirty; Flush, run at the end of a frame, at shutdown or from Save,
 * does the writing. ParseStore and FormatStore serve the file as well as Restore and Serialize.
 * The state is shared without a lock.
 */
#include "engine/Prefs.h"

#include <charconv>
#include <map>
#include <pugixml.hpp>
#include <sstream>
#include <variant>

#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/Files.h"
#include "engine/Log.h"

namespace engine {

namespace {

using Value = std::variant<int, float, std::string>;

// loadedFrom is fixed at the first load, so later writes go to the file that was read. dirty means
// the entries may differ from that file.
struct State {
    bool loaded = false;
    bool dirty = false;
    bool lastSaveFailed = false;
    std::string loadedFrom;
    std::map<std::string, Value> entries;
};

State& S() {
    static State state;
    return state;
}

template <typename T>
bool ParseNumber(const char* text, T& out) {
    // The whole text must be one number in the range of T: "12" passes, while "12px", " 12" and ""
    // fail.
    std::string_view s(text);
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc{} && end == s.data() + s.size() && !s.empty();
}

// False when the document is not a whole, well-formed store.
bool ParseStore(const std::string& bytes, std::map<std::string, Value>& out) {
    pugi::xml_document doc;
    if (!doc.load_buffer(bytes.data(), bytes.size())) return false;
    pugi::xml_node root = doc.document_element();
    if (std::string_view(root.name()) != "prefs") return false;
    for (pugi::xml_node n : root.children()) {
        // Nodes that are not elements, such as stray text, are skipped; an element of an unknown
        // kind rejects the whole store below.
        if (n.type() != pugi::node_element) continue;
        pugi::xml_attribute key = n.attribute("key");
        pugi::xml_attribute value = n.attribute("value");
        if (!key || !value) return false;
        std::string_view kind = n.name();
        if (kind == "int") {
            int v = 0;
            if (!ParseNumber(value.value(), v)) return false;
            // A key that occurs twice keeps the value and kind of its last element.
            out[key.value()] = v;
        } else if (kind == "float") {
            float v = 0;
            if (!ParseNumber(value.value(), v)) return false;
            out[key.value()] = v;
        } else if (kind == "string") {
            out[key.value()] = std::string(value.value());
        } else {
            return false;
        }
    }
    return true;
}

std::string FormatStore(const std::map<std::string, Value>& entries) {
    pugi::xml_document doc;
    pugi::xml_node root = doc.append_child("prefs");
    // The map is sorted by key, so the order in which entries were set does not affect the text.
    for (auto& [key, value] : entries) {
        pugi::xml_node n;
        if (auto* i = std::get_if<int>(&value)) {
            n = root.append_child("int");
            n.append_attribute("key") = key.c_str();
            n.append_attribute("value") = std::to_string(*i).c_str();
        } else if (auto* f = std::get_if<float>(&value)) {
            char buf[64];
            // Gives the shortest text that reads back as the same float, whatever the locale: 0.1f
            // becomes 0.1.
            auto res = std::to_chars(buf, buf + sizeof buf, *f);
            n = root.append_child("float");
            n.append_attribute("key") = key.c_str();
            n.append_attribute("value") = std::string(buf, res.ptr).c_str();
        } else {
            n = root.append_child("string");
            n.append_attribute("key") = key.c_str();
            n.append_attribute("value") = std::get<std::string>(value).c_str();
        }
    }
    std::ostringstream out;
    doc.save(out, "  ", pugi::format_default, pugi::encoding_utf8);
    return out.str();
}

// Keeps a damaged file for inspection under a name no earlier damaged file has.
void MoveAside(const std::string& path) {
    std::string error;
    if (auto aside = Files::MoveAside(path, &error))
        Log::Error("Prefs: {} is damaged; moved aside to {}; starting empty", path, *aside);
    else
        Log::Error("Prefs: {} is damaged and could not be moved aside ({}); starting empty", path, error);
}

void Flush() {
    State& s = S();
    // Before the first load loadedFrom is still empty, so there is no file to write to.
    if (!s.loaded || !s.dirty) return;
    if (Files::WriteAllAtomic(s.loadedFrom, FormatStore(s.entries))) {
        s.dirty = false;
        s.lastSaveFailed = false;
        return;
    }
    // Stays dirty, so the next frame tries again; one log line per run of failures.
    if (!s.lastSaveFailed) Log::Error("Prefs: could not save {}", s.loadedFrom);
    s.lastSaveFailed = true;
}

void EnsureHooks() {
    // Kept outside State, so that the reset at shutdown does not lead to the hooks being added
    // twice.
    static bool hooked = false;
    if (hooked) return;
    hooked = true;
    Engine::Instance().AddHook(Engine::Phase::FrameEnd, Flush);
    Engine::Instance().AddHook(Engine::Phase::Shutdown, [] {
        Flush();
        // Back to the unloaded state, so that a later call reads the file again.
        S() = State{};
    });
}

State& Loaded() {
    EnsureHooks();
    State& s = S();
    if (s.loaded) return s;
    // Set before reading, so a missing or damaged file is tried once and then counts as a loaded,
    // empty store.
    s.loaded = true;
    s.loadedFrom = Prefs::FilePath();
    if (!Files::Exists(s.loadedFrom)) return s;
    auto bytes = Files::ReadAll(s.loadedFrom);
    // Parsed into a local map, because a parse that fails halfway has already filled in some
    // entries.
    std::map<std::string, Value> entries;
    if (bytes && ParseStore(*bytes, entries)) {
        s.entries = std::move(entries);
        return s;
    }
    // Must come before any save, since the next Flush writes to this same path.
    MoveAside(s.loadedFrom);
    return s;
}

template <typename T>
T Get(const std::string& key, const T& defaultValue) {
    auto& entries = Loaded().entries;
    auto it = entries.find(key);
    if (it == entries.end()) return defaultValue;
    // No conversion between kinds: an int 3 asked for as a float gives the default, not 3.0f.
    if (auto* v = std::get_if<T>(&it->second)) return *v;
    return defaultValue;
}

void Set(const std::string& key, Value value) {
    State& s = Loaded();
    auto it = s.entries.find(key);
    // Setting the same value again, even every frame, causes no write. The kind counts too, so an
    // int 1 over a float 1 is a change.
    if (it != s.entries.end() && it->second == value) return;
    s.entries[key] = std::move(value);
    s.dirty = true;
}

}  // namespace

int Prefs::GetInt(const std::string& key, int defaultValue) {
    return Get<int>(key, defaultValue);
}
float Prefs::GetFloat(const std::string& key, float defaultValue) {
    return Get<float>(key, defaultValue);
}
std::string Prefs::GetString(const std::string& key, const std::string& defaultValue) {
    return Get<std::string>(key, defaultValue);
}

void Prefs::SetInt(const std::string& key, int value) {
    Set(key, value);
}
void Prefs::SetFloat(const std::string& key, float value) {
    Set(key, value);
}
void Prefs::SetString(const std::string& key, const std::string& value) {
    // The file cannot hold a NUL; a text cut short there would read back as something else.
    if (value.find('\0') != std::string::npos || key.find('\0') != std::string::npos) {
        // c_str ends the key at its first NUL, which keeps that character out of the log.
        Log::Error("Prefs: the text for {} holds a NUL character and is not stored", key.c_str());
        return;
    }
    Set(key, value);
}

bool Prefs::HasKey(const std::string& key) {
    return Loaded().entries.count(key) > 0;
}

void Prefs::DeleteKey(const std::string& key) {
    State& s = Loaded();
    // Erasing an unknown key leaves the store as it was and so causes no write.
    if (s.entries.erase(key) > 0) s.dirty = true;
}

void Prefs::DeleteAll() {
    State& s = Loaded();
    if (s.entries.empty()) return;
    s.entries.clear();
    s.dirty = true;
}

void Prefs::Save() {
    Loaded();
    Flush();
}

std::string Prefs::Serialize() {
    return FormatStore(Loaded().entries);
}

bool Prefs::Restore(const std::string& serialized) {
    std::map<std::string, Value> entries;
    // Parsed before the state is touched, so that bad text cannot cost the present entries.
    if (!ParseStore(serialized, entries)) return false;
    State& s = Loaded();
    s.entries = std::move(entries);
    // Not compared with the old entries, so even an identical store is written at the next Flush.
    s.dirty = true;
    return true;
}

std::string Prefs::FilePath() {
    return Application::persistentDataPath() + "/prefs.xml";
}

}  // namespace engine
