#pragma once
#include <memory>
#include <optional>
#include <string>

namespace engine {

// A text file shipped in the read-only data folder (or text given in memory), registered by
// resource path. The registry opens the file on first load; callers never see its location.
class TextAsset {
public:
    // Text read from `file`, relative to the read-only data folder.
    static std::shared_ptr<TextAsset> FromFile(std::string name, std::string file);
    static std::shared_ptr<TextAsset> FromText(std::string name, std::string text);

    // Registers a file under `path`, named after the path's last part.
    static void RegisterFile(const std::string& path, const std::string& file);

    const std::string& name() const { return mName; }
    // Empty until read.
    const std::string& text() const { return mText ? *mText : Empty(); }

    // Reads the file once; false when it cannot be read (it is tried again next time).
    bool EnsureRead();

private:
    TextAsset() = default;
    static const std::string& Empty();

    std::string mName;
    std::string mFile;
    std::optional<std::string> mText;
};

}  // namespace engine
