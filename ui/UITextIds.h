#pragma once
#include <array>

// The texts the interface's code shows, by their LanguageUnit id; the shipped-tables test checks
// that every one of kUITextIds, and every loading tip from kFirstLoadingTip to kLastLoadingTip, is in
// the table.
namespace UITextIds {
inline constexpr int kGameSaved = 1025;
inline constexpr int kPurchaseWaiting = 20021;
inline constexpr int kPurchaseFailed = 20022;
// The map screen's buttons and the settings panel's row labels.
inline constexpr int kMapBtn = 21400;
inline constexpr int kMapBack = 21401;
inline constexpr int kSettingLook = 21402;
inline constexpr int kSettingVolume = 21403;
inline constexpr int kSettingDensity = 21404;
// The labels of the play buttons; the use button says 1017.
inline constexpr int kUseBtn = 1017;
inline constexpr int kFireBtn = 21501;
inline constexpr int kJumpBtn = 21502;
inline constexpr int kRunBtn = 21503;
inline constexpr int kCrouchBtn = 21504;
inline constexpr int kScopeBtn = 21505;
inline constexpr int kInstallBtn = 21506;
inline constexpr int kBagBtn = 21507;
// The car buttons: getting in and out, and the driving set.
inline constexpr int kGetInCarBtn = 21520;
inline constexpr int kGetOutCarBtn = 21521;
inline constexpr int kGasBtn = 21522;
inline constexpr int kBrakeBtn = 21523;
inline constexpr int kReverseBtn = 21524;
// The 04:00 countdown's node.
inline constexpr int kCountdownText = 21525;

inline constexpr int kNameTheGameFile = 20023;
inline constexpr int kExitWithoutSaving = 20024;
inline constexpr int kNotEnoughCoins = 20027;
inline constexpr int kBuyPackAndStart = 20028;
inline constexpr int kDeadListFull = 20118;
inline constexpr int kBuyOneSlot = 20119;
inline constexpr int kGameFileRestored = 20120;
inline constexpr int kSlotAdded = 20121;
inline constexpr int kSaveFailed = 20123;
inline constexpr int kSaveSkipped = 20124;
inline constexpr int kDamagedFilesMovedAside = 20125;
// The vital reminders and the refresh panel's line.
inline constexpr int kHungryTip = 20108;
inline constexpr int kThirstyTip = 20109;
inline constexpr int kImmunityLowTip = 20110;
inline constexpr int kExhaustedTip = 20111;
inline constexpr int kWorldRefreshed = 20122;
// The loading screen's tips, one drawn at random from the first to the last.
inline constexpr int kFirstLoadingTip = 30001;
inline constexpr int kLastLoadingTip = 30013;

inline constexpr std::array kUITextIds = {kGameSaved,
                                          kPurchaseWaiting,
                                          kPurchaseFailed,
                                          kNameTheGameFile,
                                          kExitWithoutSaving,
                                          kNotEnoughCoins,
                                          kBuyPackAndStart,
                                          kDeadListFull,
                                          kBuyOneSlot,
                                          kGameFileRestored,
                                          kSlotAdded,
                                          kSaveFailed,
                                          kSaveSkipped,
                                          kDamagedFilesMovedAside,
                                          kMapBtn,
                                          kMapBack,
                                          kSettingLook,
                                          kSettingVolume,
                                          kSettingDensity,
                                          kUseBtn,
                                          kFireBtn,
                                          kJumpBtn,
                                          kRunBtn,
                                          kCrouchBtn,
                                          kScopeBtn,
                                          kInstallBtn,
                                          kBagBtn,
                                          kGetInCarBtn,
                                          kGetOutCarBtn,
                                          kGasBtn,
                                          kBrakeBtn,
                                          kReverseBtn,
                                          kCountdownText,
                                          kHungryTip,
                                          kThirstyTip,
                                          kImmunityLowTip,
                                          kExhaustedTip,
                                          kWorldRefreshed};
}  // namespace UITextIds
