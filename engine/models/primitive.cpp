/*
 * Turns the fields of a model's part into triangles, one struct for each kind of shape. `NamedBy`
 * makes an empty shape; `Fields` then binds its measures, `Check` states their limits, and `AddTo`
 * relies on those limits. The kinds under `Prism` build a rim and raise it with `AddPrism`, while
 * the rest build a profile that runs from the bottom outwards and up, and turn it with
 * `AddRevolved`. Shapes that need scaling or turning are built in a mesh of their own first and
 * then go through `Append`.
 */
#include "engine/models/primitive.h"

#include "engine/models/polygon.h"
#include "engine/models/sweep.h"

namespace Engine
{
namespace
{

constexpr std::string_view kNotPositive = "must be more than 0";
constexpr std::string_view kNegative = "cannot be negative";

// Compares neighbours in the list only. The last and the first point are not compared, which
// matters for a closed outline.
bool RepeatsPoint(const List<Vec2>& points)
{
    return std::ranges::adjacent_find(points, [](Vec2 a, Vec2 b) { return glm::distance(a, b) < kSamePlace; }) !=
           points.end();
}

/// A flat shape with a thickness.
struct Prism : Primitive
{
    float round = 0;
    // When unset, a box takes `round` in its place and an outline takes 0.
    std::optional<float> bevel;

    void Fields(FieldList& fields) override
    {
        fields("round", round);
        fields("bevel", bevel);
    }

    void Check() const override
    {
        Require(round >= 0, "round", kNegative);
        Require(bevel.value_or(0) >= 0, "bevel", kNegative);
        // The faces are drawn in by the bevel, and a rounded corner has only its own radius to
        // give. Sharp corners have no such limit here.
        Require(round == 0 || bevel.value_or(0) <= round, "bevel", "cannot be more than \"round\"");
    }
};

// A block that stands on the ground, centred on the Y axis. A height of 0 leaves only its upper
// face.
struct Box : Prism
{
    Vec3 size{0};

    void Fields(FieldList& fields) override
    {
        fields("box", size);
        Prism::Fields(fields);
    }

    void Check() const override
    {
        Require(size.x > 0 && size.y >= 0 && size.z > 0, "box", "needs a width and a depth, and no negative height");
        Prism::Check();
    }

    void AddTo(Mesh& mesh, const Fineness& fineness) const override
    {
        // A rim's x is Z and its y is X, hence the swapped order. The four corners run
        // anticlockwise in those terms, as the triangulation needs.
        const Vec2 half = Vec2(size.z, size.x) / 2.0f;
        const Contour rim = ClosedContour({half, {-half.x, half.y}, -half, {half.x, -half.y}}, round, fineness);
        // The bevel may not reach past the middle of the box. `AddPrism` limits it by the height
        // as well: a box of 1 by 0.2 by 1 with a `round` of 0.3 passes 0.3 here and ends up with
        // 0.1.
        AddPrism(mesh, rim, size.y, std::min({bevel.value_or(round), half.x, half.y}), fineness);
    }
};

// A polygon drawn upright, x to the right and y up, and given a depth that is centred on the
// origin.
struct Outline : Prism
{
    List<Vec2> points;
    float depth = 0;

    void Fields(FieldList& fields) override
    {
        fields("outline", points);
        fields("depth", depth);
        Prism::Fields(fields);
    }

    void Check() const override
    {
        // The count comes first, because `points[0]` and `Last` need a point to be there.
        Require(points.Count() >= 3 && !RepeatsPoint(points) && glm::distance(points[0], points.Last()) >= kSamePlace,
                "outline", "needs three points or more, each once");
        // Only an area of exactly 0 is refused, so the points may run either way round.
        Require(!CrossesItself(points) && SignedArea(points) != 0, "outline", "must go once round an area");
        Require(depth >= 0, "depth", kNegative);
        Prism::Check();
    }

