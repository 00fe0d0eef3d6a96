#pragma once

// The mark of the widget that holds the keyboard focus on a page, the same on
// every page: entries and lists show it in their frame, radio buttons behind
// their indicator and buttons in their text. Each is a style rule that only the
// focused widget matches, so that nothing looks different without the focus.
// String literals, so that the style sheets are put together at compile time.
#define KV58_FOCUS_COLOUR "rgb(255, 128, 0)"
#define KV58_ENTRY_FOCUS_RULE "QLineEdit:focus{border-color: " KV58_FOCUS_COLOUR ";}"
#define KV58_LIST_FOCUS_RULE "QComboBox:focus{border-color: " KV58_FOCUS_COLOUR ";}"
#define KV58_RADIO_FOCUS_RULE "QRadioButton:focus{background-color: " KV58_FOCUS_COLOUR ";}"
#define KV58_BUTTON_FOCUS_RULE "QPushButton:focus{color: " KV58_FOCUS_COLOUR ";}"
