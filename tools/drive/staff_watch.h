#pragma once

#include "engine/assets/data_node.h"
#include "engine/core/ref.h"

#include <string>
#include <vector>

template <class T>
class State;
class Worker;

namespace Drive
{

/// Follows the staff of the current stage frame by frame: what each of them is doing, since when, and the longest that
/// any of them has spent in one walk.
class StaffWatch
{
public:
    static StaffWatch& Instance();

    /// After every frame.
    void Look();
    /// Each switched-on worker: its path, its state and the seconds in it.
    Engine::Json Report() const;
    /// The most seconds that one worker has spent in one walk since the start.
    double LongestWalk() const { return _longestWalk; }

private:
    struct Seen
    {
        Engine::Ref<Worker> worker;
        const State<Worker>* state = nullptr;
        double since = 0;
    };

    std::vector<Seen> _seen;
    double _longestWalk = 0;
};

} // namespace Drive
