/*
 * Ties the settings' members to their data names, with the two groups nested in the top record.
 * Renaming a member is harmless to the data, but changing a string here is not.
 */
#include "framework/ui/simple_loading_settings.h"

#include "engine/assets/resources.h"
#include "engine/sprites/sprite.h"

namespace Quillet::Util
{

void FullOfScreenSettings::Fields(Engine::FieldList& fields)
{
    fields("dimdColor", DimdColor);
    fields("thumbnail", Thumbnail);
    fields("duration_show", Duration_show);
    fields("duration_hide", Duration_hide);
}

void PartsOfScreenSettings::Fields(Engine::FieldList& fields)
{
    fields("dimdColor", DimdColor);
    fields("loadingIcon", LoadingIcon);
    fields("directingStyle", DirectingStyle);
    fields("directingSpeed", DirectingSpeed);
}

void SimpleLoadingSettings::Fields(Engine::FieldList& fields)
{
    // A group left unset makes its getter return null.
    fields("fullOfScreen", _fullOfScreen);
    fields("partsOfScreen", _partsOfScreen);
}

} // namespace Quillet::Util
