#pragma once

#include <string>
#include <string_view>

namespace Engine
{
class Object;
}

namespace Quillet::Util
{

/// Marks objects with coloured icons in an editor. The running game has no editor, so the calls only work out the
/// icon's name and change nothing.
class SelectIconUtil
{
public:
    enum class LabelIcon
    {
        Gray,
        Blue,
        Teal,
        Green,
        Yellow,
        Orange,
        Red,
        Purple,
    };

    enum class Icon
    {
        CircleGray,
        CircleBlue,
        CircleTeal,
        CircleGreen,
        CircleYellow,
        CircleOrange,
        CircleRed,
        CirclePurple,
        DiamondGray,
        DiamondBlue,
        DiamondTeal,
        DiamondGreen,
        DiamondYellow,
        DiamondOrange,
        DiamondRed,
        DiamondPurple,
    };

    static std::string IconName(LabelIcon labelIcon)
    {
        return "sv_label_" + std::to_string(static_cast<int>(labelIcon));
    }
    static std::string IconName(Icon shapeIcon)
    {
        return "sv_icon_dot" + std::to_string(static_cast<int>(shapeIcon)) + "_pix16_gizmo";
    }

    static void SetIcon(Engine::Object& gameObject, LabelIcon labelIcon) { SetIcon(gameObject, IconName(labelIcon)); }
    static void SetIcon(Engine::Object& gameObject, Icon shapeIcon) { SetIcon(gameObject, IconName(shapeIcon)); }
    static void SetIcon(Engine::Object& /*gameObject*/, std::string_view /*contentName*/) {}
    static void RemoveIcon(Engine::Object& /*gameObject*/) {}
    static void SetIconForObject(Engine::Object& /*obj*/, std::string_view /*icon*/) {}
};

} // namespace Quillet::Util
