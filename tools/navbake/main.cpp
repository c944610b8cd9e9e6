// navbake <Scene> <out.navmesh> [--threads N]: builds a scene headless and bakes its navigation
// sources into a tiled mesh at build time. A failed bake fails the build and leaves no mesh; an
// unchanged world is not baked again.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <system_error>
#include <thread>

#include "content/Content.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/Files.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshBuilder.h"
#include "engine/navigation/NavMeshSurface.h"

namespace {

namespace fs = std::filesystem;

struct Options {
    std::string scene;
    fs::path output;
    int threads = 0;
};

std::optional<Options> ParseOptions(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--threads") == 0 && i + 1 < argc)
            o.threads = std::atoi(argv[++i]);
        else if (o.scene.empty())
            o.scene = argv[i];
        else if (o.output.empty())
            o.output = argv[i];
        else
            return std::nullopt;
    }
    if (o.scene.empty() || o.output.empty()) return std::nullopt;
    // The build runs beside other jobs; four threads keep it a fair neighbour.
    if (o.threads <= 0) o.threads = static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, 4u));
    return o;
}

engine::NavMeshBuildSettings SceneSettings() {
    for (auto& root : engine::Engine::Instance().roots())
        if (auto* s = root->GetComponentInChildren<engine::NavMeshSurface>()) return s->settings;
    return {};
}

bool UpToDate(const fs::path& output, const engine::NavMeshBuildSettings& settings, uint64_t hash) {
    auto bytes = engine::Files::ReadAll(output.string());
    if (!bytes) return false;
    auto old = engine::NavMeshData::Parse(*bytes);
    return old && old->settings == settings && old->sourceHash == hash;
}

int Fail(const Options& o, const std::string& why) {
    std::cerr << o.output.string() << ": error: " << o.scene << ": " << why << '\n';
    std::error_code ignored;
    fs::remove(o.output, ignored);  // never leave an old mesh behind a failed bake
    return 1;
}

int Bake(const Options& o) {
    content::RegisterAll();
    if (!engine::SceneManager::HasScene(o.scene)) return Fail(o, "no such scene");
    // The scene is built only to read its sources: no mesh is loaded, nothing is saved.
    engine::NavMeshSurface::SetLoading(false);
    engine::Log::SetEcho(false);
    engine::SceneManager::LoadScene(o.scene);
    engine::Engine::Instance().Tick(0.0f);
    engine::Log::SetEcho(true);

    const auto settings = SceneSettings();
    const auto geometry = engine::NavMeshGeometry::FromScene();
    const uint64_t hash = engine::NavMeshBuilder::SourceHash(geometry);
    if (UpToDate(o.output, settings, hash)) {
        std::error_code ignored;
        fs::last_write_time(o.output, fs::file_time_type::clock::now(), ignored);
        std::cout << "navbake: " << o.scene << ": up to date\n";
        return 0;
    }

    const auto start = std::chrono::steady_clock::now();
    std::string error;
    auto mesh = engine::NavMeshBuilder::Bake(geometry, settings, o.threads, &error);
    if (!mesh) return Fail(o, error);
    if (!engine::Files::WriteAllAtomic(o.output.string(), mesh->Serialize()))
        return Fail(o, "cannot write the mesh");
    // What the game will read: the file as written, through the game's own loader.
    auto written = engine::Files::ReadAll(o.output.string());
    auto parsed = written ? engine::NavMeshData::Parse(*written, &error) : std::nullopt;
    if (!parsed || !engine::NavMesh::Load(*parsed, &error))
        return Fail(o, "the written mesh does not load: " + error);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::cout << "navbake: " << o.scene << ": " << mesh->tiles.size() << " tiles with ground of "
              << mesh->tilesX << " x " << mesh->tilesZ << " in " << seconds << " s\n";
    if (mesh->tiles.empty())
        std::cout << "navbake: " << o.scene << ": warning: the scene marks no bake sources\n";
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    auto options = ParseOptions(argc, argv);
    if (!options) {
        std::cerr << "usage: navbake <Scene> <out.navmesh> [--threads N]\n";
        return 2;
    }
    // Whatever the scene's start-up writes goes to a folder of its own, removed afterwards.
    const fs::path scratch = fs::temp_directory_path() / ("navbake-" + std::to_string(::getpid()));
    engine::Application::SetPersistentDataPath(scratch.string());
    const int result = Bake(*options);
    engine::Engine::Instance().Reset();
    std::error_code ignored;
    fs::remove_all(scratch, ignored);
    return result;
}
