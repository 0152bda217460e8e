#include "core/platform/draft_watch.h"

namespace {

DraftWatch* g_watch = nullptr;  // one thread: the dialog's

} // namespace

void WatchDrafts(DraftWatch* watch)
{
    g_watch = watch;
}

DraftWatch* CurrentDraftWatch()
{
    return g_watch;
}
