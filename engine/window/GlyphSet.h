#pragma once
#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace engine {

// The characters a font atlas must hold: Latin by default, then every character of the texts
// added. Tells when texts brought characters the atlas does not hold yet.
class GlyphSet {
public:
    GlyphSet();

    // Adds the characters of UTF-8 text (broken sequences are skipped); true when any was new.
    bool Add(const std::string& utf8);
    // Adds the characters of a file's text and of UTF-8 strings inside a binary file (tables).
    bool AddFile(const std::string& path);
    bool Contains(uint32_t codepoint) const { return mCodepoints.count(codepoint) > 0; }
    size_t size() const { return mCodepoints.size(); }

    // Ranges as a font builder takes them: pairs of first and last, closed by 0.
    std::vector<uint32_t> Ranges() const;

    // The code points of UTF-8 text; broken sequences are skipped.
    static std::vector<uint32_t> Decode(const std::string& utf8);

private:
    std::set<uint32_t> mCodepoints;
};

}  // namespace engine
