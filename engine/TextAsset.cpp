/*
 * Builds text assets whose content is given at once or read from the streaming assets folder by
 * the first EnsureRead. Registering a file only hands Resources an unread asset.
 */
#include "engine/TextAsset.h"

#include "engine/Application.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Resources.h"

namespace engine {

std::shared_ptr<TextAsset> TextAsset::FromFile(std::string name, std::string file) {
    std::shared_ptr<TextAsset> asset(new TextAsset());
    asset->mName = std::move(name);
    asset->mFile = std::move(file);
    return asset;
}

std::shared_ptr<TextAsset> TextAsset::FromText(std::string name, std::string text) {
    std::shared_ptr<TextAsset> asset(new TextAsset());
    asset->mName = std::move(name);
    asset->mText = std::move(text);
    return asset;
}

void TextAsset::RegisterFile(const std::string& path, const std::string& file) {
    if (!Resources::IsSafePath(file)) return;
    // The path "texts/menu/intro" gives the name "intro"; a path without a slash is used whole.
    auto slash = path.find_last_of('/');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    Resources::Register(path, FromFile(name, file));
}

bool TextAsset::EnsureRead() {
    // Text given in memory counts as read, even when empty.
    if (mText) return true;
    std::string full = Application::streamingAssetsPath() + "/" + mFile;
    mText = Files::ReadAll(full);
    if (!mText) Log::Error("Resources: cannot read text asset {} from {}", mName, full);
    return mText.has_value();
}

// text() returns a reference, so its fallback must outlive the call.
const std::string& TextAsset::Empty() {
    static const std::string empty;
    return empty;
}

}  // namespace engine
