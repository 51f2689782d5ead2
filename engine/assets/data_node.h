#pragma once

#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Engine
{

class Object;

/// Objects keep their members in the order of the file.
using Json = nlohmann::ordered_json;

/// A fault in the assets. Its text is one line that says where to look.
class DataError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

/// A value in a data file that knows where it is, so that whatever is wrong with it names file, object and field.
/// Asking for the wrong type fails.
class DataNode
{
public:
    /// Both `value` and `file` must outlive the node.
    DataNode(const Json& value, std::string_view file) : _value(&value), _file(file) {}

    /// Comments are allowed; a key that stands twice in one object is not.
    static Json Parse(std::string_view text, std::string_view file);

    bool IsNull() const;
    bool IsNumber() const;
    bool IsText() const;
    bool IsList() const;
    bool IsRecord() const;

    bool AsBool() const;
    int AsInt() const;
    float AsFloat() const;
    const std::string& AsText() const;

    std::vector<DataNode> Items() const;
    /// The items of a list, or else this value alone.
    std::vector<DataNode> OneOrMany() const { return IsList() ? Items() : std::vector{*this}; }
    /// The members of a record in file order, each with its `Key`.
    std::vector<DataNode> Members() const;
    std::optional<DataNode> Find(std::string_view key) const;
    std::string_view Key() const { return _key; }

    /// The same value as the description of `object`, from which references start and fields are counted.
    DataNode Describing(Object& object) const;
    /// Null outside scenes and templates.
    Object* DescribedObject() const { return _object; }

    [[noreturn]] void Fail(std::string_view problem) const;
    /// Blames a member of this record, given or not.
    [[noreturn]] void FailAt(std::string_view key, std::string_view problem) const;

private:
    DataNode Member(const Json& value, std::string_view key) const;
    void Expect(bool isRightType, std::string_view expected) const;

    const Json* _value;
    std::string_view _file;
    Object* _object = nullptr;
    std::string _field;
    std::string_view _key;
};

} // namespace Engine
