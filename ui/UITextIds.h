#pragma once
#include <array>

// The texts the interface's code shows, by their LanguageUnit id; the shipped-tables test checks
// that every one of kUITextIds is in the table.
namespace UITextIds {
inline constexpr int kPurchaseWaiting = 20021;
inline constexpr int kPurchaseFailed = 20022;

inline constexpr std::array kUITextIds = {kPurchaseWaiting, kPurchaseFailed};
}  // namespace UITextIds
