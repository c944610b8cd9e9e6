/*
 * Collects the characters a font atlas needs in an ordered set and gives them out as ranges. Add
 * and AddFile both read bytes through Decode and differ in which characters they keep. Their
 * result tells whether the set grew.
 */
#include "engine/window/GlyphSet.h"

#include <fstream>
#include <iterator>

namespace engine {

GlyphSet::GlyphSet() {
    for (uint32_t c = 0x20; c <= 0xFF; ++c) mCodepoints.insert(c);
    // Punctuation the Chinese texts use with the Latin ones.
    for (uint32_t c : {0x2026u, 0x2014u, 0x2018u, 0x2019u, 0x201Cu, 0x201Du, 0xFFFDu}) mCodepoints.insert(c);
}

std::vector<uint32_t> GlyphSet::Decode(const std::string& utf8) {
    std::vector<uint32_t> out;
    size_t i = 0;
    const size_t n = utf8.size();
    while (i < n) {
        auto b = static_cast<unsigned char>(utf8[i]);
        // The lead byte tells how many bytes follow; -1 marks a byte that cannot start a
        // character.
        int extra = b < 0x80 ? 0 : (b >> 5) == 0x6 ? 1 : (b >> 4) == 0xE ? 2 : (b >> 3) == 0x1E ? 3 : -1;
        if (extra < 0 || (extra > 0 && i + static_cast<size_t>(extra) >= n)) {
            ++i;
            continue;
        }
        // Keeps the payload bits of the lead byte: C3 A9 gives 3, then (3 << 6) | 0x29 = 0xE9.
        uint32_t cp = extra == 0 ? b : b & (0x3F >> extra);
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            auto c = static_cast<unsigned char>(utf8[i + k]);
            if ((c & 0xC0) != 0x80) {
                ok = false;
                break;
            }
            cp = (cp << 6) | (c & 0x3F);
        }
        // The smallest value for each length; anything lower is an overlong form, such as C0 80
        // for 0.
        static const uint32_t kMin[] = {0, 0x80, 0x800, 0x10000};
        if (!ok || cp < kMin[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            // Moves on by one byte only, so a whole character right after a broken lead byte is
            // still found.
            ++i;
            continue;
        }
        out.push_back(cp);
        i += static_cast<size_t>(extra) + 1;
    }
    return out;
}

bool GlyphSet::Add(const std::string& utf8) {
    bool added = false;
    for (uint32_t cp : Decode(utf8))
        if (cp >= 0x20 && cp <= 0xFFFF) added |= mCodepoints.insert(cp).second;
    return added;
}

bool GlyphSet::AddFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // An unreadable file gives false, just like one with nothing new.
    if (!in) return false;
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // In a binary table only the multi-byte characters are surely text.
    bool added = false;
    for (uint32_t cp : Decode(bytes))
        if (cp >= 0x2E80 && cp <= 0xFFFF) added |= mCodepoints.insert(cp).second;
    return added;
}

std::vector<uint32_t> GlyphSet::Ranges() const {
    std::vector<uint32_t> out;
    // The set is in ascending order, so neighbours join into runs: 41, 42, 43 and 50 (hex) give
    // 41, 43, 50, 50, 0.
    for (uint32_t cp : mCodepoints) {
        if (!out.empty() && out.back() + 1 == cp)
            out.back() = cp;
        else {
            out.push_back(cp);
            out.push_back(cp);
        }
    }
    out.push_back(0);
    return out;
}

}  // namespace engine
