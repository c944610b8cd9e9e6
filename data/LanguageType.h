/*
 * Numbers the languages; a value-initialised variable starts as None.
 */
#pragma once

enum class LanguageType { None = 0, English = 1, Chinese = 2 };
