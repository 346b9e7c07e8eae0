#pragma once
// Every text the player reads, by its id: the menu's title, rows and answers, the key-capture
// prompt, the indicator's lines, the notices and the error message box. Each language's table
// (text/<language>.cpp) gives every id its text; a text may hold named places ("{port}") that the
// code fills in (text/language.h).
#include <cstddef>
#include <cstdint>

namespace kv {

enum class Text : std::uint8_t {
    menuTitle,
    rowModSettings,
    rowKeySettings,
    rowFlashSettings,
    rowResetConfig,
    rowContact,
    rowMainMenu,
    rowSlowmoStep,
    rowKeySensitivity,
    rowSoundVolume,
    rowEffectIntensity,
    rowFlashSprintOnly,
    rowParticleEffects,
    rowRunOnWater,
    rowWallRunning,
    rowTurnWithCamera,
    rowTurnWithCameraFlipped,
    answerYes,
    answerNo,
    keyToggleSlowmo,
    keySlowDown,
    keyFaster,
    keyToggleIndicator,
    keyMenu,
    keyFlashMode,
    keyWaiting,
    indicatorStrength,
    indicatorEnabled,
    indicatorDisabled,
    indicatorEnabledFlash,
    indicatorDisabledFlash,
    controllerTitle,
    controllerLine2,
    controllerLine4,
    controllerLine6,
    controllerLine9,
    controllerLine16,
    welcomeTitle,
    welcomeLine1,
    welcomeLine3,
    welcomeLine4,
    welcomeLine5,
    welcomeLine6,
    welcomeLine7,
    welcomeLine9,
    welcomeLine10,
    welcomeLine12,
    welcomeLine13,
    welcomeLine16,
    unsavedTitle,
    unsavedLine2,
    unsavedHeldReason,
    unsavedHeldHint,
    unsavedHeldPromise,
    unsavedFolderReason,
    unsavedFolderHint,
    unsavedFolderPromise,
    unsavedDiskReason,
    unsavedDiskHint,
    unsavedDiskPromise,
    unsavedFileReason,
    unsavedFileHint,
    unsavedStayInForce,
    unsavedDismiss,
    errorTitle,
    errorText,
};

inline constexpr std::size_t textCount = static_cast<std::size_t>(Text::errorText) + 1;

} // namespace kv
