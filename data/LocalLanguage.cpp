/*
 * Looks the label up again on enabling; without one, nothing happens.
 */
#include "data/LocalLanguage.h"

#include "data/LanguageSeting.h"

void LocalLanguage::OnEnable() {
    mText = GetComponent<engine::Text>();
    if (mText) mText->text = LanguageSeting::GetString(languagekey);
}
