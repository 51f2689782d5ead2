/*
 * Carries batches from the game's thread to the store. `Submit` joins them into `_waiting`; the
 * writing thread takes that whole and releases the lock while the store works, so submitting need
 * not wait for a write. A failed batch is put back for another try.
 */
#include "engine/device/prefs_writer.h"

#include "engine/core/log.h"

namespace Engine
{
namespace
{

constexpr std::chrono::seconds kRetryPause{1};

} // namespace

PrefsWriter::PrefsWriter(PrefsStore& store) : _store(store), _thread([this](const std::stop_token& stop) { Run(stop); })
{
}

void PrefsWriter::Submit(PrefsBatch batch)
{
    const std::scoped_lock lock(_mutex);
    _waiting.Append(std::move(batch));
    _changed.notify_all();
}

void PrefsWriter::Flush()
{
    std::unique_lock lock(_mutex);
    _isFlushWanted = true;
    _changed.notify_all();
    _changed.wait(lock, [this] { return !_isFlushWanted; });
}

void PrefsWriter::Run(const std::stop_token& stop)
{
    std::unique_lock lock(_mutex);
    while (!stop.stop_requested())
    {
        // After a failure a new batch does not wake the thread: the pause must end, or a flush or
        // stop must come.
        if (_isFailing)
            _changed.wait_for(lock, stop, kRetryPause, [this] { return _isFlushWanted; });
        else
            _changed.wait(lock, stop, [this] { return _isFlushWanted || !_waiting.IsEmpty(); });

        const bool isFlush = _isFlushWanted;
        PrefsBatch batch = std::exchange(_waiting, {});
        lock.unlock();
        // An empty batch counts as stored without touching the store.
        const bool isStored = batch.IsEmpty() || TryWrite(batch);
        lock.lock();

        if (!isStored)
        {
            // The failed batch is the older one, so later changes win: 1 and then 2 under one key
            // leaves 2.
            batch.Append(std::move(_waiting));
            _waiting = std::move(batch);
        }
        if (isFlush)
        {
            _isFlushWanted = false;
            _changed.notify_all();
        }
    }
}

bool PrefsWriter::TryWrite(const PrefsBatch& batch)
{
    try
    {
        _store.Write(batch);
    }
    catch (const std::exception& error)
    {
        if (!std::exchange(_isFailing, true))
            Log::Error("The game cannot be saved, and keeps trying: {}", error.what());
        return false;
    }
    if (std::exchange(_isFailing, false))
        Log::Info("The game is being saved again.");
    return true;
}

} // namespace Engine
