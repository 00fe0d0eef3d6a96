#pragma once

#include "KV58OverwritePrompt.h"

#include <QList>
#include <QQueue>

// Stands in for the overwrite prompt while it lives: records every request and
// plays the scripted answers in order; without one left it answers Cancel.
class ScriptedOverwritePrompt : public KV58OverwritePrompt
{
public:
    ScriptedOverwritePrompt() { setInstance(this); }
    ~ScriptedOverwritePrompt() override { setInstance(nullptr); }

    OverwritePromptAnswer ask(const OverwritePromptRequest& request) override
    {
        requests << request;
        return answers.isEmpty() ? OverwritePromptAnswer() : answers.dequeue();
    }

    void answerYes(bool checked) { answers.enqueue({true, checked}); }
    void answerCancel() { answers.enqueue({false, false}); }

    QQueue<OverwritePromptAnswer> answers;
    QList<OverwritePromptRequest> requests;
};
