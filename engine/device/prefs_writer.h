#pragma once

#include "engine/device/prefs_store.h"

#include <condition_variable>
#include <mutex>
#include <thread>

namespace Engine
{

/// Takes batches to the store on a thread of its own, so that no frame waits for the disk. Batches that pile up
/// behind a slow or failing write are joined; none is ever split or dropped.
class PrefsWriter
{
public:
    explicit PrefsWriter(PrefsStore& store);

    void Submit(PrefsBatch batch);

    /// Waits until all that was submitted is stored, or one more try has failed.
    void Flush();

private:
    void Run(const std::stop_token& stop);
    bool TryWrite(const PrefsBatch& batch);

    PrefsStore& _store;
    /// Only the writing thread uses it.
    bool _isFailing = false;

    std::mutex _mutex;
    std::condition_variable_any _changed;
    PrefsBatch _waiting;
    bool _isFlushWanted = false;

    /// Last, so that it ends before the rest goes.
    std::jthread _thread;
};

} // namespace Engine
