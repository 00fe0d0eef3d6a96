/*
 * Keeps the installed overwrite prompt in a file-scope pointer and falls back to a built-in prompt
 * whose empty answer says no with the check box clear.
 */
#include "KV58OverwritePrompt.h"

namespace
{
// Nobody to ask: the existing file stays.
class KeepExistingFiles : public KV58OverwritePrompt
{
public:
    OverwritePromptAnswer ask(const OverwritePromptRequest&) override { return {}; }
};

KV58OverwritePrompt* g_installed = nullptr;
} // namespace

KV58OverwritePrompt& KV58OverwritePrompt::instance()
{
    static KeepExistingFiles keep;
    // The pointer is read on every call, so setInstance takes effect on the next ask.
    return g_installed ? *g_installed : keep;
}

void KV58OverwritePrompt::setInstance(KV58OverwritePrompt* prompt)
{
    g_installed = prompt;
}
