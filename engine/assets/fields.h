#pragma once

#include "engine/assets/data_node.h"
#include "engine/core/callback.h"
#include "engine/core/enum_names.h"
#include "engine/core/list.h"
#include "engine/core/ordered_map.h"
#include "engine/core/ref.h"
#include "engine/core/type_name.h"
#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "engine/scene/component.h"

#include <algorithm>
#include <concepts>
#include <optional>
#include <string>
#include <vector>

namespace Engine
{

/// While an object is copied: which copy stands for which original. It is filled, sealed, then read; a map that is
/// cleared keeps its room, so that copying the same kind again reaches no allocator.
class CopyMap
{
public:
    void Add(const Referent& original, Referent& copy) { _copies.push_back({original.Id().index, &copy}); }
    /// Before the first `Remap`.
    void Seal() { std::ranges::sort(_copies, {}, &Pair::original); }
    void Clear() { _copies.clear(); }

    /// A target outside the copied objects stays as it is.
    template <class T>
    Ref<T> Remap(Ref<T> original) const
    {
        if (!original)
            return original;
        const auto found = std::ranges::lower_bound(_copies, original.Id().index, {}, &Pair::original);
        return found != _copies.end() && found->original == original.Id().index ? Ref<T>(static_cast<T*>(found->copy))
                                                                                : original;
    }

private:
    struct Pair
    {
        uint32_t original;
        Referent* copy;
    };

    std::vector<Pair> _copies;
};

/// How a field of type `T` is read from data and copied. A plain value needs only a `ReadValue` overload; whatever
/// can hold a `Ref` has a specialisation below.
template <class T>
struct FieldType;

/// The data fields of one component or record, as its `Fields` method names them:
///
///     void Fields(FieldList& fields) override
///     {
///         fields("_delay", _delay);
///     }
class FieldList
{
public:
    template <class Record>
    static FieldList Of(Record& record)
    {
        FieldList fields;
        record.Fields(fields);
        return fields;
    }

    /// The fields of `record` in place of those held, in the room already taken.
    template <class Record>
    void Gather(Record& record)
    {
        _fields.clear();
        record.Fields(*this);
    }

    template <class T>
    void operator()(std::string_view name, T& value)
    {
        _fields.push_back({name, &value,
                           [](const DataNode& node, void* to) { FieldType<T>::Read(node, *static_cast<T*>(to)); },
                           [](void* from, void* to, const CopyMap& copies) {
                               FieldType<T>::Copy(*static_cast<T*>(from), *static_cast<T*>(to), copies);
                           }});
    }

    /// Sets the fields that `record` names and leaves the others alone, which is what makes an override.
    void Read(const DataNode& record) const;
    void CopyFrom(const FieldList& original, const CopyMap& copies) const;

private:
    struct Field
    {
        std::string_view name;
        void* value;
        void (*read)(const DataNode& node, void* to);
        void (*copy)(void* from, void* to, const CopyMap& copies);
    };

    std::vector<Field> _fields;
};

/// For use in a `Check` method: refuses the data unless `holds`. The loader adds file and object to the message.
void Require(bool holds, std::string_view field, std::string_view problem);

/// Runs `check`, and blames `record` for what it refuses.
void RunCheck(const DataNode& record, const Callback<>& check);

void ReadValue(const DataNode& node, bool& value);
void ReadValue(const DataNode& node, int& value);
void ReadValue(const DataNode& node, float& value);
void ReadValue(const DataNode& node, std::string& value);
/// A vector is a list of numbers, or one number for all of them.
void ReadValue(const DataNode& node, Vec2& value);
void ReadValue(const DataNode& node, Vec3& value);
void ReadValue(const DataNode& node, Vec4& value);
void ReadValue(const DataNode& node, Color& value);

/// A field that is kept as it stands in the file, to be followed later.
struct Unread
{
    std::optional<DataNode> node;

