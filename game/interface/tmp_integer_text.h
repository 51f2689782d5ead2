#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace Engine
{
class Label;
} // namespace Engine

/// Writes a number, with an optional prefix and suffix, straight into a label through one shared buffer, so that
/// counters that change every frame build no text. Prefix, number and suffix together hold at most 64 characters.
///
/// A real number keeps at most `precision` decimals, cut and not rounded, without trailing zeros; its point is
/// always "." whatever the device's culture.
class TMP_IntegerText // NOLINT(readability-identifier-naming): the name every caller knows it by
{
public:
    static constexpr int kCapacity = 64;

    static void SetText(Engine::Label& label, int32_t number) { SetText(label, number, {}, {}); }
    static void SetText(Engine::Label& label, int32_t number, std::string_view prefix, std::string_view postfix);
    static void SetText(Engine::Label& label, uint32_t number) { SetText(label, number, {}, {}); }
    static void SetText(Engine::Label& label, uint32_t number, std::string_view prefix, std::string_view postfix);
    static void SetText(Engine::Label& label, int64_t number) { SetText(label, number, {}, {}); }
    static void SetText(Engine::Label& label, int64_t number, std::string_view prefix, std::string_view postfix);
    static void SetText(Engine::Label& label, uint64_t number) { SetText(label, number, {}, {}); }
    static void SetText(Engine::Label& label, uint64_t number, std::string_view prefix, std::string_view postfix);

    // The narrow integers are written as 32-bit ones.
    static void SetText(Engine::Label& label, int8_t number) { SetText(label, int32_t{number}); }
    static void SetText(Engine::Label& label, uint8_t number) { SetText(label, int32_t{number}); }
    static void SetText(Engine::Label& label, int16_t number) { SetText(label, int32_t{number}); }
    static void SetText(Engine::Label& label, uint16_t number) { SetText(label, int32_t{number}); }
    static void SetText(Engine::Label& label, int8_t number, std::string_view prefix, std::string_view postfix)
    {
        SetText(label, int32_t{number}, prefix, postfix);
    }
    static void SetText(Engine::Label& label, uint8_t number, std::string_view prefix, std::string_view postfix)
    {
        SetText(label, int32_t{number}, prefix, postfix);
    }
    static void SetText(Engine::Label& label, int16_t number, std::string_view prefix, std::string_view postfix)
    {
        SetText(label, int32_t{number}, prefix, postfix);
    }
    static void SetText(Engine::Label& label, uint16_t number, std::string_view prefix, std::string_view postfix)
    {
        SetText(label, int32_t{number}, prefix, postfix);
    }

    static void SetText(Engine::Label& label, float number, int precision)
    {
        SetText(label, number, {}, {}, precision);
    }
    static void SetText(Engine::Label& label, float number, std::string_view prefix, std::string_view postfix,
                        int precision);
    static void SetText(Engine::Label& label, double number, int precision)
    {
        SetText(label, number, {}, {}, precision);
    }
    static void SetText(Engine::Label& label, double number, std::string_view prefix, std::string_view postfix,
                        int precision);

    /// The text that the last call handed over, for a caller without a label. Valid until the next call.
    static std::string_view Format(float number, std::string_view prefix, std::string_view postfix, int precision);

private:
    // The text is built back to front: suffix, digits from the last, prefix; then turned round.
    static void AddStringToArray(std::string_view text);
    static void AddChar(char character);
    template <class Unsigned>
    static void SetInteger(Unsigned magnitude, bool isNegative);
    template <class Real, class Unsigned>
    static void SetFloat(Real number, int precision);
    static void ReverseArray();
    static void Hand(Engine::Label& label);

    static inline std::array<char, kCapacity> arr{};
    static inline int charIndex = 0;
};
