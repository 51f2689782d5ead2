/*
 * Works out a matrix and a turn for each copy of a part. Copies starts with a single one and lets
 * every field multiply the list in order. Each new move is applied on the left, so it acts in the
 * axes of the model, after all earlier moves.
 */
#include "engine/models/placement.h"

namespace Engine
{
namespace
{

/// More than this is a slip of the keyboard, and would only fill the memory.
constexpr double kMostCopies = 10'000;

Mat4 Shift(Vec3 offset)
{
    return Compose(offset, kNoRotation, kOne);
}

/// Makes each copy once for each of `moves`.
void Multiply(std::vector<Placement::Copy>& copies, const std::vector<Placement::Copy>& moves)
{
    // Gathered apart, since the old copies are read again for every move. Three copies and two
    // moves make six, and a copy with turn 2 under a move with turn 1 gets turn 3.
    std::vector<Placement::Copy> all;
    for (const Placement::Copy& move : moves)
        for (const Placement::Copy& copy : copies)
            all.push_back({move.matrix * copy.matrix, move.turn + copy.turn});
    copies = std::move(all);
}

template <class MatrixOf>
void Multiply(std::vector<Placement::Copy>& copies, int count, MatrixOf matrixOf)
{
    std::vector<Placement::Copy> moves(count);
    for (int i = 0; i < count; ++i)
        moves[i] = {matrixOf(i), static_cast<size_t>(i)};
    Multiply(copies, moves);
}

} // namespace

void ReadValue(const DataNode& node, Placement::Places& places)
{
    // Tells [[0, 0, 1], [0, 0, 2]] from the single point [0, 0, 1] by its first item.
    const bool isMany = node.IsList() && !node.Items().empty() && node.Items().front().IsList();
    places.points = isMany ? Read<List<Vec3>>(node) : List<Vec3>{Read<Vec3>(node)};
}

void Placement::Fields(FieldList& fields)
{
    fields("scale", _scale);
    fields("out", _out);
    fields("turn", _turn);
    fields("at", _at);
    fields("repeat", _repeat);
    fields("step", _step);
    fields("ring", _ring);
    fields("mirror", _mirror);
}

void Placement::Check() const
{
    Require(_scale.x * _scale.y * _scale.z != 0, "scale", "cannot be 0");
    // The count is tested first, because an empty list has no minimum.
    Require(_repeat.Count() == 3 && std::ranges::min(_repeat) >= 1, "repeat", "needs three counts of 1 or more");
    Require(_ring >= 1 && _ring <= kMostCopies, "ring", "must be from 1 to 10,000");
    // A double, as the product of large counts could overflow an int.
    double copies = _ring;
    for (int axis = 0; axis < 3; ++axis)
    {
        Require(_repeat[axis] == 1 || _step[axis] != 0, "step", "leaves the copies in one place");
        copies *= _repeat[axis];
    }
    Require(copies <= kMostCopies, "repeat", "makes more than 10,000 copies");
}

std::vector<Placement::Copy> Placement::Copies() const
{
    const Quat rotation = FromEuler(_turn);
    // The scale leaves the outward distance alone, but the rotation turns its direction.
    std::vector<Copy> copies{{Compose(rotation * kForward * _out, rotation, _scale)}};
    Multiply(copies, _at.points.Count(), [&](int i) { return Shift(_at.points[i]); });

    for (int axis = 0; axis < 3; ++axis)
        Multiply(copies, _repeat[axis], [&](int i) {
            // Four copies in X stand at -1.5, -0.5, 0.5 and 1.5 steps, while in Y they stand at 0,
            // 1, 2 and 3.
            const float middle = axis == 1 ? 0 : static_cast<float>(_repeat[axis] - 1) / 2;
            return Shift(Mat3(1)[axis] * _step * (static_cast<float>(i) - middle));
        });
    // Turns each copy about the model's Y axis as well as moving it round: a ring of 4 uses 0, 90,
    // 180 and 270 degrees.
    Multiply(copies, _ring, [&](int i) {
        return Compose(kZero, AngleAxis(360 * static_cast<float>(i) / static_cast<float>(_ring), kUp), kOne);
    });

    // The empty move keeps the original. Both moves have turn 0, so a mirror image has the colour
    // of its original. XZ passes both tests and makes four.
    if (_mirror == Mirror::X || _mirror == Mirror::XZ)
        Multiply(copies, {{}, {Compose(kZero, kNoRotation, {-1, 1, 1})}});
    if (_mirror == Mirror::Z || _mirror == Mirror::XZ)
        Multiply(copies, {{}, {Compose(kZero, kNoRotation, {1, 1, -1})}});
    return copies;
}

float Placement::LargestScale() const
{
    // A scale may be negative, but only its size matters for the pieces in a curve.
    return std::max({std::abs(_scale.x), std::abs(_scale.y), std::abs(_scale.z)});
}

} // namespace Engine
