#pragma once
#include "data/LanguageType.h"

class GlobalSetting {
public:
    // Parsed from GameConfigurate::Language at every read; a text that is not a number is None.
    static LanguageType language();
};
