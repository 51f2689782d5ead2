#pragma once

#include "engine/routines/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "game/core/spot_hold.h"
#include "game/stations/transfer.h"

/// A trigger on the floor that reacts to the player stepping on and off, as every station and its extra spots do.
///
/// Stepping on starts the starter "TriggerEnter" when the game lets stations react (`SpotHold::Admits`); the
/// starter waits one frame, looks again that no scripted camera move or stage change holds the game, waits until the
/// spot is ready and then calls `OnPlayerArrived`. An enter that the hold turned away, at either look, comes again
/// once the hold is over, for as long as the player stands here. Stepping off stops the starter and calls
/// `OnPlayerLeft`. Goods already in flight still land, because their landings belong to the goods.
///
/// `Base` is `Area` for the machines, the package table and the piles, which may pulse an outline on the floor, and
/// `Engine::Component` for the other spots.
template <class Base>
class PlayerSpot : public Base
{
public:
    static constexpr Engine::RoutineName kTriggerEnter = "TriggerEnter";

protected:
    void OnTriggerEnter(Engine::Object& other) override
    {
        if (SpotHold::Admits(*this, other))
            StartTriggerEnter();
    }

    void OnTriggerExit(Engine::Object& other) override
    {
        if (!Transfer::IsPlayer(other))
            return;
        this->StopRoutine(kTriggerEnter);
        OnPlayerLeft();
    }

    /// Starts the starter anew, as a sale that goes on with the next buyer does.
    void StartTriggerEnter() { this->StartRoutine(kTriggerEnter, TriggerEnter()); }

    /// The player has stepped on, a frame has passed and the game still lets stations react.
    virtual void OnPlayerArrived() = 0;
    /// The player has stepped off; the starter is stopped already.
    virtual void OnPlayerLeft() {}
    /// The starter waits while this is false, for as long as the player stands here.
    virtual bool IsReadyForPlayer() const { return true; }

    /// The starter. A spot that greets the player otherwise gives its own.
    virtual Engine::Routine TriggerEnter()
    {
        co_await Engine::NextFrame();
        if (!SpotHold::StillAdmits(*this))
            co_return;
        // Every wait lasts a frame at least, so a spot that is ready is not made to wait.
        if (!IsReadyForPlayer())
            co_await Engine::Until([this] { return IsReadyForPlayer(); });
        OnPlayerArrived();
    }
};
