/*
 * Enters an enabled renderer in one of two places in Graphics: the static scenery if it is static
 * and fully opaque, otherwise the roster of models.
 */
#include "engine/graphics/model_renderer.h"

#include "engine/assets/resources.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/model.h"

namespace Engine
{

void ModelRenderer::Fields(FieldList& fields)
{
    fields("model", _model);
    fields("tint", _tint);
    fields("static", _isStatic);
}

void ModelRenderer::OnEnable()
{
    if (!_model)
        return;
    Graphics& graphics = Graphics::Instance();
    if (_isStatic && _tint.a >= 1)
        graphics._scenery.Add(*this);
    else
        graphics._models.Join(*this, _seat);
}

void ModelRenderer::OnDisable()
{
    Graphics& graphics = Graphics::Instance();
    // Leaves both, because Change has already overwritten the field that chose between them.
    graphics._scenery.Remove(*this);
    graphics._models.Leave(_seat);
}

} // namespace Engine
