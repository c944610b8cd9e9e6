/*
 * Uploads a picture's pixels to a GL texture the first time Get is asked for it and hands back the
 * same id afterwards. Entries are keyed by address but hold the picture weakly, so the cache does
 * not keep it alive, and Sweep frees the textures whose pictures have expired.
 */
#include "engine/window/TextureCache.h"

#include <epoxy/gl.h>

#include "engine/render/Texture2D.h"

namespace engine {

TextureCache::~TextureCache() {
    for (auto& [key, entry] : mEntries) glDeleteTextures(1, &entry.id);
}

unsigned int TextureCache::Get(const std::shared_ptr<Texture2D>& texture) {
    if (!texture || !texture->HasPixels()) return 0;
    auto it = mEntries.find(texture.get());
    // The same address may come back for a new picture once the old one is gone.
    if (it != mEntries.end() && it->second.texture.lock() == texture) return it->second.id;
    // An entry that gets here belongs to an expired picture at this address, so its texture goes
    // before the new one is made.
    if (it != mEntries.end()) {
        glDeleteTextures(1, &it->second.id);
        mEntries.erase(it);
    }
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture->width, texture->height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 texture->pixels.data());
    mEntries[texture.get()] = {texture, id};
    return id;
}

void TextureCache::Sweep() {
    for (auto it = mEntries.begin(); it != mEntries.end();) {
        if (it->second.texture.expired()) {
            glDeleteTextures(1, &it->second.id);
            // erase hands back the next entry, which keeps the loop valid while entries go.
            it = mEntries.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
