#pragma once

namespace Engine
{
class Button;
class Toggle;
} // namespace Engine

namespace Quillet::UIv2
{

/// Takes the clicks and switches of a screen's controls; a script tells them apart by which control it is.
class IClickEventable
{
public:
    virtual void OnButtonEvent(Engine::Button& button) = 0;
    virtual void OnToggleEvent(Engine::Toggle& toggle) = 0;

protected:
    IClickEventable() = default;
    IClickEventable(const IClickEventable&) = default;
    IClickEventable& operator=(const IClickEventable&) = default;
    ~IClickEventable() = default;
};

} // namespace Quillet::UIv2
