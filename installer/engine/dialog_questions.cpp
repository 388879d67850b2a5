/*
 * Puts the run's questions and reports to the user as message boxes for dialog_, and turns the
 * button pressed into the answer the caller acts on.
 */
#include "engine/component_registration.h"
#include "engine/run_questions.h"
#include "engine/worker_controls.h"
#include "shell/gbk_message.h"
#include "shell/message_catalogue.h"
#include "uninstall/uninstall_messages.h"

#include <strsafe.h>


void DialogQuestions::ReportError(const char *text)
{
    ShowError(dialog_, text);
}

// The second argument is not used: the prompt names only the file.
CopyAnswer DialogQuestions::AskAfterFailedCopy(const char *fileName, int)
{
    char prompt[kCopyPromptCapacity];
    // Cannot fail for a checked container's name; never show a cut prompt.
    if (FAILED(StringCchPrintfA(prompt, sizeof prompt, kCopyPromptFormat, fileName)))
        return CopyAnswer::Ignore;
    switch (GbkMessageBox(dialog_, prompt, kCopyPromptCaption, MB_ABORTRETRYIGNORE)) {
    case IDRETRY:
        return CopyAnswer::Retry;
    case IDABORT:
        return CopyAnswer::Abort;
    // Takes in the Ignore button and any other return value, so only an explicit choice retries or
    // aborts.
    default:
        return CopyAnswer::Ignore;
    }
}

// The user is told but not asked: the answer is false for every result.
bool DialogQuestions::GoOnAfterRegistrationFailure(HRESULT result)
{
    ReportRegistrationError(dialog_, result);
    return false;
}

void DialogQuestions::ReportUninstallOutcome(bool complete)
{
    if (complete)
        GbkMessageBox(dialog_, kCompleteText, kCompleteCaption, MB_OK);
    else
        GbkMessageBox(dialog_, kIncompleteText, kIncompleteCaption, MB_OK);
}
