#pragma once

#include <QString>

namespace tabellan {

class ISettingsStore;

// The program's figures are logical pixels of a 240 × 320 handheld screen.
// The whole program is drawn at one scale factor on top of that: Qt's own
// high-DPI scaling (QT_SCALE_FACTOR), so that every widget keeps the
// unscaled figures in its coordinates and only the rendering grows.
namespace scale {
inline constexpr double kDefault = 1.5;  // 360 × 480 for the handheld screen
inline constexpr double kMin = 1.0;
inline constexpr double kMax = 4.0;

// The factor stored in the setting "ScaleFactor" (a decimal text) of
// `store`, the default when it is absent or out of range.
double StoredFactor(const ISettingsStore& store);
// Parses a factor; the default when `text` is not a number in range.
double ParseFactor(const QString& text);
// Call before constructing the QApplication. Sets QT_SCALE_FACTOR to
// `overrideText` when that is given, else keeps a QT_SCALE_FACTOR the user
// set, else sets the stored factor.
void Apply(const QString& overrideText = {});
// The factor in effect (1 when none was applied).
double Current();
// True once Apply() has chosen the factor (the program; not the tests).
bool Applied();
// Call once the QApplication exists: takes back a QT_SCALE_FACTOR that
// Apply() set, so that programs started from this one (the browser, the
// mail program) are not scaled too. One the user set stays.
void ReleaseEnvironment();
}  // namespace scale

}  // namespace tabellan
