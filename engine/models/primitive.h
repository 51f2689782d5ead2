#pragma once

#include "engine/assets/fields.h"
#include "engine/graphics/mesh.h"
#include "engine/models/contour.h"

#include <memory>

namespace Engine
{

/// The shape of one part of a model, with its measures in metres.
class Primitive
{
public:
    /// The kind that a part names as one of its fields, not yet read; null when it names none.
    static std::unique_ptr<Primitive> NamedBy(const DataNode& part);
    /// The names of all kinds, for an error's text.
    static std::string Kinds();

    virtual ~Primitive() = default;

    virtual void Fields(FieldList& fields) = 0;
    virtual void Check() const = 0;
    /// Adds white, solid triangles.
    virtual void AddTo(Mesh& mesh, const Fineness& fineness) const = 0;
};

} // namespace Engine
