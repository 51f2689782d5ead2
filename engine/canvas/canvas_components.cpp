/*
 * Enters the canvas components in the table where ObjectBuilder looks up the keys of a
 * description's components.
 */
#include "engine/canvas/canvas_components.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/canvas_image.h"
#include "engine/canvas/controls/dropdown.h"
#include "engine/canvas/controls/object_switch.h"
#include "engine/canvas/controls/popover.h"
#include "engine/canvas/controls/scroll_view.h"
#include "engine/canvas/controls/slider.h"
#include "engine/canvas/controls/toggle.h"
#include "engine/canvas/label.h"
#include "engine/canvas/layout_element.h"
#include "engine/canvas/raw_image.h"
#include "engine/canvas/rect_mask.h"
#include "engine/canvas/safe_area_anchors.h"
#include "engine/canvas/stack_layout.h"
#include "engine/canvas/stored_look.h"
#include "engine/canvas/world_canvas.h"
#include "engine/scene/component_types.h"

namespace Engine
{

// A component type that is not in the table cannot be used in a scene or template: ObjectBuilder
// fails with "unknown component".
void AddCanvasComponents(ComponentTypes& types)
{
    types.Add<Canvas, WorldCanvas, CanvasRect, CanvasGroup, RectMask, SafeAreaAnchors, StackLayout, LayoutElement>();
    // CanvasGraphic cannot be made by itself, since its Paint is pure virtual. ObjectBuilder turns
    // away types without a `create` as mere bases.
    types.Add<CanvasGraphic, CanvasImage, RawImage, Label, StoredLook>();
    types.Add<Control, Button, Toggle, Slider, Dropdown, Popover, ScrollView, ObjectSwitch>();
}

} // namespace Engine
