/*
 * Decides from two neighbouring characters alone whether a line may end between them. The bans are
 * tested first, then the places that surely part two words, and the scripts of both sides settle
 * what is left.
 */
#include "engine/text/line_breaks.h"

#include <string_view>

namespace Engine
{
namespace
{

constexpr std::u32string_view kNeverFirst =
    U"!%),.:;?]、。，．・：；？！％）」』】〉》〕…～ー々ぁぃぅぇぉっゃゅょァィゥェォッャュョ";
constexpr std::u32string_view kNeverLast = U"([（「『【〈《〔";

bool IsIn(char32_t character, char32_t first, char32_t last)
{
    return character >= first && character <= last;
}

bool IsWrittenWithoutSpaces(char32_t character)
{
    const bool isKanaOrMark = IsIn(character, 0x2E80, 0x312F) || IsIn(character, 0xFF00, 0xFF9F);
    const bool isIdeograph =
        IsIn(character, 0x3400, 0x9FFF) || IsIn(character, 0xF900, 0xFAFF) || IsIn(character, 0x20000, 0x3FFFF);
    return isKanaOrMark || isIdeograph;
}

/// Commas, stops, brackets and the full-width signs, which end or open a word.
bool IsPunctuation(char32_t character)
{
    return IsIn(character, 0x3000, 0x303F) || IsIn(character, 0xFF01, 0xFF0F) || IsIn(character, 0xFF1A, 0xFF20) ||
           IsIn(character, 0xFF3B, 0xFF40) || IsIn(character, 0xFF5B, 0xFF65);
}

} // namespace

bool IsBreakingSpace(char32_t character)
{
    return character == U' ' || character == U'\u3000';
}

LineBreak BreakBetween(char32_t before, char32_t after, bool isAtWordGap)
{
    // Comes before the word gap, so a gap in front of a full stop still gives no break. In a run
    // of spaces only the place after the last one is open.
    if (IsBreakingSpace(after) || kNeverFirst.find(after) != std::u32string_view::npos ||
        kNeverLast.find(before) != std::u32string_view::npos)
        return LineBreak::Never;
    // The test against '9' keeps "3-5" whole, while "well-known" may end after its hyphen.
    if (isAtWordGap || IsBreakingSpace(before) || (before == U'-' && after > U'9'))
        return LineBreak::BetweenWords;
    const bool isBeforeSpaceless = IsWrittenWithoutSpaces(before);
    const bool isAfterSpaceless = IsWrittenWithoutSpaces(after);
    // Holds for Latin, and for Korean syllables too, as they lie outside the ranges above.
    if (!isBeforeSpaceless && !isAfterSpaceless)
        return LineBreak::Never;
    if (isBeforeSpaceless && isAfterSpaceless && !IsPunctuation(before) && !IsPunctuation(after))
        return LineBreak::InsideWord;
    return LineBreak::BetweenWords;
}

} // namespace Engine
