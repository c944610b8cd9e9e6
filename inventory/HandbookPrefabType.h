/*
 * Says which of its two records a recipe cell uses; zero means player.
 */
#pragma once

enum class HandbookPrefabType { player = 0, npc = 1, none = 2 };
