#pragma once

// Style sheets of the clock-tree pages, by the names the page code uses.
namespace PageStyle
{
// Widgets as they are built.
constexpr const char* FrameOn = "border-style: outset; border-width: 2px; border-color: rgb(0, 176, 240);"
                                "border-radius:1px;padding:1px 2px;";
constexpr const char* CrystalEntry =
    "background: rgb(152, 251, 152);  border-style: outset; border-width: 2px; "
    "border-color: rgb(0, 176, 240);border-radius:1px;padding:1px 2px;";
constexpr const char* SystemClockEntry =
    "background: rgb(152, 251, 152); border-style: outset; border-width: 2px; "
    "border-color: rgb(0, 176, 240);border-radius:1px;padding:1px 2px;";
constexpr const char* FactorBox = "border-style: outset; border-width: 1px; border-color: rgb(10, 78, 121);"
                                  "border-radius:2px;padding:1px 2px;;";

// Entry states: the text is the applied value, typed but not applied, or not the user's to type.
constexpr const char* Applied = "background: rgb(152, 251, 152); border-style: outset; border-width: 2px; "
                                "border-color: rgb(0, 176, 240);border-radius:1px;padding:1px 2px;;";
constexpr const char* AppliedRound =
    "background: rgb(152, 251, 152); border-style: outset; border-width: 2px; "
    "border-color: rgb(0, 176, 240);border-radius:6px;padding:1px 2px;;";
constexpr const char* Pending = "background: rgb(255, 255, 225); border-style: outset; border-width: 2px; "
                                "border-color: rgb(0, 176, 240);border-radius:1px;padding:1px 2px;;";
constexpr const char* White = "background: rgb(255, 255, 255); border-style: outset; border-width: 2px; "
                              "border-color: rgb(0, 176, 240);border-radius:1px;padding:1px 2px;;";
// The system-clock entry when a source is chosen: an oscillator (not the
// user's to type) or the PLL (the wanted clock is typed there); two blanks after "border:".
constexpr const char* SclkFromOscillator =
    "background: rgb(255, 255, 255); border:  2px solid rgb(0, 176, 240);";
constexpr const char* SclkFromPll = "background: rgb(152, 251, 152); border:  2px solid rgb(0, 176, 240);";
constexpr const char* CrystalOff = "background: rgb(255, 255, 255);border-style: outset; border-width: 2px; "
                                   "border-color: gray;border-radius:1px;padding:1px 2px;;";

// Oscillator boxes of a path in use or greyed (the LEXT box's sheet ends with two semicolons).
constexpr const char* LextFrameOff = "border-style: outset; border-width: 2px; border-color: gray;"
                                     "border-radius:1px;padding:1px 2px;;";
constexpr const char* HickFrameOff = "border-style: outset; border-width: 2px; border-color: gray;"
                                     "border-radius:1px;padding:1px 2px;";

constexpr const char* RadioOn =
    "QRadioButton{background-color:rgb(222, 235, 246); spacing: 0px;}QRadioButton::indicator:checked "
    "{width:12px; height:12px; border-radius:6px; background-color:rgb(0, 176, 240);}"
    "QRadioButton::indicator:unchecked {width:10px; height:10px; border-radius:5px; border: 1px solid rgb(0, "
    "176, "
    "240); }";
constexpr const char* RadioOff =
    "QRadioButton{background-color:rgb(222, 235, 246); spacing: 0px;}QRadioButton::indicator:checked "
    "{width:12px; height:12px; border-radius:6px; background-color:gray;}"
    "QRadioButton::indicator:unchecked {width:10px; height:10px; border-radius:5px; border: 1px solid gray; "
    "}";

// The MS and NS entries of the flexible PLL: as built, in use or greyed (no
// background, so the applied-or-pending one goes until the text changes), and
// the text applied (white) or typed but not applied (pale yellow).
constexpr const char* PllEntry = "border-style: outset; border-width: 1px; border-color: rgb(0, 176, 240);"
                                 "border-radius:1px;padding:1px 2px;;";
constexpr const char* PllEntryOn = "border-style: outset; border-width: 1px; border-color: rgb(0, 176, 240);"
                                   "border-radius:1px;padding:1px 2px;";
constexpr const char* PllEntryOff = "border-style: outset; border-width: 1px; border-color: gray;"
                                    "border-radius:1px;padding:1px 2px;";
constexpr const char* PllEntryApplied =
    "background: rgb(255, 255, 255); border-style: outset; border-width: 1px; "
    "border-color: rgb(0, 176, 240);border-radius:1px;padding:1px 2px;;";
constexpr const char* PllEntryPending =
    "background: rgb(255, 255, 225); border-style: outset; border-width: 1px; "
    "border-color: rgb(0, 176, 240);border-radius:1px;padding:1px 2px;;";
// The CRM_PLLCFG register value box (two blanks).
constexpr const char* RegisterBox = "border:  0px;";

// The IN and OUT marks of the two crystals.
constexpr const char* PinBlue = "color: blue";
constexpr const char* PinGray = "color: gray";
} // namespace PageStyle
