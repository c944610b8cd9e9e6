// Loading the shipped tables and writing a save set, each against the bare protobuf work on the
// same files.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "bat/Save.pb.h"
#include "bat/StaticExcel.pb.h"
#include "data/UserDataControl.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/Files.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/XmlTable.h"

namespace {

namespace fs = std::filesystem;

// Each call in one process gives the same path, so the store, the bare writes and the clean-up
// meet in one folder, while the process id keeps two runs at once apart. The folder is made again
// when an earlier benchmark has removed it.
fs::path SaveFolder() {
    auto dir = fs::temp_directory_path() / ("survival-bench-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    return dir;
}

// The engine is emptied first, and the data path and the flag are set before the component is
// added, so the store finds both in place from the start.
UserDataControl* FreshStore() {
    auto& engine = engine::Engine::Instance();
    engine.Reset();
    engine::Log::SetEcho(false);
    engine::Application::SetPersistentDataPath(SaveFolder().string());
    UserDataControl::IsGameSystemExist = true;  // no first-run gift inside the loop
    return engine::GameObject::Create("Store")->AddComponent<UserDataControl>();
}

void BM_LoadTables(benchmark::State& state) {
    auto* store = FreshStore();
    for (auto _ : state) {
        UserDataControl::IsGameSystemExist = true;
        store->InitDBForIOS();
        benchmark::DoNotOptimize(store->languageDic.size());
    }
    engine::Engine::Instance().Reset();
}
BENCHMARK(BM_LoadTables)->Unit(benchmark::kMicrosecond);

// The time covers reading the file, parsing it and freeing the records. A file that can't be read
// counts as empty text, which parses to a collection of 0 rows.
template <typename Coll>
size_t BareParse(const std::string& path) {
    Coll coll;
    coll.ParseFromString(engine::Files::ReadAll(path).value_or(""));
    return coll.unit_size();
}

// The files are the names in kStaticTables, written out because each needs its own collection type
// as the template argument. A table added to that list needs a line here too, or the two load
// times stop covering the same files.
void BM_LoadTablesBareParse(benchmark::State& state) {
    std::string dir = engine::Application::streamingAssetsPath() + "/ExcelData/";
    for (auto _ : state) {
        size_t rows = 0;
        rows += BareParse<ProtoData::AppPurchaseColl>(dir + "AppPurchase.dat");
        rows += BareParse<ProtoData::HandbookOriginColl>(dir + "HandbookOrigin.dat");
        rows += BareParse<ProtoData::HandbookTargetColl>(dir + "HandbookTarget.dat");
        rows += BareParse<ProtoData::LanguageUnitColl>(dir + "LanguageUnit.dat");
        rows += BareParse<ProtoData::NPCHandbookOriginColl>(dir + "NPCHandbookOrigin.dat");
        rows += BareParse<ProtoData::NPCHandbookTargetColl>(dir + "NPCHandbookTarget.dat");
        rows += BareParse<ProtoData::ResolveColl>(dir + "Resolve.dat");
        rows += BareParse<ProtoData::TArmorColl>(dir + "TArmor.dat");
        rows += BareParse<ProtoData::TCarColl>(dir + "TCar.dat");
        rows += BareParse<ProtoData::TDrugColl>(dir + "TDrug.dat");
        rows += BareParse<ProtoData::TFoodColl>(dir + "TFood.dat");
        rows += BareParse<ProtoData::TItemColl>(dir + "TItem.dat");
        rows += BareParse<ProtoData::TLetterColl>(dir + "TLetter.dat");
        rows += BareParse<ProtoData::TStaffColl>(dir + "TStaff.dat");
        rows += BareParse<ProtoData::TToolColl>(dir + "TTool.dat");
        rows += BareParse<ProtoData::TWeaponColl>(dir + "TWeapon.dat");
        benchmark::DoNotOptimize(rows);
    }
}
BENCHMARK(BM_LoadTablesBareParse)->Unit(benchmark::kMicrosecond);

// Keys run from 0 to 1999 and the ids go round forty values, 200101 to 200140, each used fifty
// times. Item 41, for example, gets id 200102 at x 20.5 and z -10.25.
SaveDic<int, ProtoData::SceneItemDataSave> WorldItems() {
    SaveDic<int, ProtoData::SceneItemDataSave> items;
    for (int i = 0; i < 2000; ++i) {
        auto item = std::make_shared<ProtoData::SceneItemDataSave>();
        item->set_id(200101 + i % 40);
        item->mutable_pos()->set_x(i * 0.5f);
        item->mutable_pos()->set_y(12.0f);
        item->mutable_pos()->set_z(-i * 0.25f);
        item->mutable_rot()->set_y(90.0f);
        item->set_dur(100);
        items.emplace(i, item);
    }
    return items;
}

// The save set of one game: the eight files the save sequence writes, one of them 2,000 world items.
void BM_SaveSet2000WorldItems(benchmark::State& state) {
    auto* store = FreshStore();
    auto items = WorldItems();
    // make_shared runs once, so the twenty entries share one empty record. That is enough for
    // writing, but a change through one entry would show in all of them.
    SaveList<ProtoData::BagItem> bag(20, std::make_shared<ProtoData::BagItem>());
    ProtoData::TPlayer player;
    player.set_health(80);
    for (auto _ : state) {
        engine::Files::SyncBatch batch;
        store->UpdateAllBagItem(bag);
        store->UpdateAllEquipmentItem({});
        store->UpdateAllSceneItem(items);
        store->UpdateAllSpecial({});
        store->UpdateAllNPC({});
        store->UpdateAllLetterStatus({});
        store->UpdatePlayer(player);
        store->UpdateAllGameFile({});
    }
    engine::Engine::Instance().Reset();
    fs::remove_all(SaveFolder());
}
BENCHMARK(BM_SaveSet2000WorldItems)->Unit(benchmark::kMicrosecond);

// The bytes go to a file beside the target, `gameFile.dat.tmp` for `gameFile.dat`, and are synced
// before the rename puts them under the real name. Renaming first could leave that name on
// unwritten data after a crash.
void BareWrite(const fs::path& path, const std::string& bytes) {
    std::string temp = path.string() + ".tmp";
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    benchmark::DoNotOptimize(::write(fd, bytes.data(), bytes.size()));
    ::fsync(fd);
    ::close(fd);
    std::rename(temp.c_str(), path.c_str());
}

void BM_SaveSetBare(benchmark::State& state) {
    auto dir = SaveFolder();
    auto items = WorldItems();
    for (auto _ : state) {
        ProtoData::SceneItemDataSaveColl coll;
        for (const auto& [key, item] : items) *coll.add_unit() = *item;
        ProtoData::BagItemColl bag;
        // An empty record is still written, as a tag and a zero length, so these twenty give the
        // file some bytes.
        for (int i = 0; i < 20; ++i) bag.add_unit();
        ProtoData::TPlayerColl player;
        player.add_unit()->set_health(80);
        BareWrite(dir / "bagItem_0.dat", bag.SerializeAsString());
        // A collection without units serialises to no bytes, so an empty string stands for it; the
        // file is still created, synced and renamed.
        BareWrite(dir / "equipmentItem_0.dat", "");
        BareWrite(dir / "sceneItemDataSave_0.dat", coll.SerializeAsString());
        BareWrite(dir / "specialData_0.dat", "");
        BareWrite(dir / "npc_0.dat", "");
        BareWrite(dir / "letterStatus_0.dat", "");
        BareWrite(dir / "tPlayer_0.dat", player.SerializeAsString());
        BareWrite(dir / "gameFile.dat", "");
        // One sync of the folder, after the last rename, covers all eight new names.
        int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY);
        ::fsync(fd);
        ::close(fd);
    }
    fs::remove_all(dir);
}
BENCHMARK(BM_SaveSetBare)->Unit(benchmark::kMicrosecond);

}  // namespace

