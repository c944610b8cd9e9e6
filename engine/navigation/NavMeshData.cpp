/*
 * Packs a baked mesh into one byte string and reads it back. Serialize writes a mark, a version,
 * the grid and the tiles, then a hash of all that; Parse checks mark and hash before it reads the
 * fields in the same order. Values are copied as they lie in memory, so the layout depends on the
 * machine's byte order and padding.
 */
#include "engine/navigation/NavMeshData.h"

#include <algorithm>
#include <cstring>

#include "engine/navigation/Fnv1a.h"

namespace engine {

namespace {

constexpr char kMagic[4] = {'S', 'N', 'A', 'V'};
// Raise when the stored layout changes, including any field of NavMeshBuildSettings, which is
// written whole.
constexpr uint32_t kVersion = 1;
// Far more than a 1000 m world needs; a count beyond it is damage, not a big map.
constexpr uint32_t kMaxTiles = 1u << 16;

class Writer {
public:
    // For plain values only; a type holding pointers would store addresses.
    template <typename T>
    void Put(const T& v) {
        out.append(reinterpret_cast<const char*>(&v), sizeof v);
    }
    std::string out;
};

class Reader {
public:
    explicit Reader(std::string_view b) : bytes(b) {}
    template <typename T>
    bool Get(T& v) {
        // Compares with what is left, since pos never passes the end and a sum with a huge length
        // could wrap.
        if (bytes.size() - pos < sizeof v) return false;
        std::memcpy(&v, bytes.data() + pos, sizeof v);
        pos += sizeof v;
        return true;
    }
    bool Get(std::vector<unsigned char>& v, size_t n) {
        if (bytes.size() - pos < n) return false;
        v.assign(bytes.begin() + pos, bytes.begin() + pos + n);
        pos += n;
        return true;
    }
    std::string_view bytes;
    size_t pos = 0;
};

std::optional<NavMeshData> Fail(std::string* error, const char* why) {
    if (error) *error = why;
    return std::nullopt;
}

}  // namespace

int NavMeshData::MaxTiles() const {
    // Rounds up to a power of two: a 3 by 3 grid gives 16, an empty one 1.
    int n = 1;
    while (n < tilesX * tilesZ) n <<= 1;
    return n;
}

int NavMeshData::MaxPolysPerTile() const {
    int tileBits = 0;
    while ((1 << tileBits) < MaxTiles()) ++tileBits;
    // 16 tiles take 4 bits and leave 18, or 262144 polygons a tile.
    return 1 << std::max(0, 22 - tileBits);
}

std::string NavMeshData::Serialize() const {
    Writer w;
    w.out.append(kMagic, sizeof kMagic);
    w.Put(kVersion);
    w.Put(settings);
    w.Put(origin);
    w.Put(tilesX);
    w.Put(tilesZ);
    w.Put(sourceHash);
    w.Put(static_cast<uint32_t>(tiles.size()));
    for (const auto& t : tiles) {
        w.Put(t.x);
        w.Put(t.z);
        w.Put(static_cast<uint32_t>(t.data.size()));
        w.out.append(reinterpret_cast<const char*>(t.data.data()), t.data.size());
    }
    Fnv1a sum;
    sum.Add(w.out.data(), w.out.size());
    // Goes last, outside its own sum; Parse expects it in the final eight bytes.
    w.Put(sum.value);
    // A member is not moved out by itself; without the move the whole string would be copied.
    return std::move(w.out);
}

std::optional<NavMeshData> NavMeshData::Parse(std::string_view bytes, std::string* error) {
    // At least 12 bytes, or the subtraction below would wrap.
    if (bytes.size() < sizeof kMagic + sizeof(uint64_t) ||
        std::memcmp(bytes.data(), kMagic, sizeof kMagic) != 0)
        return Fail(error, "not a navigation mesh");
    const std::string_view body = bytes.substr(0, bytes.size() - sizeof(uint64_t));
    uint64_t stored = 0;
    std::memcpy(&stored, bytes.data() + body.size(), sizeof stored);
    Fnv1a sum;
    sum.Add(body.data(), body.size());
    if (sum.value != stored) return Fail(error, "checksum mismatch");

    Reader r(body);
    r.pos = sizeof kMagic;
    uint32_t version = 0;
    NavMeshData d;
    uint32_t count = 0;
    if (!r.Get(version)) return Fail(error, "cut short");
    if (version != kVersion) return Fail(error, "unknown version");
    if (!r.Get(d.settings) || !r.Get(d.origin) || !r.Get(d.tilesX) || !r.Get(d.tilesZ) ||
        !r.Get(d.sourceHash) || !r.Get(count))
        return Fail(error, "cut short");
    // Checked before the resize allocates. The limit of 4096 per side keeps the product within an
    // int.
    if (count > kMaxTiles || d.tilesX < 0 || d.tilesZ < 0 || d.tilesX > 4096 || d.tilesZ > 4096 ||
        d.tilesX * d.tilesZ > static_cast<int>(kMaxTiles))
        return Fail(error, "bad tile count");
    d.tiles.resize(count);
    for (auto& t : d.tiles) {
        uint32_t size = 0;
        if (!r.Get(t.x) || !r.Get(t.z) || !r.Get(size) || !r.Get(t.data, size))
            return Fail(error, "cut short");
        if (t.x < 0 || t.z < 0 || t.x >= d.tilesX || t.z >= d.tilesZ)
            return Fail(error, "tile outside the grid");
    }
    // Bytes left over mean the tile count and the contents disagree.
    if (r.pos != body.size()) return Fail(error, "trailing bytes");
    return d;
}

}  // namespace engine
