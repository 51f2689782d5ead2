/*
 * Swaps a bill's model between its whole and covered looks, storing the whole one at the moment of
 * covering.
 */
#include "game/stations/bill_look.h"

#include "engine/assets/fields.h"
#include "engine/assets/resources.h"
#include "engine/graphics/model.h"
#include "engine/graphics/model_renderer.h"

void BillLook::Fields(Engine::FieldList& fields)
{
    fields("covered", _covered);
}

void BillLook::Awake()
{
    _renderer = Owner().Get<Engine::ModelRenderer>();
}

void BillLook::SetCovered(bool isCovered)
{
    // A repeated call must end here: covering twice would store the covered model as the whole
    // one.
    if (!_renderer || !_covered || isCovered == _isCovered)
        return;
    if (isCovered)
        _whole = _renderer->Model();
    _renderer->SetModel(isCovered ? _covered : _whole);
    _isCovered = isCovered;
}
