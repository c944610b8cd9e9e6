#pragma once
#include <array>

// The texts the world's code shows, by their LanguageUnit id; the shipped-tables test checks that
// every one of kWorldTextIds is in the table.
namespace WorldTextIds {
inline constexpr int kBagFull = 20100;
inline constexpr int kNightfall = 20101;
inline constexpr int kHorrorBegins = 20102;
inline constexpr int kHorrorOver = 20103;
inline constexpr int kRainStarts = 20104;
// The campfire's tips.
inline constexpr int kNoFlintTip = 20112;
inline constexpr int kFireLitTip = 20113;
inline constexpr int kFireWarmsTip = 20114;

inline constexpr std::array kWorldTextIds = {kBagFull,    kNightfall,  kHorrorBegins, kHorrorOver,
                                             kRainStarts, kNoFlintTip, kFireLitTip,   kFireWarmsTip};
}  // namespace WorldTextIds
