#pragma once

#include <QString>

// What the overwrite prompt of the code generator shows: a warning box with a
// text about one existing file, a check box that applies the answer to the next
// conflicts, and the buttons Yes and Cancel.
struct OverwritePromptRequest {
    QString title;
    QString text;
    QString checkBoxText;
    bool checkBoxChecked = false;
    QString yesCaption;
    QString cancelCaption;
};

struct OverwritePromptAnswer {
    bool yes = false;
    bool checkBoxChecked = false;
};

// The overwrite prompt. The clock model has no display of its own: the program
// installs the real message box (beside its other dialogs), tests install a
// stand-in that records the requests and plays answers. While none is
// installed, every existing file is kept: the answer is no.
class KV58OverwritePrompt
{
public:
    virtual ~KV58OverwritePrompt() = default;

    // Yes, with the check box state when the user left the box; any other
    // ending (Cancel, Escape, closing the window) answers no.
    virtual OverwritePromptAnswer ask(const OverwritePromptRequest& request) = 0;

    static KV58OverwritePrompt& instance();
    // Installs a prompt; nullptr removes it. Not owned.
    static void setInstance(KV58OverwritePrompt* prompt);
};
