#pragma once

namespace Engine
{

/// A space at which a line may end, and which then takes no room.
bool IsBreakingSpace(char32_t character);

/// Marks a place between two words where a line may end, in a script written without spaces. It takes no room and
/// is never drawn.
constexpr char32_t kWordGap = U'\u200B';

/// Whether a line may end between two characters, and whether that keeps the words whole.
enum class LineBreak
{
    Never,
    /// Between two letters of Chinese or Japanese, which may belong to one word: the last resort of a line.
    InsideWord,
    BetweenWords,
};

/// After a space or a hyphen, beside a punctuation mark of Chinese and Japanese, where they meet another script, or
/// at a word gap; inside their words only as a last resort; never before a closing mark or after an opening one.
/// Korean has spaces, and keeps its words whole.
LineBreak BreakBetween(char32_t before, char32_t after, bool isAtWordGap = false);

} // namespace Engine
