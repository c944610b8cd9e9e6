/*
 * Turns two pictures and nine tab-separated tables into one WorldMap, checking them on the way.
 * Parse hands the texts to a Reader, which fills a shared map file by file: terrain first, then
 * the tables, some of them checked against what earlier ones put into the map. A bad row adds
 * messages to the shared error list and is dropped, so Parse returns a map however many errors it
 * met. ReadShipped collects the texts through the resource registry, TablePrefixes collects id
 * prefixes from the item dictionaries, and Shipped joins the two, logs the errors and caches the
 * map.
 */
#include "content/map/WorldMapLoader.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

#include "content/map/WorldTable.h"
#include "content/templates/CreatureTemplates.h"
#include "data/GameDataKit.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/TextAsset.h"

namespace content {

using engine::Vector2;
using engine::Vector3;

namespace {

// The header of a binary PGM or PPM picture; `offset` is where its samples start.
struct Picture {
    std::string magic;
    int width = 0, height = 0, maxValue = 0;
    size_t offset = 0;
};

// Takes the magic, width, height and largest sample value in that order, with blanks and #
// comments allowed before each. For P5, 513 513 and 65535 on three lines the samples start at byte
// 17. On false, `out` may be half filled.
bool ReadPictureHeader(const std::string& data, Picture& out) {
    size_t pos = 0;
    auto token = [&]() {
        while (pos < data.size()) {
            if (data[pos] == '#')
                while (pos < data.size() && data[pos] != '\n') ++pos;
            else if (std::isspace(static_cast<unsigned char>(data[pos])))
                ++pos;
            else
                break;
        }
        // At the end of the data the token is empty, which whole() refuses.
        size_t start = pos;
        while (pos < data.size() && !std::isspace(static_cast<unsigned char>(data[pos]))) ++pos;
        return data.substr(start, pos - start);
    };
    auto whole = [&](int& v) {
        std::string t = token();
        // Digits alone and at most six of them keep the value at 999999 or below, so stoi can
        // neither throw nor overflow.
        if (t.empty() || t.size() > 6 || !std::all_of(t.begin(), t.end(), ::isdigit)) return false;
        v = std::stoi(t);
        return v > 0;
    };
    out.magic = token();
    if (!whole(out.width) || !whole(out.height) || !whole(out.maxValue)) return false;
    // If the data stops right after the last number, the offset passes the end by one and the
    // header is refused. The callers rely on that when they subtract the offset from the size,
    // which would wrap otherwise.
    out.offset = pos + 1;  // one whitespace byte ends the header
    return out.offset <= data.size();
}

// Picture rows run from the north edge down; terrain rows from the south edge up.
bool ReadHeightmap(const std::string& data, engine::TerrainData& terrain, std::vector<std::string>& errors) {
    const char* file = "Heightmap.pgm";
    Picture pic;
    // Nothing is written to the terrain until all checks have passed, so after a false return
    // ReadTerrain can still lay flat ground.
    if (!ReadPictureHeader(data, pic) || pic.magic != "P5" || pic.maxValue != 65535 ||
        pic.width != pic.height) {
        errors.push_back(fmt::format("{}:1: not a square 16-bit binary PGM picture", file));
        return false;
    }
    const int n = pic.width;
    // The cast comes first so that the product is not formed in int: a side may reach 999999,
    // whose square does not fit. Bytes beyond the needed ones are ignored.
    if (n < 2 || data.size() - pic.offset < static_cast<size_t>(n) * n * 2) {
        errors.push_back(fmt::format("{}:1: the picture holds fewer samples than {} x {}", file, n, n));
        return false;
    }
    std::vector<float> heights(static_cast<size_t>(n) * n);
    const auto* bytes = reinterpret_cast<const unsigned char*>(data.data() + pic.offset);
    for (int row = 0; row < n; ++row)
        for (int x = 0; x < n; ++x) {
            size_t i = (static_cast<size_t>(row) * n + x) * 2;
            // Samples are stored high byte first and become fractions from 0 to 1: bytes 0x80 0x00
            // give 32768 / 65535, about 0.5. With n = 513, picture row 0 lands in terrain row 512.
            heights[static_cast<size_t>(n - 1 - row) * n + x] = ((bytes[i] << 8) | bytes[i + 1]) / 65535.0f;
        }
    terrain.SetHeightmapResolution(n);
    terrain.SetHeights(0, 0, n, n, heights);
    return true;
}

// Turns the red, green and blue of a pixel into weights for the terrain's three layers. Rows are
// flipped as in ReadHeightmap, but width and height may differ here.
bool ReadSplatmap(const std::string& data, engine::TerrainData& terrain, std::vector<std::string>& errors) {
    const char* file = "Splatmap.ppm";
    Picture pic;
    if (!ReadPictureHeader(data, pic) || pic.magic != "P6" || pic.maxValue != 255) {
        errors.push_back(fmt::format("{}:1: not an 8-bit binary PPM picture", file));
        return false;
    }
    const int w = pic.width, h = pic.height;
    if (data.size() - pic.offset < static_cast<size_t>(w) * h * 3) {
        errors.push_back(fmt::format("{}:1: the picture holds fewer pixels than {} x {}", file, w, h));
        return false;
    }
    std::vector<float> weights(static_cast<size_t>(w) * h * 3);
    const auto* bytes = reinterpret_cast<const unsigned char*>(data.data() + pic.offset);
    for (int row = 0; row < h; ++row)
        for (int x = 0; x < w; ++x) {
            const unsigned char* px = bytes + (static_cast<size_t>(row) * w + x) * 3;
            float sum = float(px[0]) + px[1] + px[2];
            float* out = &weights[(static_cast<size_t>(h - 1 - row) * w + x) * 3];
            // Dividing by the sum makes the weights add up to 1: 100, 100, 0 becomes 0.5, 0.5, 0.
            // A black pixel has no sum to divide by and becomes pure first layer.
            for (int l = 0; l < 3; ++l) out[l] = sum > 0.0f ? px[l] / sum : (l == 0 ? 1.0f : 0.0f);
        }
    terrain.SetAlphamapResolution(w, h);
    terrain.SetAlphamaps(0, 0, w, h, weights);
    return true;
}

std::shared_ptr<engine::TerrainData> NewTerrain() {
    auto terrain = std::make_shared<engine::TerrainData>();
    terrain->SetSize({WorldMap::kSize, WorldMap::kHeight, WorldMap::kSize});
    // The order is tied to the splatmap's channels: red weighs grass, green sand and blue dirt.
    terrain->SetSplatPrototypes({{"grass", {15.0f, 15.0f}, {0.30f, 0.55f, 0.22f, 1.0f}},
                                 {"sand", {15.0f, 15.0f}, {0.80f, 0.74f, 0.52f, 1.0f}},
                                 {"dirt", {15.0f, 15.0f}, {0.45f, 0.34f, 0.24f, 1.0f}}});
    // The Prototype column of TerrainTrees.tsv is an index into this list, so reordering it
    // changes what existing rows mean.
    terrain->SetTreePrototypes(
        {{"Prefabs/Terrain/Tree_Pine"}, {"Prefabs/Terrain/Tree_Broadleaf"}, {"Prefabs/Terrain/Mineral"}});
    return terrain;
}

// Both arrays are indexed by the numeric value of ItemType and must keep the enum's order. A code
// is the first half of a spawn prefix: weapon is entry 2 and has code 30.
const char* const kKindCodes[] = {"10", "20", "30", "40", "50", "60", "90"};
const char* const kKindNames[] = {"drug", "food", "weapon", "armor", "tool", "car", "staff"};

// The match is exact, so "Weapon" gives nothing. The bound of 7 has to follow the length of
// kKindNames.
std::optional<ItemType> KindByName(const std::string& name) {
    for (int i = 0; i < 7; ++i)
        if (name == kKindNames[i]) return static_cast<ItemType>(i);
    return std::nullopt;
}

// The area digits each kind's spawn points may name.
bool AreaExists(ItemType type, int area) {
    // Area 0 is refused for every kind, and cars skip 3 and 4. Kinds without a case of their own
    // share 1 to 10.
    switch (type) {
        case ItemType::armor:
            return area >= 1 && area <= 12;
        case ItemType::car:
            return area == 1 || area == 2 || area == 5;
        case ItemType::staff:
            return area >= 1 && area <= 9;
        default:
            return area >= 1 && area <= 10;
    }
}

// Does one parse. It borrows the inputs and the error list by reference, so it must not outlive
// them. The row readers share a pattern: Begin clears the failure mark, the cells are read and
// checked without stopping at the first problem, and the optionals are unpacked after Failed() has
// said no. That works because a required value comes back empty only after Fail was called; a new
// check has to keep to this.
class Reader {
public:
    Reader(const WorldMapLoader::Sources& files, const std::set<std::string>& prefixes,
           std::vector<std::string>& errors)
        : mFiles(files), mPrefixes(prefixes), mErrors(errors), mMap(std::make_shared<WorldMap>()) {}

