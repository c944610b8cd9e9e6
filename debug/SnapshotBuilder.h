#pragma once
#include <string>

#include "debug/GameSnapshot.pb.h"

// Takes the test snapshot of the running game. It only looks: nothing it reads is created,
// moved or changed, so taking one never alters the run.
class SnapshotBuilder {
public:
    SnapshotBuilder() = delete;

    // Each part of the game adds its state in a function of its own, called from here.
    static snapshot::GameSnapshot Build();
    // protobuf's JSON: JSON field names, every plain field printed even when it holds its default.
    static std::string ToJson(const snapshot::GameSnapshot& snap);

private:
    static void AddRun(snapshot::GameSnapshot& snap);
    static void AddDataStore(snapshot::GameSnapshot& snap);
    static void AddSaveFolder(snapshot::GameSnapshot& snap);
    static void AddHud(snapshot::GameSnapshot& snap);
    static void AddPlayer(snapshot::GameSnapshot& snap);
    static void AddInventory(snapshot::GameSnapshot& snap);
    static void AddGameFlow(snapshot::GameSnapshot& snap);
    static void AddStartMenu(snapshot::GameSnapshot& snap);
    static void AddCreatures(snapshot::GameSnapshot& snap);
    static void AddWorldItems(snapshot::GameSnapshot& snap);
    static void AddWeather(snapshot::GameSnapshot& snap);
    static void AddGathering(snapshot::GameSnapshot& snap);
    static void AddLetters(snapshot::GameSnapshot& snap);
    static void AddMapAndSettings(snapshot::GameSnapshot& snap);
    static void AddDebugTools(snapshot::GameSnapshot& snap);
    static void AddCars(snapshot::GameSnapshot& snap);
    static void AddCrafting(snapshot::GameSnapshot& snap);
    static void AddInstallations(snapshot::GameSnapshot& snap);
    static void AddStaticCampfires(snapshot::GameSnapshot& snap);
    static void AddNpcs(snapshot::GameSnapshot& snap);
    static void AddUse(snapshot::GameSnapshot& snap);
};
