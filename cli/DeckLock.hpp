#pragma once
// The lock of a deck's reports: `run` and `import` write the reports beside
// the deck, named after it, as one set. A command holds an exclusive lock on
// the deck file itself from before the engine opens the first report until
// the last is closed, so that a second run of the same deck at the same time
// is refused before it writes anything, and never takes some of the reports
// while the first takes the others. The lock is the system's advisory file
// lock (flock): it goes with the process, however that ends, and leaves no
// file behind. Where the file system keeps no such locks, the deck runs
// without it (the engine's lock on each report still holds).

#include <cstdint>
#include <string>

namespace pfhx {

//! Called, when set, with the deck's name once its lock is taken: a test
//! renames another file over the deck at that very moment.
inline void (*afterDeckLocked)(const std::string& path) = nullptr;

class DeckLock {
public:
    //! Takes the lock of the deck open on `descriptor` without waiting; the
    //! descriptor is its own from then on, and closed with it.
    explicit DeckLock(int descriptor);
    ~DeckLock();
    DeckLock(const DeckLock&) = delete;
    DeckLock& operator=(const DeckLock&) = delete;

    //! True when another process holds the deck's lock: the command runs nothing.
    bool HeldElsewhere() const { return heldElsewhere_; }
    //! The process that holds it, as the system's table of locks names it; 0
    //! when that table does not say.
    std::int64_t Holder() const { return holder_; }
    //! The descriptor open on the deck: the engine reads the deck through it.
    int Descriptor() const { return descriptor_; }

private:
    int descriptor_ = -1;
    bool heldElsewhere_ = false;
    std::int64_t holder_ = 0;
};

}  // namespace pfhx