    // The order matters. Terrain and water come before the rows tested with Dry(), areas before
    // the buildings, spawn points and campfires that name them, and roads before the car points
    // tested with OnRoad(). A dropped row is missing for later files too, so one bad area also
    // fails the rows that name it.
    std::shared_ptr<WorldMap> Read() {
        ReadTerrain();
        ReadAreas();
        ReadRoads();
        ReadWater();
        ReadBuildings();
        ReadSpawnPoints();
        ReadNodes();
        ReadTerrainTrees();
        ReadPlaces();
        ReadSpawnBoxes();
        return mMap;
    }

private:
    // A missing file reads as empty text, which the picture and table readers then report under
    // that file's name.
    std::string File(const std::string& name) const {
        auto it = mFiles.find(name);
        return it == mFiles.end() ? std::string() : it->second;
    }

    // Ground x and z of a row, checked to lie on the terrain.
    std::optional<Vector2> Spot(WorldTable& t, const char* x = "X", const char* z = "Z") {
        // Both cells are read before either is tested, so a row with two bad ones gets two
        // messages.
        auto px = t.Number(x), pz = t.Number(z);
        if (!px || !pz) return std::nullopt;
        if (!WorldMap::OnTerrain(*px, *pz)) {
            t.Fail(fmt::format("({}, {}) lies outside the terrain", *px, *pz));
            return std::nullopt;
        }
        // The y of the result holds the ground Z, which is why callers pass spot->y where a Z is
        // wanted.
        return Vector2(*px, *pz);
    }

