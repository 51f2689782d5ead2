/*
 * Fills the fields of components and records from data nodes, copies them between objects, and
 * turns failed checks into errors with a place. FieldList matches the members of a record to
 * registered fields by name and calls the reader stored with each; for plain values that ends in
 * the ReadValue overloads here. Checks report through Require, whose exception carries the field
 * name up to RunCheck, which knows the record.
 */
#include "engine/assets/fields.h"

#include "engine/assets/scene_reader.h"

#include <fmt/core.h>

namespace Engine
{
namespace
{

struct Refusal : Error
{
    Refusal(std::string_view blamed, std::string_view problem) : Error(std::string(problem)), field(blamed) {}

    // A copy, since the exception may outlive the text that the view points to.
    std::string field;
};

template <class Names>
std::string Listed(const Names& names)
{
    std::string text;
    // Empty names stand for values without one and are of no use to the reader.
    for (const std::string_view name : names)
        if (!name.empty())
            text.append(text.empty() ? "" : ", ").append(name);
    return text.empty() ? "none" : text;
}

template <int Size>
void ReadVector(const DataNode& node, glm::vec<Size, float>& value)
{
    if (node.IsNumber())
    {
        // One number fills all parts: 2 becomes (2, 2, 2) in a Vec3.
        value = glm::vec<Size, float>(node.AsFloat());
        return;
    }
    const std::vector<DataNode> items = node.Items();
    if (items.size() != Size)
        node.Fail(fmt::format("expected {} numbers, found {}", Size, items.size()));
    for (int i = 0; i < Size; ++i)
        value[i] = items[i].AsFloat();
}

} // namespace

void FieldList::Read(const DataNode& record) const
{
    // Walks the data and not the fields, so a misspelt name is refused, while a field that is not
    // given keeps its value. Fields read before a fault stay changed.
    for (const DataNode& member : record.Members())
    {
        const auto field = std::ranges::find(_fields, member.Key(), &Field::name);
        if (field == _fields.end())
        {
            std::vector<std::string_view> names(_fields.size());
            std::ranges::transform(_fields, names.begin(), &Field::name);
            member.Fail("unknown field; the known ones are: " + Listed(names));
        }
        field->read(member, field->value);
    }
}

void FieldList::CopyFrom(const FieldList& original, const CopyMap& copies) const
{
    // Pairs fields by position, so both lists must come from the same type and name their fields
    // in the same order.
    for (size_t i = 0; i < _fields.size(); ++i)
        _fields[i].copy(original._fields[i].value, _fields[i].value, copies);
}

void Require(bool holds, std::string_view field, std::string_view problem)
{
    if (!holds)
        throw Refusal(field, problem);
}

void RunCheck(const DataNode& record, const Callback<>& check)
{
    try
    {
        check();
    }
    catch (const Refusal& refusal)
    {
        // Refusal derives from Error, so it must be caught first or its field name would be lost.
        // The field is blamed even if the record leaves it out.
        record.FailAt(refusal.field, refusal.what());
    }
    catch (const Error& error)
    {
        record.Fail(error.what());
    }
}

void ReadValue(const DataNode& node, bool& value)
{
    value = node.AsBool();
}

void ReadValue(const DataNode& node, int& value)
{
    value = node.AsInt();
}

void ReadValue(const DataNode& node, float& value)
{
    value = node.AsFloat();
}

void ReadValue(const DataNode& node, std::string& value)
{
    value = node.AsText();
}

void ReadValue(const DataNode& node, Vec2& value)
{
    ReadVector(node, value);
}

void ReadValue(const DataNode& node, Vec3& value)
{
    ReadVector(node, value);
}

void ReadValue(const DataNode& node, Vec4& value)
{
    ReadVector(node, value);
}

void ReadValue(const DataNode& node, Color& value)
{
    const std::optional<Color> color = Color::FromHex(node.AsText());
    if (!color)
        node.Fail(fmt::format("expected a colour such as \"#FFC72E\", found \"{}\"", node.AsText()));
    value = *color;
}

int ReadEnum(const DataNode& node, std::string_view name, std::span<const std::string_view> names)
{
    const auto found = std::ranges::find(names, name);
    // An empty text is refused outright, as it would otherwise match a value without a name.
    if (name.empty() || found == names.end())
        node.Fail(fmt::format("\"{}\" is not one of: {}", name, Listed(names)));
    // The position is the enum's value, so the names must be in the order of the values, from 0.
    // The second name gives 1.
    return static_cast<int>(found - names.begin());
}

Object& ReadReference(const DataNode& node)
{
    return SceneReader::Instance().FollowReference(node);
}

} // namespace Engine
