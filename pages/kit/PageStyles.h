#pragma once

#include "FocusMark.h"

// Style sheets of the clock-tree pages, by the names the page code uses. The
// sheets of the entries the user types into and of the radio buttons end with
// the focus mark (FocusMark.h).
namespace PageStyle
{
// Widgets as they are built.
constexpr const char* FrameOn = "border-style: outset; border-width: 2px; border-color: rgb(0, 176, 240);"
                                "border-radius:1px;padding:1px 2px;";
constexpr const char* CrystalEntry =
    "QLineEdit{"
    "background: rgb(152, 251, 152);  border-style: outset; border-width: 2px; "
    "border-color: rgb(0, 176, 240);border-radius:1px;padding:1px 2px;"
    "}" KV58_ENTRY_FOCUS_RULE;
constexpr const char* SystemClockEntry =
    "QLineEdit{"
    "background: rgb(152, 251, 152); border-style: outset; border-width: 2px; "
    "border-color: rgb(0, 176, 240);border-radius:1px;padding:1px 2px;"
    "}" KV58_ENTRY_FOCUS_RULE;
constexpr const char* FactorBox = "border-style: outset; border-width: 1px; border-color: rgb(10, 78, 121);"
                                  "border-radius:2px;padding:1px 2px;;";

// Entry states: the text is the applied value, typed but not applied, or not the user's to type.
constexpr const char* Applied = "QLineEdit{"
                                "background: rgb(152, 251, 152); border-style: outset; border-width: 2px; "
                                "border-color: rgb(0, 176, 240);border-radius:1px;padding:1px 2px;;"
                                "}" KV58_ENTRY_FOCUS_RULE;
constexpr const char* AppliedRound =
    "QLineEdit{"
    "background: rgb(152, 251, 152); border-style: outset; border-width: 2px; "
    "border-color: rgb(0, 176, 240);border-radius:6px;padding:1px 2px;;"
    "}" KV58_ENTRY_FOCUS_RULE;
constexpr const char* Pending = "QLineEdit{"
                                "background: rgb(255, 255, 225); border-style: outset; border-width: 2px; "
                                "border-color: rgb(0, 176, 240);border-radius:1px;padding:1px 2px;;"
                                "}" KV58_ENTRY_FOCUS_RULE;
constexpr const char* White = "QLineEdit{"
                              "background: rgb(255, 255, 255); border-style: outset; border-width: 2px; "
                              "border-color: rgb(0, 176, 240);border-radius:1px;padding:1px 2px;;"
                              "}" KV58_ENTRY_FOCUS_RULE;
// The system-clock entry framed in one solid line, as some pages set it when
// the PLL becomes the system-clock source and when another source does.
constexpr const char* SolidApplied = "QLineEdit{"
                                     "background: rgb(152, 251, 152); border:  2px solid rgb(0, 176, 240);"
                                     "}" KV58_ENTRY_FOCUS_RULE;
constexpr const char* SolidWhite = "QLineEdit{"
                                   "background: rgb(255, 255, 255); border:  2px solid rgb(0, 176, 240);"
                                   "}" KV58_ENTRY_FOCUS_RULE;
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
    "240); }" KV58_RADIO_FOCUS_RULE;
constexpr const char* RadioOff =
    "QRadioButton{background-color:rgb(222, 235, 246); spacing: 0px;}QRadioButton::indicator:checked "
    "{width:12px; height:12px; border-radius:6px; background-color:gray;}"
    "QRadioButton::indicator:unchecked {width:10px; height:10px; border-radius:5px; border: 1px solid gray; "
    "}" KV58_RADIO_FOCUS_RULE;

// The MS and NS entries of the flexible PLL: as built, greyed, and in use
// with the text applied (white) or typed but not applied (pale yellow).
constexpr const char* PllEntry = "QLineEdit{"
                                 "border-style: outset; border-width: 1px; border-color: rgb(0, 176, 240);"
                                 "border-radius:1px;padding:1px 2px;;"
                                 "}" KV58_ENTRY_FOCUS_RULE;
constexpr const char* PllEntryOff = "border-style: outset; border-width: 1px; border-color: gray;"
                                    "border-radius:1px;padding:1px 2px;";
constexpr const char* PllEntryApplied =
    "QLineEdit{"
    "background: rgb(255, 255, 255); border-style: outset; border-width: 1px; "
    "border-color: rgb(0, 176, 240);border-radius:1px;padding:1px 2px;;"
    "}" KV58_ENTRY_FOCUS_RULE;
constexpr const char* PllEntryPending =
    "QLineEdit{"
    "background: rgb(255, 255, 225); border-style: outset; border-width: 1px; "
    "border-color: rgb(0, 176, 240);border-radius:1px;padding:1px 2px;;"
    "}" KV58_ENTRY_FOCUS_RULE;
// The CRM_PLLCFG register value box (two blanks).
constexpr const char* RegisterBox = "border:  0px;";

// The IN and OUT marks of the two crystals.
constexpr const char* PinBlue = "color: blue";
constexpr const char* PinGray = "color: gray";
} // namespace PageStyle