    // Each side must be strictly above 0. As with Spot, an empty result means that the row is
    // already marked as failed.
    std::optional<Vector2> Size(WorldTable& t) {
        auto sx = t.Number("SizeX"), sz = t.Number("SizeZ");
        if (!sx || !sz) return std::nullopt;
        if (*sx <= 0.0f || *sz <= 0.0f) {
            t.Fail("the size must be above 0");
            return std::nullopt;
        }
        return Vector2(*sx, *sz);
    }

    // Ground exactly at kDryLine does not count as dry, and higher ground still fails where the
    // map reports water.
    bool Dry(float x, float z) const {
        return mMap->GroundHeight(x, z) > WorldMap::kDryLine && !mMap->InWater(x, z);
    }

    void ReadTerrain() {
        mMap->terrain = NewTerrain();
        if (!ReadHeightmap(File("Heightmap.pgm"), *mMap->terrain, mErrors)) {
            // A flat dry world keeps the game playable until the picture is mended.
            int n = mMap->terrain->heightmapResolution();
            // Heights are stored as fractions of kHeight, so this puts the ground 20 units up. The
            // array has to match the resolution the new terrain starts with, n x n values.
            mMap->terrain->SetHeights(0, 0, n, n,
                                      std::vector<float>(size_t(n) * n, 20.0f / WorldMap::kHeight));
        }
        // The result can be ignored: the error is in the list already, and the terrain keeps the
        // layer weights it had.
        ReadSplatmap(File("Splatmap.ppm"), *mMap->terrain, mErrors);
    }