    void AddTo(Mesh& mesh, const Fineness& fineness) const override
    {
        Mesh lying;
        const Contour rim = ClosedContour({points.begin(), points.end()}, round, fineness);
        AddPrism(lying, rim, depth, bevel.value_or(0), fineness);
        // The prism is built lying down, with the outline's x along Z, its y along X and the depth
        // along Y. The columns send these to right, up and forward. With a depth of 0.2, heights
        // from 0 to 0.2 end up from -0.1 to 0.1.
        Append(mesh, lying, {Vec4(kUp, 0), Vec4(kForward, 0), Vec4(kRight, 0), Vec4(0, 0, -depth / 2, 1)});
    }
};

/// A shape that is turned about the Y axis.
struct Revolved : Primitive
{
    /// Degrees.
    float arc = 360;

    void Fields(FieldList& fields) override { fields("arc", arc); }
    void Check() const override { Require(arc > 0 && arc <= 360, "arc", "must be more than 0 and at most 360"); }

    void Revolve(Mesh& mesh, const Contour& profile, const Fineness& fineness) const
    {
        AddRevolved(mesh, profile, arc * kRadiansPerDegree, fineness);
    }
};

// Turns a free profile, x being the radius and y the height. An upward run of points faces away
// from the axis.
struct Lathe : Revolved
{
    List<Vec2> points;
    float round = 0;

    void Fields(FieldList& fields) override
    {
        fields("lathe", points);
        fields("round", round);
        Revolved::Fields(fields);
    }

    void Check() const override
    {
        Require(points.Count() >= 2 && !RepeatsPoint(points), "lathe", "needs two points or more, each once");
        Require(std::ranges::all_of(points, [](Vec2 point) { return point.x >= 0; }), "lathe", "has a negative radius");
        Require(round >= 0, "round", kNegative);
        Revolved::Check();
    }

    void AddTo(Mesh& mesh, const Fineness& fineness) const override
    {
        Revolve(mesh, OpenContour(points, round, fineness.BySize()), fineness);
    }
};

struct Cylinder : Revolved
{
    /// Radius and height.
    Vec2 size{0};
    // When unset, the top is as wide as the base; 0 makes a cone.
    std::optional<float> top;
    float round = 0;

    void Fields(FieldList& fields) override
    {
        fields("cylinder", size);
        fields("top", top);
        fields("round", round);
        Revolved::Fields(fields);
    }

    void Check() const override
    {
        Require(size.x > 0 && size.y >= 0, "cylinder", "needs a radius, and no negative height");
        Require(top.value_or(0) >= 0, "top", kNegative);
        Require(round >= 0, "round", kNegative);
        Revolved::Check();
    }

    void AddTo(Mesh& mesh, const Fineness& fineness) const override
    {
        // Out along the base, up the side and back to the axis, so that all three surfaces face
        // outwards.
        std::vector<Vec2> corners{{0, 0}, {size.x, 0}, {top.value_or(size.x), size.y}, {0, size.y}};
        // A flat disc runs inwards like a lid, and so faces up. For a cone the third corner is
        // already on the axis, and the fourth would repeat it.
        if (size.y == 0)
            corners = {{size.x, 0}, {0, 0}};
        else if (top == 0)
            corners.pop_back();
        Revolve(mesh, OpenContour(corners, round, fineness.BySize()), fineness);
    }
};

struct Torus : Revolved
{
    /// The radii of the ring and of its tube.
    Vec2 radii{0};

    void Fields(FieldList& fields) override
    {
        fields("torus", radii);
        Revolved::Fields(fields);
    }

    void Check() const override
    {
        // A tube narrower than the ring never reaches the axis, so no point gets a negative
        // radius.
        Require(radii.y > 0 && radii.x > radii.y, "torus", "needs a ring wider than its tube");
        Revolved::Check();
    }

    void AddTo(Mesh& mesh, const Fineness& fineness) const override
    {
        Contour tube;
        // A full circle ends where it began, which lets `AddRevolved` close the cut faces when
        // `arc` is less than a full turn.
        AddArc(tube, {radii.x, 0}, radii.y, 0, 2 * kPi, fineness.BySize().Steps(radii.y, 2 * kPi));
        Revolve(mesh, tube, fineness);
    }
};

// A ball, or the cap of one, centred on the origin and stretched to three radii.
struct Sphere : Revolved
{
    Vec3 radii{0};
    /// Degrees from the top at which it is cut off.
    float dome = 180;

