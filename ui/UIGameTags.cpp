#include "ui/UIGameTags.h"

#include "data/LanguageSeting.h"
#include "engine/Random.h"

std::string UIGameTags::GetTips() {
    return LanguageSeting::GetString(engine::Random::Range(30001, 30014));
}
