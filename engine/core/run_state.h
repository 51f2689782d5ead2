#pragma once

#include <functional>

namespace Engine
{

/// What the layers above keep in statics of their own for a whole run: the chosen language, the loaded tables, the
/// services that start once. A world's end forgets it all, so that the next world of the same process starts as the
/// game's next start would, and nothing of an ended world is reached through a static.
class RunState
{
public:
    /// Keeps `forget`, which puts one piece of that state back as it was before the first world.
    /// Meant for a namespace-scope object of the file that owns the state, made before any world is: the state it
    /// forgets must outlive every world, also one that ends as the process does.
    explicit RunState(std::function<void()> forget);

    /// Runs every `forget`, the latest registered first. The world calls it once its systems are gone.
    static void ForgetAll();
};

} // namespace Engine
