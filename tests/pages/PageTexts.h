#pragma once

// The texts of the boxes that the pages show, as the page tests expect them.
constexpr const char* kSaved = "Save file succeed!";
constexpr const char* kUsbWarning = "USB clock must be 48MHz. But the USB clock of current config is wrong.  "
                                    "please confirm whether to continue?";
constexpr const char* kAdcWarning =
    "The maximum ADC clock is 28 MHz. The currently configured ADC clock is wrong, "
    "please confirm whether to continue?";
constexpr const char* kMsQuestion =
    "pll_ms input error, is it adjusted automatically?\nThe following condition "
    "must be met: \n2MHz <= pll_input / pll_ms <= 16MHz";
// The PLL's output range differs by series: up to 1000 MHz or up to 1200 MHz.
constexpr const char* kNsQuestionTo1000MHz =
    "pll_ns input error, is it adjusted automatically?\n\nThe following condition must be met: "
    "\n500MHz <= pll_input * pll_ns / pll_ms <= 1000MHz";
constexpr const char* kNsQuestionTo1200MHz =
    "pll_ns input error, is it adjusted automatically?\n\nThe following condition must be met: "
    "\n500MHz <= pll_input * pll_ns / pll_ms <= 1200MHz";

// The step that switches a dual-mode page to its flexible PLL.
constexpr const char* kFlexible = "m_pllmode_ComboBox:1; ";
