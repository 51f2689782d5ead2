/*
 * Parses data files and gives typed access to their values, with errors that say where the value
 * stands. A node is a light view of a parsed value; stepping into an item or member copies the
 * node, points it at the inner value and extends its field path. The typed getters check first,
 * and a mismatch passes through Expect to Fail, which puts the file, object and path together and
 * throws.
 */
#include "engine/assets/data_node.h"

#include "engine/scene/object.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>
#include <set>

namespace Engine
{

Json DataNode::Parse(std::string_view text, std::string_view file)
{
    // One set of keys for each record that is still open, innermost last, so a key may return in a
    // nested record but not in the same one.
    std::vector<std::set<std::string>> openRecords;
    const auto refuseRepeatedKeys = [&](int /*depth*/, Json::parse_event_t event, const Json& parsed) {
        if (event == Json::parse_event_t::object_start)
            openRecords.emplace_back();
        else if (event == Json::parse_event_t::object_end)
            openRecords.pop_back();
        else if (event == Json::parse_event_t::key && !openRecords.back().insert(parsed.get<std::string>()).second)
            throw DataError(fmt::format("{}: the key {} stands twice in one record", file, parsed.dump()));
        // True keeps the parsed value.
        return true;
    };
    try
    {
        // The two flags let the parser throw and skip comments. The DataError from the callback is
        // no Json::exception, so it passes the catch below with its own text.
        return Json::parse(text, refuseRepeatedKeys, true, true);
    }
    catch (const Json::exception& error)
    {
        // The library's text begins with an error code in brackets, of no use to whoever edits the file.
        const std::string_view what = error.what();
        throw DataError(fmt::format("{}: {}", file, what.substr(what.find("] ") + 2)));
    }
}

bool DataNode::IsNull() const
{
    return _value->is_null();
}

bool DataNode::IsNumber() const
{
    return _value->is_number();
}

bool DataNode::IsText() const
{
    return _value->is_string();
}

bool DataNode::IsList() const
{
    return _value->is_array();
}

bool DataNode::IsRecord() const
{
    return _value->is_object();
}

bool DataNode::AsBool() const
{
    Expect(_value->is_boolean(), "true or false");
    return _value->get<bool>();
}

int DataNode::AsInt() const
{
    // Goes by how the number is written: 2 passes, 2.0 does not.
    Expect(_value->is_number_integer(), "a whole number");
    // Compared as a double, which holds both int limits exactly, so 3000000000 is refused here
    // instead of wrapping.
    const auto number = _value->get<double>();
    Expect(number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max(), "a 32-bit number");
    return static_cast<int>(number);
}

float DataNode::AsFloat() const
{
    Expect(IsNumber(), "a number");
    // Checked before narrowing, as a value like 1e300 does not fit a float.
    Expect(std::abs(_value->get<double>()) <= std::numeric_limits<float>::max(), "a smaller number");
    return _value->get<float>();
}

const std::string& DataNode::AsText() const
{
    Expect(IsText(), "a text");
    return _value->get_ref<const std::string&>();
}

std::vector<DataNode> DataNode::Items() const
{
    Expect(IsList(), "a list");
    // Starts from copies of this node, so file, object and path carry over; the third item of
    // "points" then becomes "points[2]".
    std::vector<DataNode> items(_value->size(), *this);
    for (size_t i = 0; i < items.size(); ++i)
    {
        items[i]._value = &(*_value)[i];
        items[i]._field += fmt::format("[{}]", i);
    }
    return items;
}

std::vector<DataNode> DataNode::Members() const
{
    Expect(IsRecord(), "a record");
    std::vector<DataNode> members;
    for (const auto& [key, value] : _value->get_ref<const Json::object_t&>())
        members.push_back(Member(value, key));
    return members;
}

std::optional<DataNode> DataNode::Find(std::string_view key) const
{
    Expect(IsRecord(), "a record");
    const auto found = _value->find(key);
    if (found == _value->end())
        return std::nullopt;
    // Takes the key stored in the record and not the argument, because the node keeps only a view,
    // and the argument's text may be gone sooner.
    return Member(*found, found.key());
}

DataNode DataNode::Describing(Object& object) const
{
    // A fresh node, so the field path starts anew at the object.
    DataNode node(*_value, _file);
    node._object = &object;
    return node;
}

void DataNode::Fail(std::string_view problem) const
{
    // Gives, for instance: walk.json, field "states.Run.speed": expected a text, found 3. The
    // object and the field are left out when there is none.
    std::string place(_file);
    if (_object)
        place += fmt::format(", object \"{}\"", _object->Path());
    if (!_field.empty())
        place += fmt::format(", field \"{}\"", _field);
    throw DataError(fmt::format("{}: {}", place, problem));
}

void DataNode::FailAt(std::string_view key, std::string_view problem) const
{
    // The member may be absent, so this record's own value stands in for it; Fail uses only the
    // place.
    Member(*_value, key).Fail(problem);
}

DataNode DataNode::Member(const Json& value, std::string_view key) const
{
    DataNode member = *this;
    member._value = &value;
    member._key = key;
    member._field += _field.empty() ? "" : ".";
    member._field += key;
    return member;
}

void DataNode::Expect(bool isRightType, std::string_view expected) const
{
    // Lists and records are named by kind, since their contents could make the message very long.
    if (!isRightType)
        Fail(fmt::format("expected {}, found {}", expected,
                         IsList()     ? "a list"
                         : IsRecord() ? "a record"
                                      : _value->dump()));
}

} // namespace Engine
