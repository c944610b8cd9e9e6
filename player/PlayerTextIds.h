#pragma once
#include <array>

// The texts the player's code shows, by their LanguageUnit id; the shipped-tables test checks
// that every one of kPlayerTextIds is in the table.
namespace PlayerTextIds {
inline constexpr int kFractureTip = 20105;
inline constexpr int kBleedTip = 20106;
inline constexpr int kDiseaseTip = 20107;
// A car that needs a gas can or a jack in hand, a gun without rounds.
inline constexpr int kNoGasTip = 20115;
inline constexpr int kNoJackTip = 20116;
inline constexpr int kNoAmmunitionTip = 20117;

inline constexpr std::array kPlayerTextIds = {kFractureTip, kBleedTip,  kDiseaseTip,
                                              kNoGasTip,    kNoJackTip, kNoAmmunitionTip};
}  // namespace PlayerTextIds
