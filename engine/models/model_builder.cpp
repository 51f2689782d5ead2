/*
 * Reads a model file and gathers its parts in one mesh. AddFile passes the file's list to
 * AddParts, which builds each entry as a piece of its own and appends it once for each copy. A
 * piece is a primitive, or comes from AddParts or AddFile again for a group or an included model.
 * Style travels down this recursion as copies, so what a part changes reaches the parts inside it
 * but not its neighbours. The shadow caster takes the same path and then keeps only positions and
 * solid triangles.
 */
#include "engine/models/model_builder.h"

#include "engine/assets/resources.h"
#include "engine/graphics/model.h"
#include "engine/models/placement.h"
#include "engine/models/primitive.h"
#include "engine/models/sweep.h"

namespace Engine
{
namespace
{

constexpr int kMostSegments = 128;

/// What a part takes over from the groups and files around it, unless it says otherwise.
struct Style
{
    Palette palette;
    Color color;
    float opacity = 1;
    Shading shading = Shading::Lit;
    bool castsShadow = true;
    Fineness fineness;
    /// The files that led here, outermost first.
    std::vector<std::string> files;
};

struct ModelFile
{
    // These stay nodes at first, because reading a colour needs the finished palette and reading a
    // part needs the style around it.
    Unread colors;
    Unread tint;
    Unread parts;

    void Fields(FieldList& fields)
    {
        fields("colors", colors);
        fields("tint", tint);
        fields("parts", parts);
    }

    void Check() const { Require(parts.node.has_value(), "parts", "a model needs a list of parts"); }

    void AddDefaultsTo(Palette& palette) const
    {
        if (!colors.node)
            return;
        // Names that the palette already has win. Each entry is set before the next is read, so
        // with "wall" given from outside, a later "wall-20" in the file is a shade of that outside
        // colour.
        for (const DataNode& entry : Palette::EntriesOf(*colors.node))
            if (!palette.Has(entry.Key()))
                palette.Set(entry.Key(), palette.Read(entry));
    }
};

/// One entry of a list of parts: a primitive, a group or another model.
struct Part
{
    std::unique_ptr<Primitive> primitive;
    Unread parts;
    Unread model;

    Vec3 stretch = kZero;
    Placement placement;
    Unread color;
    Unread colors;
    // Multiplies the pieces in a curve. ReadPart squares it because Fineness::Steps takes a root:
    // 2 makes the magnification four times as large and the pieces twice as many, before rounding
    // and limits.
    float detail = 1;
    Style style;

    void Fields(FieldList& fields)
    {
        if (primitive)
            primitive->Fields(fields);
        else
        {
            fields("parts", parts);
            fields("model", model);
        }
        fields("stretch", stretch);
        placement.Fields(fields);
        fields("color", color);
        fields("colors", colors);
        // Style fields write over the inherited values: an opacity of 0.5 inside a group with 0.5
        // stays 0.5.
        fields("opacity", style.opacity);
        fields("shading", style.shading);
        fields("shadow", style.castsShadow);
        fields("detail", detail);
        fields("segments", style.fineness.segments);
    }

