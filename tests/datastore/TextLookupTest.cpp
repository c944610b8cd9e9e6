/*
 * Looks up game texts by number and by string id in both languages, with the fallbacks for unknown
 * ids and the label component that shows a text. The static lookups of LanguageSeting read the
 * tables loaded by the store, and GameConfigurate::Language picks the language at the time of the
 * call. A test therefore loads the store first, except where the early lookup is the point.
 */
#include <gtest/gtest.h>

#include "data/GameConfigurate.h"
#include "data/GlobalSetting.h"
#include "data/LanguageSeting.h"
#include "data/LocalLanguage.h"
#include "engine/ui/Text.h"
#include "tests/datastore/DataStoreTest.h"

namespace {

using TextLookup = DataStoreTest;
using CT = LanguageSeting::ContentType;

TEST_F(TextLookup, TextsFollowTheLanguageSetting) {
    LoadedStore();
    struct Case {
        const char* language;
        const char* text;
        const char* name;
        const char* intro;
        const char* npc;
        const char* letter;
    };
    for (Case c : {Case{"2", "饥饿", "苹果", "一个红苹果。", "老汤姆", "亲爱的安娜"},
                   Case{"1", "Hungry", "Apple", "A red apple.", "Old Tom", "Dear Anna"}}) {
        SCOPED_TRACE(c.language);
        GameConfigurate::Language = c.language;
        EXPECT_EQ(LanguageSeting::GetString(20100), c.text);
        EXPECT_EQ(LanguageSeting::GetName("200101"), c.name);
        EXPECT_EQ(LanguageSeting::GetIntro("200101"), c.intro);
        // Content type None on a string id gives the same text as GetIntro.
        EXPECT_EQ(LanguageSeting::GetString("200101", CT::None), c.intro);
        EXPECT_EQ(LanguageSeting::GetName("npc01"), c.npc);
        EXPECT_EQ(LanguageSeting::GetLetter("10000"), c.letter);
    }
    // The loop ends on "1", so the language is switched back before the enum is compared.
    GameConfigurate::Language = "2";
    EXPECT_EQ(GlobalSetting::language(), LanguageType::Chinese);
}

TEST_F(TextLookup, FallbacksForWhatNoTableHolds) {
    LoadedStore();
    // Fallback texts are compared letter by letter, spelling included; GetName answers nullopt
    // instead of a text.
    EXPECT_EQ(LanguageSeting::GetString(99999), "no kown: 99999");
    EXPECT_EQ(LanguageSeting::GetLetter("10099"), "unkown");
    EXPECT_EQ(LanguageSeting::GetName("600101"), std::nullopt);  // a car has no text
    EXPECT_EQ(LanguageSeting::GetName("200199"), std::nullopt);  // not in its kind table
    EXPECT_EQ(LanguageSeting::GetName("nobody"), std::nullopt);
}

TEST_F(TextLookup, CachesTakenBeforeLoadingAreFilledAgainLater) {
    MakeStore();
    // This lookup comes before any table is there; what it caches must not hide the rows that load
    // later.
    EXPECT_EQ(LanguageSeting::GetString(20100), "no kown: 20100");
    for (int i = 0; i < 40 && !UserDataControl::isExcelLoad; ++i) Step();
    EXPECT_EQ(LanguageSeting::GetLetter("10000"), "亲爱的安娜");
}

TEST_F(TextLookup, LabelShowsItsTextAtEveryEnabling) {
    LoadedStore();
    auto* go = engine::GameObject::Create("Label");
    // Kept inactive until languagekey is set, so the first enabling already knows its key.
    go->SetActive(false);
    auto* text = go->AddComponent<engine::Text>();
    go->AddComponent<LocalLanguage>()->languagekey = 20100;
    go->SetActive(true);
    EXPECT_EQ(text->text, "饥饿");
    // Overwritten so that only a new lookup on enabling can bring the text back.
    text->text = "changed";
    go->SetActive(false);
    go->SetActive(true);
    EXPECT_EQ(text->text, "饥饿");
}

}  // namespace
