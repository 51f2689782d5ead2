#pragma once

#include "engine/assets/data_node.h"
#include "engine/core/type_name.h"
#include "framework/ui/record_fields.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Quillet::Util
{

/// A value for a placeholder of a composite format.
using FormatArg = std::variant<int64_t, double, std::string>;

/// Text utilities. Texts are UTF-8, and a length counts characters, never bytes.
class StringExtensions
{
public:
    /// Fills the record's fields from the members of the same names: an absent member reads as false, 0 or empty, a
    /// number that does not read as 0, and an enumeration by its value's name or else by its number. False, after
    /// logging, when `node` is no JSON object.
    template <class Record>
    static bool DecodeTo(const Engine::Json& node, Record& record)
    {
        if (!node.is_object())
        {
            LogNotObject();
            return false;
        }
        JsonReader reader(node);
        record.Fields(reader);
        return true;
    }

    /// One member per field: booleans and numbers as they are, a text only when it is not empty. Long integers and
    /// enumerations are left out.
    template <class Record>
    static Engine::Json EncodeToJsonClass(Record& record)
    {
        JsonWriter writer;
        record.Fields(writer);
        return std::move(writer.json);
    }

    /// The record's class name, then one "name:value" line per field.
    template <class Record>
    static std::string Obj2String(Record& record)
    {
        FieldPrinter printer(Engine::TypeName(typeid(record)));
        record.Fields(printer);
        return std::move(printer.text);
    }

    /// 32 lower-case hexadecimal digits.
    static std::string Md5Sum(std::string_view text);
    /// "item_shop_icon" gives "ItemShopIcon".
    static std::string ConvertClassString(std::string_view text);
    /// The first `length` characters and "..." when the text is longer.
    static std::string Short(std::string_view text, int length);

    /// Base64 of the text as UTF-16, little end first; decoding gives an empty text for what is no such Base64.
    static std::string EncodeToBase64(std::string_view text);
    static std::string DecodeFromBase64(std::string_view text);
    /// The text through UTF-16 and back, which replaces broken UTF-8 with U+FFFD.
    static std::string Unicode(std::string_view text);
    /// Printable ASCII as it stands, every other UTF-16 unit as "\u" and four lower-case hexadecimal digits.
    static std::string UTF8(std::string_view text);
    static std::string Join(std::span<const std::string> items, std::string_view delimiter);

    /// The composite format: "{0}" is the first argument, "{1,5}" the second right-aligned in five characters,
    /// "{0,-5}" left-aligned, "{0:D3}" an integer of at least three digits, "{0:F2}" and "{0:N2}" a number with two
    /// decimals (N with thousands commas). "{{" and "}}" are braces. Numbers never follow the machine's locale.
    /// A broken format, or one that asks for a missing argument, is logged and given back as it stands.
    static std::string Format(std::string_view format, std::span<const FormatArg> args);

    static std::u16string ToUtf16(std::string_view text);
    static std::string FromUtf16(std::u16string_view text);

private:
    class JsonReader final : public RecordFields
    {
    public:
        explicit JsonReader(const Engine::Json& node) : _node(node) {}

    protected:
        void Bool(std::string_view name, bool& value) override;
        void Int(std::string_view name, int32_t& value) override;
        void Long(std::string_view name, int64_t& value) override;
        void Float(std::string_view name, float& value) override;
        void Double(std::string_view name, double& value) override;
        void Text(std::string_view name, std::string& value) override;
        void Enum(std::string_view name, EnumField& value) override;

    private:
        const Engine::Json* Member(std::string_view name) const;

        const Engine::Json& _node;
    };

    class JsonWriter final : public RecordFields
    {
    public:
        Engine::Json json = Engine::Json::object();

    protected:
        void Bool(std::string_view name, bool& value) override;
        void Int(std::string_view name, int32_t& value) override;
        void Long(std::string_view /*name*/, int64_t& /*value*/) override {}
        void Float(std::string_view name, float& value) override;
        void Double(std::string_view name, double& value) override;
        void Text(std::string_view name, std::string& value) override;
        void Enum(std::string_view /*name*/, EnumField& /*value*/) override {}
    };

    class FieldPrinter final : public RecordFields
    {
    public:
        explicit FieldPrinter(std::string_view header);

        std::string text;

    protected:
        void Bool(std::string_view name, bool& value) override;
        void Int(std::string_view name, int32_t& value) override;
        void Long(std::string_view name, int64_t& value) override;
        void Float(std::string_view name, float& value) override;
        void Double(std::string_view name, double& value) override;
        void Text(std::string_view name, std::string& value) override;
        void Enum(std::string_view name, EnumField& value) override;
    };

    static void LogNotObject();
};

} // namespace Quillet::Util