    void Check() const
    {
        if (primitive)
            primitive->Check();
        placement.Check();
        const int segments = style.fineness.segments;
        Require(!parts.node || !model.node, "model", "cannot stand beside \"parts\"");
        Require(std::min({stretch.x, stretch.y, stretch.z}) >= 0, "stretch", "cannot be negative");
        Require(style.opacity > 0 && style.opacity <= 1, "opacity", "must be more than 0 and at most 1");
        Require(detail > 0, "detail", "must be more than 0");
        Require(segments == 0 || (segments >= 3 && segments <= kMostSegments), "segments", "must be from 3 to 128");
    }
};

Part ReadPart(const DataNode& node, const Style& inherited)
{
    // The primitive must exist before the fields are read, since Fields asks it for its own. The
    // style starts as the inherited one for the same reason: the fields then change only this
    // copy.
    Part part{.primitive = Primitive::NamedBy(node), .style = inherited};
    if (!part.primitive && !node.Find("parts") && !node.Find("model"))
        node.Fail("a part needs one of: " + Primitive::Kinds() + ", parts, model");
    FieldType<Part>::Read(node, part);

    // Segments go with the root of a part's size.
    part.style.fineness.magnification *= part.placement.LargestScale() * part.detail * part.detail;
    // Unlike a file's defaults, a part's colours replace inherited ones of the same name. This
    // comes before ColorsOf, so the part's own "color" can use them.
    if (part.colors.node)
        for (const DataNode& entry : Palette::EntriesOf(*part.colors.node))
            part.style.palette.Set(entry.Key(), part.style.palette.Read(entry));
    return part;
}

/// The colours that the copies of a part take in turn.
std::vector<Color> ColorsOf(const Part& part)
{
    if (!part.color.node)
        return {part.style.color};
    const DataNode& given = *part.color.node;
    std::vector<Color> colors;
    for (const DataNode& recipe : given.OneOrMany())
        colors.push_back(part.style.palette.Read(recipe));
    if (colors.empty())
        given.Fail("the list is empty");
    return colors;
}

// Gives a primitive its colour and sorts its triangles by how they are drawn. Swapping whole lists
// relies on the piece holding just this primitive. Translucency is tested first, so a translucent
// part never lands among the shadowless ones; BuildShadowCaster reads neither list.
void Coat(Mesh& piece, const Style& style)
{
    // The colour's own alpha counts too: 0.5 with an opacity of 0.5 gives 0.25.
    const Color color = style.color.WithAlpha(style.color.a * style.opacity);
    const ColorBytes bytes = color.Bytes();
    for (MeshVertex& vertex : piece.vertices)
    {
        vertex.color = bytes;
        vertex.shading = style.shading;
    }
    if (color.a < 1)
        std::swap(piece.solid, piece.translucent);
    else if (!style.castsShadow)
        std::swap(piece.solid, piece.shadowless);
}

/// Pulls the halves apart, so that corners and trims keep their size. The ground stays where it is.
void Stretch(Mesh& piece, Vec3 by)
{
    Bounds bounds;
    for (const MeshVertex& vertex : piece.vertices)
        bounds.Include(vertex.position);
    // X and Z are split at the part's own axis, but Y at half its height.
    const Vec3 middle(0, bounds.Centre().y, 0);
    for (MeshVertex& vertex : piece.vertices)
    {
        // Rounding to millimetres keeps vertices on the middle plane from being pulled to one side
        // by a tiny error.
        const Vec3 side = glm::sign(glm::round((vertex.position - middle) * 1000.0f));
        // Adding kUp lifts everything by half the stretch: with 0.4 in Y, the bottom moves by 0,
        // the middle by 0.2 and the top by 0.4. In X and Z the sides move by half each.
        vertex.position += (side + kUp) * by / 2.0f;
    }
}

void AddParts(Mesh& mesh, const DataNode& parts, const Style& style);

void AddFile(Mesh& mesh, const std::string& path, Style style)
{
    const auto file = Read<ModelFile>(Resources::ReadData(path));
    file.AddDefaultsTo(style.palette);
    // Added before the parts are read, so that an include further down finds it. As the style is a
    // copy, two neighbouring parts can still include the same file.
    style.files.push_back(path);
    if (file.parts.node)
        AddParts(mesh, *file.parts.node, style);
}

void AddIncluded(Mesh& mesh, const DataNode& name, const Style& style)
{
    const std::string path = Resources::PathOf<Model>(name.AsText());
    if (!Resources::Locate(path))
        name.Fail("there is no " + path);
    if (std::ranges::count(style.files, path) > 0)
        name.Fail(path + " includes itself");
    AddFile(mesh, path, style);
}

// Builds a part in its own space, before any placement. Only primitives are coated here, since the
// parts inside a group or model have already been coated with their own styles.
void BuildPiece(Mesh& piece, const Part& part)
{
    if (part.parts.node)
        AddParts(piece, *part.parts.node, part.style);
    else if (part.model.node)
        AddIncluded(piece, *part.model.node, part.style);
    else
    {
        part.primitive->AddTo(piece, part.style.fineness);
        Weld(piece);
        Coat(piece, part.style);
    }

    // Comes last so that a group or model is stretched as a whole, around its own middle.
    if (part.stretch != kZero)
        Stretch(piece, part.stretch);
}

void AddParts(Mesh& mesh, const DataNode& parts, const Style& style)
{
    for (const DataNode& node : parts.Items())
    {
        Part part = ReadPart(node, style);
        const std::vector<Color> colors = ColorsOf(part);
        // One piece for each colour, however many copies there are. With two colours, turns 0, 1
        // and 2 take pieces 0, 1 and 0.
        std::vector<Mesh> pieces(colors.size());
        for (size_t i = 0; i < colors.size(); ++i)
        {
            // Parts inside a group inherit this colour unless they name one, so the whole group is
            // built again for each colour.
            part.style.color = colors[i];
            BuildPiece(pieces[i], part);
        }
        for (const Placement::Copy& copy : part.placement.Copies())
            Append(mesh, pieces[copy.turn % pieces.size()], copy.matrix);
    }
}

} // namespace

void BuildModel(Mesh& mesh, const std::string& path, const Palette& palette)
{
    AddFile(mesh, path, {.palette = palette});
    mesh.vertices.shrink_to_fit();
    for (const MeshVertex& vertex : mesh.vertices)
        mesh.bounds.Include(vertex.position);
}

void BuildShadowCaster(Mesh& mesh, const std::string& path)
{
    /// A texel of the shadow map is a few centimetres wide: a curve of half the pieces strays from the round by
    /// less than that on all but the largest parts, and lies inside it.
    constexpr float kShadowCoarseness = 2;
    Mesh whole;
    // Colours still matter here, because Coat goes by alpha to decide which triangles are solid.
    AddFile(whole, path, {.fineness = {.coarseness = kShadowCoarseness}});
    // Maps old vertices to new ones, with UINT32_MAX for those not copied yet. Solid indices 7, 9,
    // 7 become 0, 1, 0, and vertices that no solid triangle uses are left out.
    std::vector<uint32_t> newIndex(whole.vertices.size(), UINT32_MAX);
    for (const uint32_t index : whole.solid)
    {
        if (newIndex[index] == UINT32_MAX)
        {
            newIndex[index] = static_cast<uint32_t>(mesh.vertices.size());
            mesh.vertices.push_back({.position = whole.vertices[index].position});
            mesh.bounds.Include(whole.vertices[index].position);
        }
        mesh.solid.push_back(newIndex[index]);
    }
    // Without normals the corners of neighbouring faces are one vertex, shaded once.
    Weld(mesh);
}

std::optional<Color> ReadModelTint(const std::string& path, Palette palette)
{
    const auto file = Read<ModelFile>(Resources::ReadData(path));
    // Lets the tint use names that the file defines, while the caller's colours keep precedence.
    file.AddDefaultsTo(palette);
    return file.tint.node ? std::optional(palette.Read(*file.tint.node)) : std::nullopt;
}

} // namespace Engine
