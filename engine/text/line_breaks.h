#pragma once

namespace Engine
{

/// A space at which a line may end, and which then takes no room.
bool IsBreakingSpace(char32_t character);

/// Whether a line may end between two characters: after a space or a hyphen, and in Chinese and Japanese anywhere
/// but before a closing mark or after an opening one. Korean has spaces, and keeps its words whole.
bool CanBreakBetween(char32_t before, char32_t after);

} // namespace Engine