    void ReadAreas() {
        WorldTable t("Areas.tsv", File("Areas.tsv"), {"Name", "X", "Z", "SizeX", "SizeZ", "Height"}, mErrors);
        for (const auto& row : t.rows()) {
            t.Begin(row);
            WorldMap::Area a;
            a.name = t.Text("Name");
            if (a.name.empty()) t.Fail("Name is empty");
            // The search covers accepted areas, so of two good rows with one name the first stays,
            // while a name whose first row was bad can still be taken by a later row.
            if (mMap->FindArea(a.name)) t.Fail(fmt::format("area \"{}\" is listed twice", a.name));
            auto spot = Spot(t);
            auto size = Size(t);
            // An empty cell leaves the height unset, and ReadBuildings then uses the ground
            // instead. A cell that is not a number still fails the row.
            a.height = t.Number("Height", false);
            if (t.Failed()) continue;
            a.footprint = {*spot, *size, 0.0f};
            mMap->areas.push_back(std::move(a));
        }
    }

    void ReadRoads() {
        WorldTable t("Roads.tsv", File("Roads.tsv"), {"Name", "X1", "Z1", "X2", "Z2", "Width"}, mErrors);
        for (const auto& row : t.rows()) {
            t.Begin(row);
            auto from = Spot(t, "X1", "Z1");
            auto to = Spot(t, "X2", "Z2");
            auto width = t.Number("Width");
            // Testing `width` first keeps an empty or unreadable cell from being reported twice.
            if (width && *width <= 0.0f) t.Fail("Width must be above 0");
            if (t.Failed()) continue;
            mMap->roads.push_back({t.Text("Name"), *from, *to, *width});
        }
    }

    void ReadWater() {
        WorldTable t("Water.tsv", File("Water.tsv"),
                     {"Name", "X", "Z", "SizeX", "SizeZ", "Yaw", "Bottom", "Surface"}, mErrors);
        for (const auto& row : t.rows()) {
            t.Begin(row);
            auto spot = Spot(t);
            auto size = Size(t);
            auto yaw = t.Number("Yaw");
            auto bottom = t.Number("Bottom");
            auto surface = t.Number("Surface");
            // Equal values fail too, as the water would have no depth.
            if (bottom && surface && *bottom >= *surface) t.Fail("Bottom must lie below Surface");
            if (t.Failed()) continue;
            mMap->water.push_back({t.Text("Name"), {*spot, *size, *yaw}, *bottom, *surface});
        }
    }

    void ReadBuildings() {
        WorldTable t("Buildings.tsv", File("Buildings.tsv"),
                     {"Area", "Kind", "X", "Z", "SizeX", "SizeZ", "Height", "Yaw", "Ladder"}, mErrors);
        for (const auto& row : t.rows()) {
            t.Begin(row);
            WorldMap::Building b;
            b.area = t.Text("Area");
            // The pointer leads into the map's own areas and stays good because none is added
            // while buildings are read. It is null for an unknown name, so it may be followed only
            // after the Failed() test.
            const WorldMap::Area* area = mMap->FindArea(b.area);
            if (!area) t.Fail(fmt::format("unknown area \"{}\"", b.area));
            b.kind = t.Text("Kind");
            if (b.kind != "House" && b.kind != "Box" && b.kind != "Wall")
                t.Fail(fmt::format("unknown kind \"{}\"", b.kind));
            auto spot = Spot(t);
            auto size = Size(t);
            auto height = t.Number("Height");
            if (height && *height <= 0.0f) t.Fail("Height must be above 0");
            auto yaw = t.Number("Yaw");
            auto ladder = t.Flag("Ladder");
            if (t.Failed()) continue;
            // An area height puts all its buildings on one level whatever the slope: with Height
            // 12, houses on ground 10 and 11 both start at 12. Without it, each starts at the
            // ground height of its own X and Z.
            float base = area->height ? *area->height : mMap->GroundHeight(spot->x, spot->y);
            b.position = {spot->x, base, spot->y};
            b.size = {size->x, *height, size->y};
            b.yaw = *yaw;
            b.ladder = *ladder;
            mMap->buildings.push_back(std::move(b));
        }
    }