    friend void ReadValue(const DataNode& given, Unread& value) { value.node = given; }
};

int ReadEnum(const DataNode& node, std::string_view name, std::span<const std::string_view> names);

template <class Enum>
requires std::is_enum_v<Enum>
void ReadValue(const DataNode& node, Enum& value)
{
    value = static_cast<Enum>(ReadEnum(node, node.AsText(), EnumNames<Enum>()));
}

/// Follows a reference: "Child/Grandchild", "../Sibling", "." for the object itself, "/Top/Child" from the top of
/// the scene, or "@name" for a template.
Object& ReadReference(const DataNode& node);

template <class T>
struct FieldType
{
    static void Read(const DataNode& node, T& value) { ReadValue(node, value); }
    static void Copy(const T& from, T& to, const CopyMap& /*copies*/) { to = from; }
};

template <class T>
concept Record = requires(T& record, FieldList& fields)
{
    record.Fields(fields);
};

template <Record T>
struct FieldType<T>
{
    static void Read(const DataNode& node, T& value)
    {
        FieldList::Of(value).Read(node);
        if constexpr (requires { value.Check(); })
            RunCheck(node, [&] { value.Check(); });
    }

    /// `Fields` hands out the places of the fields, so it needs a record that is not const; nothing is changed.
    static void Copy(const T& from, T& to, const CopyMap& copies)
    {
        FieldList::Of(to).CopyFrom(FieldList::Of(const_cast<T&>(from)), copies);
    }
};

/// A path to an object, which for a component means the one of that class on it; null for none.
template <class T>
struct FieldType<Ref<T>>
{
    static void Read(const DataNode& node, Ref<T>& value)
    {
        if (node.IsNull())
            value = nullptr;
        else if constexpr (std::same_as<T, Object>)
            value = ReadReference(node);
        else if (value = ReadReference(node).Get<T>(); !value)
            node.Fail("\"" + node.AsText() + "\" has no " + TypeName(typeid(T)));
    }

    static void Copy(const Ref<T>& from, Ref<T>& to, const CopyMap& copies) { to = copies.Remap(from); }
};

template <class T>
struct FieldType<std::optional<T>>
{
    static void Read(const DataNode& node, std::optional<T>& value)
    {
        if (node.IsNull())
            value.reset();
        else
            FieldType<T>::Read(node, value ? *value : value.emplace());
    }

    static void Copy(const std::optional<T>& from, std::optional<T>& to, const CopyMap& copies)
    {
        to.reset();
        if (from)
            FieldType<T>::Copy(*from, to.emplace(), copies);
    }
};

/// An override replaces a list as a whole.
template <class T>
struct FieldType<List<T>>
{
    static void Read(const DataNode& node, List<T>& list)
    {
        list.Clear();
        for (const DataNode& itemNode : node.Items())
        {
            T item{};
            FieldType<T>::Read(itemNode, item);
            list.Add(std::move(item));
        }
    }

    static void Copy(const List<T>& from, List<T>& to, const CopyMap& copies)
    {
        to.Clear();
        for (const T& original : from)
        {
            T item{};
            FieldType<T>::Copy(original, item, copies);
            to.Add(std::move(item));
        }
    }
};

/// A record whose keys are texts or the names of an enumeration. An override changes and adds entries.
template <class Key, class Value>
struct FieldType<OrderedMap<Key, Value>>
{
    static void Read(const DataNode& node, OrderedMap<Key, Value>& map)
    {
        for (const DataNode& member : node.Members())
        {
            if constexpr (std::is_enum_v<Key>)
                FieldType<Value>::Read(member, map.GetOrAdd(Key(ReadEnum(member, member.Key(), EnumNames<Key>()))));
            else
                FieldType<Value>::Read(member, map.GetOrAdd(Key(member.Key())));
        }
    }

    static void Copy(const OrderedMap<Key, Value>& from, OrderedMap<Key, Value>& to, const CopyMap& copies)
    {
        to.Clear();
        for (const auto& [key, value] : from)
            FieldType<Value>::Copy(value, to.GetOrAdd(key), copies);
    }
};

template <class T>
T Read(const DataNode& node)
{
    T value{};
    FieldType<T>::Read(node, value);
    return value;
}

} // namespace Engine
