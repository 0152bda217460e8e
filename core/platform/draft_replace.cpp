/*
 * Drives the draft steps: a failure after Make skips ahead to Discard, and Forget comes last.
 */
#include "core/platform/draft_replace.h"

bool ReplaceThroughDraft(DraftSteps& steps)
{
    std::string draft;
    if (!steps.Make(draft))
        return false;
    const bool replaced =
        steps.Fill(draft) && steps.Flush(draft) && steps.Replace(draft);
    if (!replaced)
        steps.Discard(draft);
    steps.Forget(draft);
    return replaced;
}
