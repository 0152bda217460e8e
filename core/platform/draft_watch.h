// Whoever keeps the record of a game run learns of every draft the file
// routines make, before it exists, so that an interrupted run's undo removes
// exactly the drafts it left and no file of the same look that a user made.
#pragma once

class DraftWatch {
public:
    virtual ~DraftWatch() = default;
    // Before the draft at path is made: false when it cannot be recorded,
    // and then it is not made.
    virtual bool DraftComing(const char* path) = 0;
    // The draft at path replaced its file or was removed.
    virtual void DraftGone(const char* path) = 0;
};

// The watch in force (none when null), for the life of a run or an undo.
void WatchDrafts(DraftWatch* watch);
DraftWatch* CurrentDraftWatch();

// Sets a watch for the life of a scope and puts the one before it back.
class ScopedDraftWatch {
public:
    explicit ScopedDraftWatch(DraftWatch& watch) : previous_(CurrentDraftWatch()) { WatchDrafts(&watch); }
    ~ScopedDraftWatch() { WatchDrafts(previous_); }
    ScopedDraftWatch(const ScopedDraftWatch&) = delete;
    ScopedDraftWatch& operator=(const ScopedDraftWatch&) = delete;

private:
    DraftWatch* previous_;
};
