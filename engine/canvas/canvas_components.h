/*
 * Declares the call that makes the canvas components known.
 */
#pragma once

namespace Engine
{

class ComponentTypes;

void AddCanvasComponents(ComponentTypes& types);

} // namespace Engine