    void Fields(FieldList& fields) override
    {
        fields("sphere", radii);
        fields("dome", dome);
        Revolved::Fields(fields);
    }

    void Check() const override
    {
        Require(std::min({radii.x, radii.y, radii.z}) > 0, "sphere", kNotPositive);
        Require(dome > 0 && dome <= 180, "dome", "must be more than 0 and at most 180");
        Revolved::Check();
    }

    void AddTo(Mesh& mesh, const Fineness& fineness) const override
    {
        // Built with the largest radius and then shrunk, so the fineness suits the widest
        // direction.
        const float radius = std::max({radii.x, radii.y, radii.z});
        const float reach = dome * kRadiansPerDegree;
        Contour profile;
        // The arc ends at the top and starts `dome` degrees before it: 180 starts at the lower
        // pole, 90 at the equator, and 60 at 30 degrees above it.
        AddArc(profile, Vec2(0), radius, kPi / 2 - reach, kPi / 2, fineness.Steps(radius, reach));
        // A cut ball gets a flat base. The edge is there twice, facing down and facing outwards,
        // which keeps the shading sharp; the empty strip between the two is dropped by
        // `AddTriangle`.
        if (const Vec2 edge = profile.front().position; dome < 180)
            profile.insert(profile.begin(), {{{0, edge.y}, {0, -1}}, {edge, {0, -1}}});
        Mesh ball;
        Revolve(ball, profile, fineness);
        Append(mesh, ball, Compose(kZero, kNoRotation, radii / radius));
    }
};

// A rod with round ends. `from` and `to` are the centres of the end caps, so its whole length is
// their distance plus twice the radius.
struct Capsule : Primitive
{
    float radius = 0;
    Vec3 from{0};
    Vec3 to{0};

    void Fields(FieldList& fields) override
    {
        fields("capsule", radius);
        fields("from", from);
        fields("to", to);
    }

    void Check() const override { Require(radius > 0, "capsule", kNotPositive); }

    void AddTo(Mesh& mesh, const Fineness& fineness) const override
    {
        const int steps = fineness.Steps(radius, kPi / 2);
        Contour profile;
        // Two quarter circles, one for each cap. The straight side arises between the last point
        // of the lower one and the first of the upper one.
        AddArc(profile, Vec2(0), radius, -kPi / 2, 0, steps);
        AddArc(profile, {0, glm::distance(from, to)}, radius, 0, kPi / 2, steps);
        Mesh upright;
        AddRevolved(upright, profile, 2 * kPi, fineness);
        // The upright capsule has its lower centre at the origin. The quarter turn about X lays
        // its Y axis along Z, which `LookRotation` then points at `to`.
        Append(mesh, upright, Compose(from, LookRotation(to - from) * AngleAxis(90, kRight), kOne));
    }
};

template <class T>
std::unique_ptr<Primitive> Make()
{
    return std::make_unique<T>();
}

// Each name must equal the field that its kind reads in `Fields`, since that one field both
// chooses the kind and holds its main measure. The order decides when a part names several: with
// "box" and "sphere" it becomes a box.
constexpr std::pair<std::string_view, std::unique_ptr<Primitive> (*)()> kKinds[]{
    {"box", Make<Box>},     {"cylinder", Make<Cylinder>}, {"sphere", Make<Sphere>},  {"capsule", Make<Capsule>},
    {"torus", Make<Torus>}, {"lathe", Make<Lathe>},       {"outline", Make<Outline>}};

} // namespace

std::unique_ptr<Primitive> Primitive::NamedBy(const DataNode& part)
{
    for (const auto& [name, make] : kKinds)
        if (part.Find(name))
            return make();
    return nullptr;
}

std::string Primitive::Kinds()
{
    std::string names;
    for (const auto& kind : kKinds)
        names.append(names.empty() ? "" : ", ").append(kind.first);
    return names;
}

} // namespace Engine