    void ReadSpawnPoints() {
        WorldTable t("SpawnPoints.tsv", File("SpawnPoints.tsv"),
                     {"Area", "Type", "ItemArea", "X", "Y", "Z", "SizeX", "SizeZ", "TypeProbability",
                      "AreaProbability", "NumberMin", "NumberMax"},
                     mErrors);
        for (const auto& row : t.rows()) {
            t.Begin(row);
            WorldMap::SpawnPoint p;
            p.line = row.line;
            p.area = t.Text("Area");
            const WorldMap::Area* area = mMap->FindArea(p.area);
            if (!area) t.Fail(fmt::format("unknown area \"{}\"", p.area));
            auto type = KindByName(t.Text("Type"));
            if (!type) t.Fail(fmt::format("unknown kind \"{}\"", t.Text("Type")));
            auto itemArea = t.Whole("ItemArea");
            // Kind code and two-digit area form the prefix looked up among the item ids: weapon
            // with area 5 gives "3005". The fixed range is tested first, so an impossible area
            // gets one message and no lookup.
            if (type && itemArea) {
                std::string prefix = fmt::format("{}{:02}", kKindCodes[static_cast<int>(*type)], *itemArea);
                if (!AreaExists(*type, *itemArea))
                    t.Fail(fmt::format("{} has no item area {:02}", t.Text("Type"), *itemArea));
                else if (!mPrefixes.empty() && !mPrefixes.count(prefix))
                    t.Fail(fmt::format("no item ids start with {}", prefix));
            }
            auto spot = Spot(t);
            auto y = t.Number("Y", false);
            auto size = Size(t);
            auto tp = t.Number("TypeProbability");
            auto ap = t.Number("AreaProbability");
            auto nmin = t.Whole("NumberMin");
            auto nmax = t.Whole("NumberMax");
            // The bounds 0 and 1 themselves are allowed. A value that could not be read is skipped
            // here, since its cell was already reported.
            if ((tp && (*tp < 0.0f || *tp > 1.0f)) || (ap && (*ap < 0.0f || *ap > 1.0f)))
                t.Fail("chances lie from 0 to 1");
            if (nmin && nmax && (*nmin < 0 || *nmax < *nmin))
                t.Fail("counts need 0 <= NumberMin <= NumberMax");
            if (spot && area && !area->footprint.Contains(spot->x, spot->y, 0.5f))
                t.Fail(fmt::format("the point lies outside its area \"{}\"", p.area));
            if (spot && !Dry(spot->x, spot->y)) t.Fail("the point lies over water");
            // An empty `type` compares unequal to car, so an unknown kind passes over the road
            // test.
            if (spot && type == ItemType::car && !mMap->OnRoad(spot->x, spot->y))
                t.Fail("cars stand on roads only");
            // Without a spot, 0 stands in for the ground. That may add a message about Y but no
            // spawn point, as the row has failed by then.
            float ground = spot ? mMap->GroundHeight(spot->x, spot->y) : 0.0f;
            if (y && *y < ground) t.Fail(fmt::format("Y {} lies below the ground ({})", *y, ground));
            if (t.Failed()) continue;
            p.type = *type;
            p.itemArea = *itemArea;
            // An empty Y puts the point 1 unit above the ground, so ground 20 gives 21. A given Y
            // is taken as it is; it was checked to be no lower than the ground.
            p.position = {spot->x, y ? *y : ground + 1.0f, spot->y};
            p.size = *size;
            p.typeProbability = *tp;
            p.areaProbability = *ap;
            p.numberMin = *nmin;
            p.numberMax = *nmax;
            mMap->spawnPoints.push_back(std::move(p));
        }
    }

