#pragma once
#include <cstdint>
#include <map>
#include <memory>

namespace engine {

class Texture2D;

// GL textures of the pictures that carry pixels, made on first use and dropped once their picture
// is gone. Needs the window's GL context while it lives.
class TextureCache {
public:
    TextureCache() = default;
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;
    ~TextureCache();

    // 0 when the picture holds no pixels.
    unsigned int Get(const std::shared_ptr<Texture2D>& texture);
    // Drops the textures of pictures nobody holds any more.
    void Sweep();

private:
    struct Entry {
        std::weak_ptr<Texture2D> texture;
        unsigned int id = 0;
    };
    std::map<const Texture2D*, Entry> mEntries;
};

}  // namespace engine
