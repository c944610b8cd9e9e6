#pragma once
#include <array>

// The texts the player's code shows, by their LanguageUnit id; the shipped-tables test checks
// that every one of kPlayerTextIds is in the table.
namespace PlayerTextIds {
inline constexpr int kFractureTip = 20105;
inline constexpr int kBleedTip = 20106;
inline constexpr int kDiseaseTip = 20107;

inline constexpr std::array kPlayerTextIds = {kFractureTip, kBleedTip, kDiseaseTip};
}  // namespace PlayerTextIds
