/*
 * Builds object trees from parsed descriptions. AddChildren and ApplyTemplate both lead into
 * Apply, which calls itself for templates, overrides and children, so one description can nest to
 * any depth. On the way ApplyComponent only queues component fields in `_unread`. ReadFields then
 * works through that queue, so it has to be called last, once the whole tree stands.
 */
#include "engine/assets/object_builder.h"

#include "engine/assets/resources.h"
#include "engine/scene/component_types.h"
#include "engine/scene/scene.h"

#include <fmt/format.h>

#include <ranges>
#include <set>

namespace Engine
{
namespace
{

/// What may be said of an object. What is left out stays as the template has it.
struct Description
{
    std::optional<std::string> name;
    // Kept as nodes, because Apply walks these parts itself, in an order that matters.
    Unread templateName;
    std::optional<bool> active;
    std::optional<int> layer;
    std::optional<Vec3> position;
    std::optional<Vec3> rotation;
    std::optional<Vec3> scale;
    Unread components;
    Unread overrides;
    Unread children;

    void Fields(FieldList& fields)
    {
        fields("name", name);
        fields("template", templateName);
        fields("active", active);
        fields("layer", layer);
        fields("position", position);
        fields("rotation", rotation);
        fields("scale", scale);
        fields("components", components);
        fields("overrides", overrides);
        fields("children", children);
    }

    // Falls back on the object's present value, which by now includes the template's. If the
    // template sets layer 3 and the description gives only a position, the layer stays 3.
    void ApplyOwnValues(Object& object) const
    {
        object.SetName(name.value_or(object.Name()));
        object.SetActive(active.value_or(object.IsActive()));
        object.SetLayer(layer.value_or(object.Layer()));
        object.SetLocalPosition(position.value_or(object.LocalPosition()));
        object.SetLocalRotation(rotation ? FromEuler(*rotation) : object.LocalRotation());
        object.SetLocalScale(scale.value_or(object.LocalScale()));
    }
};

/// Known before the rest is read, so that errors can name the object.
std::string NameOf(const DataNode& description)
{
    if (const std::optional<DataNode> name = description.Find("name"))
    {
        const std::string& text = name->AsText();
        // References give these marks a meaning: "/" parts the steps, ".." climbs to the parent, a
        // leading "@" names a template, and an empty name marks the top of a scene.
        if (text.empty() || text.find('/') != std::string::npos || text.starts_with('.') || text.starts_with('@'))
            name->Fail("a name cannot be empty, hold a \"/\" or begin with \".\" or \"@\"");
        return text;
    }
    // Only the last part counts: the template "props/cup" gives the name "cup".
    if (const std::optional<DataNode> templateName = description.Find("template"))
        return std::filesystem::path(templateName->AsText()).filename();
    description.Fail("an object needs a \"name\" or a \"template\"");
}

} // namespace

std::string TemplatePath(std::string_view name)
{
    return Resources::PathOf("templates", name, ".json");
}

void ObjectBuilder::AddChildren(Object& parent, const DataNode& descriptions)
{
    for (const DataNode& description : descriptions.Items())
        Apply(Scene::Create(NameOf(description), parent), description);
}

void ObjectBuilder::ApplyTemplate(Object& object, const std::string& path)
{
    // The path is listed just while its file is applied. The same template may therefore appear
    // twice side by side, but not inside itself.
    _openTemplates.push_back(path);
    Apply(object, Resources::ReadData(path));
    _openTemplates.pop_back();
}

void ObjectBuilder::Apply(Object& object, const DataNode& description)
{
    const auto given = Read<Description>(description.Describing(object));
    // Set early so that the object bears its name while the template is applied. ApplyOwnValues
    // sets it again, since the template may bring a name of its own.
    if (given.name)
        object.SetName(*given.name);
    // The template goes first so that everything after it wins over what it set.
    if (given.templateName.node)
        ApplyNamedTemplate(object, *given.templateName.node);
    given.ApplyOwnValues(object);

    if (given.components.node)
        for (const DataNode& fields : given.components.node->Members())
            ApplyComponent(object, fields);
    // Done before the children are added, so the paths of overrides are looked up among the
    // objects the template made.
    if (given.overrides.node)
        for (const DataNode& override : given.overrides.node->Members())
            ApplyOverride(object, override);
    if (given.children.node)
        AddChildren(object, *given.children.node);
}

void ObjectBuilder::ApplyNamedTemplate(Object& object, const DataNode& name)
{
    const std::string path = TemplatePath(name.AsText());
    if (!Resources::Locate(path))
        name.Fail("there is no " + path);
    // If "a" uses "b" and "b" uses "a", the list holds both when "a" comes up again, and the error
    // shows templates/a.json > templates/b.json > templates/a.json. Without this the recursion
    // would not end.
    if (std::ranges::find(_openTemplates, path) != _openTemplates.end())
        name.Fail(fmt::format("a template contains itself: {} > {}", fmt::join(_openTemplates, " > "), path));
    ApplyTemplate(object, path);
}

void ObjectBuilder::ApplyComponent(Object& object, const DataNode& fields)
{
    const ComponentType* type = _types.Find(fields.Key());
    if (!type || !type->create)
        fields.Fail(type ? "this is only the base of other components" : "unknown component");

    // The exact type has to match, so a derived component does not count as its base. One that the
    // template already made is used again and queued a second time; its later fields are then read
    // over the earlier ones.
    const auto components = object.Components();
    const auto existing =
        std::ranges::find_if(components, [&](const auto& each) { return typeid(*each) == *type->id; });
    _unread.push_back({existing != components.end() ? existing->get() : &object.Add(type->create), fields});
}

// An override is a full description of an object further down, so it may also add components and
// children there, or apply another template.
void ObjectBuilder::ApplyOverride(Object& object, const DataNode& description)
{
    const Ref<Object> target = object.Find(description.Key());
    if (!target)
        description.Fail("the template has no such object");
    Apply(*target, description);
}

void ObjectBuilder::ReadFields() const
{
    for (const auto& [component, fields] : _unread)
    {
        // Begins with the present state, so an entry that does not mention "enabled" leaves it as
        // an earlier one set it.
        bool enabled = component->IsEnabled();
        FieldList list = FieldList::Of(*component);
        list("enabled", enabled);
        list.Read(fields);
        component->SetEnabled(enabled);
    }

    // Each is checked once, and what it refuses is blamed on the last override that touched it.
    std::set<uint32_t> checked;
    // With entries for A, B and A again, the third runs the check of A, the second that of B, and
    // the first is skipped.
    for (auto entry = _unread.rbegin(); entry != _unread.rend(); ++entry)
        if (checked.insert(entry->component->Id().index).second)
            RunCheck(entry->fields, [&] { entry->component->Check(); });
}

} // namespace Engine
