#pragma once

#include "engine/assets/fields.h"

namespace Quillet::Util::SimpleTF
{

/// A marker that names its own pose, for a `SimpleTransformer2` to bring objects to: its world position, world
/// rotation and local scale.
class SimpleTransformInfo : public Engine::Component
{
public:
    const std::string& Key() const { return _key; }
    void SetKey(std::string key) { _key = std::move(key); }

    void Fields(Engine::FieldList& fields) override { fields("Key", _key); }

private:
    std::string _key;
};

} // namespace Quillet::Util::SimpleTF