    void ReadNodes() {
        WorldTable t("Nodes.tsv", File("Nodes.tsv"), {"Kind", "X", "Z", "Scale", "Yaw"}, mErrors);
        for (const auto& row : t.rows()) {
            t.Begin(row);
            std::string kind = t.Text("Kind");
            if (kind != "Tree" && kind != "Stone") t.Fail(fmt::format("unknown kind \"{}\"", kind));
            auto spot = Spot(t);
            auto scale = t.Number("Scale");
            auto yaw = t.Number("Yaw");
            if (t.Failed()) continue;
            // Tree and Stone are the two kinds let through, so one bool tells them apart. The
            // table has no Y, and the height is taken from the terrain.
            mMap->nodes.push_back(
                {kind == "Stone", {spot->x, mMap->GroundHeight(spot->x, spot->y), spot->y}, *scale, *yaw});
        }
    }

    void ReadTerrainTrees() {
        WorldTable t("TerrainTrees.tsv", File("TerrainTrees.tsv"),
                     {"X", "Z", "Prototype", "Scale", "Rotation"}, mErrors);
        // A good row ends up in two lists: the map's, in world units, and this one, in fractions
        // of the terrain's size. This one is handed over in a single call after the loop.
        std::vector<engine::TreeInstance> instances;
        for (const auto& row : t.rows()) {
            t.Begin(row);
            auto spot = Spot(t);
            auto proto = t.Whole("Prototype");
            int protos = static_cast<int>(mMap->terrain->treePrototypes().size());
            // Keeps the index inside the prototype list; with the three set by NewTerrain it runs
            // from 0 to 2.
            if (proto && (*proto < 0 || *proto >= protos))
                t.Fail(fmt::format("Prototype {} is not one of 0 to {}", *proto, protos - 1));
            auto scale = t.Number("Scale");
            auto rotation = t.Number("Rotation");
            if (t.Failed()) continue;
            mMap->terrainTrees.push_back({*spot, *proto, *scale, *rotation});
            engine::TreeInstance tree;
            float ground = mMap->GroundHeight(spot->x, spot->y);
            // X at kOrigin becomes 0 and at kOrigin + kSize / 2 becomes 0.5; the height is divided
            // by kHeight in the same way.
            tree.position = {(spot->x - WorldMap::kOrigin) / WorldMap::kSize, ground / WorldMap::kHeight,
                             (spot->y - WorldMap::kOrigin) / WorldMap::kSize};
            tree.widthScale = tree.heightScale = *scale;
            tree.rotation = *rotation;
            tree.prototypeIndex = *proto;
            instances.push_back(tree);
        }
        mMap->terrain->SetTreeInstances(std::move(instances));
    }

