#include "engine/text/line_breaks.h"

#include <string_view>

namespace Engine
{
namespace
{

constexpr std::u32string_view kNeverFirst =
    U"!%),.:;?]、。，．・：；？！％）」』】〉》〕…～ー々ぁぃぅぇぉっゃゅょァィゥェォッャュョ";
constexpr std::u32string_view kNeverLast = U"([（「『【〈《〔";

bool IsWrittenWithoutSpaces(char32_t character)
{
    const auto isIn = [character](char32_t first, char32_t last) { return character >= first && character <= last; };
    const bool isKanaOrMark = isIn(0x2E80, 0x312F) || isIn(0xFF00, 0xFF9F);
    const bool isIdeograph = isIn(0x3400, 0x9FFF) || isIn(0xF900, 0xFAFF) || isIn(0x20000, 0x3FFFF);
    return isKanaOrMark || isIdeograph;
}

} // namespace

bool IsBreakingSpace(char32_t character)
{
    return character == U' ' || character == U'\u3000';
}

bool CanBreakBetween(char32_t before, char32_t after)
{
    const bool isGap = IsBreakingSpace(before) || (before == U'-' && after > U'9') || IsWrittenWithoutSpaces(before) ||
                       IsWrittenWithoutSpaces(after);
    return isGap && !IsBreakingSpace(after) && kNeverFirst.find(after) == std::u32string_view::npos &&
           kNeverLast.find(before) == std::u32string_view::npos;
}

} // namespace Engine
