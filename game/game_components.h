#pragma once

namespace Engine
{
class ComponentTypes;
}

/// Lets scene data name the game's components.
void AddGameComponents(Engine::ComponentTypes& types);