    void ReadPlaces() {
        WorldTable t("Places.tsv", File("Places.tsv"), {"Kind", "Id", "X", "Y", "Z", "SizeX", "SizeZ", "Yaw"},
                     mErrors);
        for (const auto& row : t.rows()) {
            t.Begin(row);
            WorldMap::Place p;
            const WorldMap::Area* area = nullptr;
            p.kind = t.Text("Kind");
            p.id = t.Text("Id");
            // What Id means depends on the kind: an NPC number, a letter number from 1 to 10, or
            // the name of the area a campfire belongs to. For Start and Radiation it is not
            // checked.
            if (p.kind == "Npc") {
                if (p.id != "1001" && p.id != "1002" && p.id != "1003")
                    t.Fail(fmt::format("no NPC {}", p.id));
            } else if (p.kind == "Letter") {
                auto n = t.Whole("Id");
                if (n && (*n < 1 || *n > 10)) t.Fail(fmt::format("no letter {}", *n));
            } else if (p.kind == "Start") {
                if (mMap->FindPlace("Start")) t.Fail("a second Start place");
            } else if (p.kind == "Campfire") {
                area = mMap->FindArea(p.id);
                if (!area) t.Fail(fmt::format("unknown area \"{}\"", p.id));
            } else if (p.kind != "Radiation") {
                t.Fail(fmt::format("unknown kind \"{}\"", p.kind));
            }
            auto spot = Spot(t);
            // Radiation must state its height, while other kinds fall back to the ground. It is
            // also the one kind accepted over water.
            auto y = t.Number("Y", p.kind == "Radiation");
            // Empty cells become 0, but text that is not a number still marks the row as failed,
            // and the 0 is then dropped with it.
            p.size = {t.Number("SizeX", false).value_or(0.0f), t.Number("SizeZ", false).value_or(0.0f)};
            p.yaw = t.Number("Yaw", false).value_or(0.0f);
            if (spot && p.kind != "Radiation" && !Dry(spot->x, spot->y)) t.Fail("the place lies over water");
            // `area` is set for campfires alone, so other kinds pass this test.
            if (spot && area && !area->footprint.Contains(spot->x, spot->y))
                t.Fail(fmt::format("the campfire lies outside its area \"{}\"", p.id));
            if (t.Failed()) continue;
            p.position = {spot->x, y ? *y : mMap->GroundHeight(spot->x, spot->y), spot->y};
            mMap->places.push_back(std::move(p));
        }
        auto missing = [&](const std::string& kind, const std::string& id) {
            if (!mMap->FindPlace(kind, id)) t.Fail(1, fmt::format("no {} place {}", kind, id));
        };
        missing("Start", {});
        missing("Radiation", {});
        for (const char* id : {"1001", "1002", "1003"}) missing("Npc", id);
        for (int n = 1; n <= 10; ++n) missing("Letter", std::to_string(n));
    }

    // "Name;Name;": every entry closed by ";", blanks inside a name kept.
    static std::vector<std::string> Creatures(WorldTable& t) {
        std::vector<std::string> names;
        const std::string cell = t.Text("Creatures");
        size_t start = 0;
        // For "A;B;" the semicolons at 1 and 3 give A and B, and `start` ends at 4, past the text.
        // An unknown name fails the row, but the names after it are still checked.
        for (size_t end = cell.find(';'); end != std::string::npos; end = cell.find(';', start)) {
            std::string name = cell.substr(start, end - start);
            if (!IsCreatureName(name))
                t.Fail(fmt::format("no creature \"{}\"", name));
            else
                names.push_back(std::move(name));
            start = end + 1;
        }
        // Only blanks may follow the last semicolon. In "A;B" the loop ends with `start` at 2,
        // where B is found, and the row fails.
        if (cell.find_first_not_of(' ', start) != std::string::npos)
            t.Fail("Creatures must close every name with \";\"");
        return names;
    }

    void ReadSpawnBoxes() {
        WorldTable t("SpawnBoxes.tsv", File("SpawnBoxes.tsv"),
                     {"Name", "X", "Z", "SizeX", "SizeZ", "MaxObject", "MustBrush", "IsEvent"}, mErrors);
        for (const auto& row : t.rows()) {
            t.Begin(row);
            auto spot = Spot(t);
            auto size = Size(t);
            auto max = t.Whole("MaxObject");
            if (max && *max < 0) t.Fail("MaxObject must not be below 0");
            auto must = t.Flag("MustBrush");
            auto event = t.Flag("IsEvent");
            if (spot && !Dry(spot->x, spot->y)) t.Fail("the box lies over water");
            // Has to come before the Failed() test, because one unknown name drops the whole box.
            auto creatures = Creatures(t);
            if (t.Failed()) continue;
            mMap->spawnBoxes.push_back({t.Text("Name"),
                                        {spot->x, mMap->GroundHeight(spot->x, spot->y), spot->y},
                                        *size,
                                        *max,
                                        *must,
                                        *event,
                                        std::move(creatures)});
        }
    }

