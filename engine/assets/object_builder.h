#pragma once

#include "engine/assets/data_node.h"

#include <string>
#include <vector>

namespace Engine
{

class Component;
class ComponentTypes;

/// Turns the descriptions of one scene or template into objects, in two passes: first all objects and components are
/// made, then their fields are read, so that a reference may point at something further down the file.
///
/// A template and the overrides on it are read into the same component one after the other.
class ObjectBuilder
{
public:
    explicit ObjectBuilder(const ComponentTypes& types) : _types(types) {}

    void AddChildren(Object& parent, const DataNode& descriptions);
    /// Gives `object` all that the template file at `path` describes.
    void ApplyTemplate(Object& object, const std::string& path);

    void ReadFields() const;

private:
    struct UnreadFields
    {
        Component* component = nullptr;
        DataNode fields;
    };

    void Apply(Object& object, const DataNode& description);
    void ApplyNamedTemplate(Object& object, const DataNode& name);
    void ApplyComponent(Object& object, const DataNode& fields);
    void ApplyOverride(Object& object, const DataNode& description);

    const ComponentTypes& _types;
    std::vector<UnreadFields> _unread;
    /// The templates being applied, outermost first.
    std::vector<std::string> _openTemplates;
};

/// The file of the template with this name.
std::string TemplatePath(std::string_view name);

} // namespace Engine
