#pragma once

#include <string_view>

namespace Engine
{
class Label;
} // namespace Engine

/// How the interface puts a text key on a label: the key passes the whitelist of interface keys first, and the label
/// is bound to it so that a change of language writes it again.
namespace UIText
{

void Localize(Engine::Label& label, std::string_view key);

} // namespace UIText