    const WorldMapLoader::Sources& mFiles;
    const std::set<std::string>& mPrefixes;
    std::vector<std::string>& mErrors;
    // Created in the constructor, so Read has a map to return even if all files are missing.
    std::shared_ptr<WorldMap> mMap;
};

// Takes the first four characters of each id, so "300512" adds "3005"; ids that share them
// collapse into one entry. Shorter ids cannot hold a full prefix and are passed over.
template <typename Dic>
void AddPrefixes(const Dic& dic, std::set<std::string>& out) {
    for (const auto& [id, row] : dic)
        if (id.size() >= 4) out.insert(id.substr(0, 4));
}

}  // namespace

// These names are the keys of Sources and must match what Reader asks File() for. A file read
// there but not listed here would be reported as missing in the shipped world.
const std::vector<std::string>& WorldMapLoader::FileNames() {
    static const std::vector<std::string> names = {
        "Heightmap.pgm",   "Splatmap.ppm",     "Areas.tsv", "Roads.tsv",  "Water.tsv",     "Buildings.tsv",
        "SpawnPoints.tsv", "TerrainTrees.tsv", "Nodes.tsv", "Places.tsv", "SpawnBoxes.tsv"};
    return names;
}

// The map is shared and outlives the temporary Reader. Since a map comes back even after errors,
// callers have to look at `errors` to learn whether the input was good.
std::shared_ptr<WorldMap> WorldMapLoader::Parse(const Sources& files, const std::set<std::string>& prefixes,
                                                std::vector<std::string>& errors) {
    return Reader(files, prefixes, errors).Read();
}

namespace {

// Cuts the name at its first dot, so "SpawnPoints.tsv" becomes "World/SpawnPoints". Names must
// therefore differ before the dot, or two files would share one path.
std::string ResourcePath(const std::string& file) {
    return "World/" + file.substr(0, file.find('.'));
}

}  // namespace

void WorldMapLoader::RegisterFiles() {
    for (const auto& name : FileNames()) engine::TextAsset::RegisterFile(ResourcePath(name), "World/" + name);
}

WorldMapLoader::Sources WorldMapLoader::ReadShipped() {
    // The paths must be registered before Load asks for them below. An asset that does not load is
    // left out of the result, and Parse reports it.
    RegisterFiles();
    Sources files;
    for (const auto& name : FileNames())
        if (auto asset = engine::Resources::Load<engine::TextAsset>(ResourcePath(name)))
            files[name] = asset->text();
    return files;
}

// Merges the prefixes of all seven item kinds into one set. A kind's code opens its prefixes, so
// they need no further sorting by kind.
std::set<std::string> WorldMapLoader::TablePrefixes() {
    std::set<std::string> out;
    AddPrefixes(GameDataKit::GetDrugDictionary(), out);
    AddPrefixes(GameDataKit::GetFoodDictionary(), out);
    AddPrefixes(GameDataKit::GetWeaponDictionary(), out);
    AddPrefixes(GameDataKit::GetArmorDictionary(), out);
    AddPrefixes(GameDataKit::GetToolDictionary(), out);
    AddPrefixes(GameDataKit::GetCarDictionary(), out);
    AddPrefixes(GameDataKit::GetStaffDictionary(), out);
    return out;
}

std::shared_ptr<const WorldMap> WorldMapLoader::Shipped() {
    static std::shared_ptr<const WorldMap> cached;
    // The first call fixes the result for the run. The item tables should be loaded by then: with
    // no prefixes the id check is skipped, and it is not made up for later.
    if (!cached) {
        std::vector<std::string> errors;
        cached = Parse(ReadShipped(), TablePrefixes(), errors);
        for (const auto& e : errors) engine::Log::Error("World: {}", e);
    }
    return cached;
}

}  // namespace content