namespace {

// The equipment table is read row by row through path queries; its cost must grow with the rows.
void BM_EquipmentXmlRows(benchmark::State& state) {
    std::string text = "<ROOT>";
    for (int i = 0; i < state.range(0); ++i)
        text +=
            "<table id=\"" + std::to_string(400000 + i) +
            "\" EquipmentType=\"1\" BasicType=\"6\" SpecialType=\"0\" BasicValue=\"3\" SpecialValue=\"0\"/>";
    text += "</ROOT>";
    for (auto _ : state) {
        auto table = engine::XmlTable::Parse(text);
        const int count = table.Count("ROOT>0>table");
        size_t sum = 0;
        for (int i = 0; i < count; ++i) {
            // Row 2 gives the prefix `ROOT>0>table>2>@`, and adding `id` reads that row's 400002.
            // A row's six values have 6 + 5 = 11 characters, so 1,000 rows sum to 11,000.
            std::string prefix = "ROOT>0>table>" + std::to_string(i) + ">@";
            for (const char* name :
                 {"id", "EquipmentType", "BasicType", "SpecialType", "BasicValue", "SpecialValue"})
                sum += table.Value(prefix + name)->size();
        }
        benchmark::DoNotOptimize(sum);
    }
}
// Sixteen times the rows should take about sixteen times as long; a lookup that walked from the
// first row each time would come nearer to 256 times.
BENCHMARK(BM_EquipmentXmlRows)->Arg(1000)->Arg(16000)->Unit(benchmark::kMillisecond);

}  // namespace
