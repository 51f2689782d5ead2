#pragma once

namespace Quillet::UIv2
{

/// Marks a UI script: a class whose controls are bound to it.
class IAssignable
{
protected:
    IAssignable() = default;
    IAssignable(const IAssignable&) = default;
    IAssignable& operator=(const IAssignable&) = default;
    ~IAssignable() = default;
};

} // namespace Quillet::UIv2
