/*
 * Grades a vital in three rising steps.
 */
#pragma once

enum class PlayerAttributeStatus { low = 0, mid = 1, high = 2 };
