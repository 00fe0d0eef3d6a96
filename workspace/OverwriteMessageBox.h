#pragma once

#include "KV58OverwritePrompt.h"

// The code generator's overwrite prompt as a real, modal message box: the text
// about the existing file, the check box for the next conflicts, Yes and Cancel.
class OverwriteMessageBox : public KV58OverwritePrompt
{
public:
    OverwritePromptAnswer ask(const OverwritePromptRequest& request) override;
};
