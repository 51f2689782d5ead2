#pragma once

#include "engine/core/ref.h"

namespace Engine
{

/// A loaded asset, shared by all who use it and kept for as long as the world lasts. Following an empty one throws.
/// To read one as a field, include "engine/assets/resources.h".
template <class T>
class Asset
{
public:
    Asset() = default;
    explicit Asset(const T* loaded) : _loaded(loaded) {}

    const T* Get() const { return _loaded; }

    const T& operator*() const
    {
        if (!_loaded)
            ThrowEmptyRef(typeid(T));
        return *_loaded;
    }

    const T* operator->() const { return &**this; }
    explicit operator bool() const { return _loaded != nullptr; }
    bool operator==(const Asset&) const = default;

private:
    const T* _loaded = nullptr;
};

} // namespace Engine
