#pragma once

#include <cstddef>

namespace Quillet::Core::Audio
{

/// Names a group of plays so that they can be stopped together. Any object can serve, by its address, and so can a
/// class, through `OfType`. The null key stands for the service's own group.
class AudioKey
{
public:
    AudioKey() = default;
    AudioKey(std::nullptr_t) {}
    template <class T>
    AudioKey(const T* object) : _id(object)
    {
    }

    /// One key per class, the same wherever it is asked for.
    template <class T>
    static AudioKey OfType()
    {
        // Writable, so that no two classes can be folded onto one constant.
        static char tag = 0;
        return AudioKey(&tag);
    }

    bool IsNull() const { return _id == nullptr; }
    bool operator==(const AudioKey&) const = default;

private:
    const void* _id = nullptr;
};

} // namespace Quillet::Core::Audio
