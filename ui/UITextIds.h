#pragma once
#include <array>

// The texts the interface's code shows, by their LanguageUnit id; the shipped-tables test checks
// that every one of kUITextIds is in the table.
namespace UITextIds {
inline constexpr int kPurchaseWaiting = 20021;
inline constexpr int kPurchaseFailed = 20022;
// The map screen's buttons and the settings panel's row labels.
inline constexpr int kMapBtn = 21400;
inline constexpr int kMapBack = 21401;
inline constexpr int kSettingLook = 21402;
inline constexpr int kSettingVolume = 21403;
inline constexpr int kSettingDensity = 21404;

inline constexpr std::array kUITextIds = {kPurchaseWaiting, kPurchaseFailed, kMapBtn,        kMapBack,
                                          kSettingLook,     kSettingVolume,  kSettingDensity};
}  // namespace UITextIds
