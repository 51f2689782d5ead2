/*
 * Names the parts of a row and of the whole screen for the field list, and checks that enough rows
 * are present.
 */
#include "game/interface/setting_view_base.h"

#include "engine/assets/fields.h"
#include "engine/canvas/canvas_image.h"
#include "engine/canvas/canvas_rect.h"
#include "engine/canvas/controls/button.h"
#include "engine/canvas/controls/dropdown.h"
#include "engine/canvas/label.h"
#include "engine/scene/object.h"

namespace Tablehop::Game::UI
{

void SettingView_Base::Setting::Fields(Engine::FieldList& fields)
{
    fields("GO_Self", GO_Self);
    fields("RTF_Self", RTF_Self);
    fields("BTN_Self", BTN_Self);
    fields("GO_On", GO_On);
    fields("GO_Off", GO_Off);
    fields("IMG_Icon", IMG_Icon);
    fields("TMP_Caption", TMP_Caption);
    fields("TMP_On", TMP_On);
    fields("TMP_Off", TMP_Off);
}

void SettingView_Base::Fields(Engine::FieldList& fields)
{
    // The base class adds its own fields, which would be missing without this call.
    UIBase::Fields(fields);
    fields("LIST_CLS_Setting", LIST_CLS_Setting);
    fields("BTN_Close", BTN_Close);
    fields("TMP_Title", TMP_Title);
    fields("TDRD_Language", TDRD_Language);
}

void SettingView_Base::Check() const
{
    // The haptic row has index 1, so at least two rows must be there; the settings screen reads
    // both without testing the count.
    Engine::Require(LIST_CLS_Setting.Count() > INDEX_HAPTIC, "LIST_CLS_Setting", "needs a sound row and a haptic row");
}

} // namespace Tablehop::Game::UI
