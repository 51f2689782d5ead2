#pragma once

#include <string_view>

namespace Quillet::Util
{

/// Loads a scene with nothing of the present one left over: not even the objects that were kept across loads, but
/// for the framework's start-up object.
class SceneUtil
{
public:
    /// Every object is deactivated and let go with the load; the start-up object is woken again and kept. The new
    /// scene comes in at the end of the frame. An unknown scene is refused with an error, and nothing changes.
    static void LoadSceneCompletely(int index);
    static void LoadSceneCompletely(std::string_view name);
};

} // namespace Quillet::Util
