/*
 * Draws a loading tip's text; Range excludes its upper bound, hence the + 1.
 */
#include "ui/UIGameTags.h"

#include "data/LanguageSeting.h"
#include "engine/Random.h"
#include "ui/UITextIds.h"

std::string UIGameTags::GetTips() {
    return LanguageSeting::GetString(
        engine::Random::Range(UITextIds::kFirstLoadingTip, UITextIds::kLastLoadingTip + 1));
}
