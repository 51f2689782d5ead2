#include "engine/navigation/steering.h"

#include "engine/navigation/floor_point.h"

#include <algorithm>

namespace Engine
{
namespace
{

/// Seconds. A meeting further off is not worth a swerve yet.
constexpr float kForesight = 1;
/// Seconds in which to get clear of someone who is already too near.
constexpr float kShortestNotice = 0.15f;
/// Metres to leave between two who pass.
constexpr float kElbowRoom = 0.1f;
/// Metres. Two who meet as squarely as this both keep right.
constexpr float kHeadOn = 0.02f;
/// 56 degrees. A route refuses a swerve that is much stronger.
constexpr float kStrongestSwerve = 1.5f;
constexpr float kSlowestPace = 0.35f;

/// The sideways speed, to the right, that takes `self` past `other`.
float Sidestep(const Walker& self, const Walker& other, Vec2 ahead, float remaining)
{
    const Vec2 offset = other.position - self.position;
    const float room = self.radius + other.radius + kElbowRoom;
    const float lead = glm::dot(offset, ahead);
    if (lead < -self.radius || lead > remaining)
        return 0;

    const Vec2 closing = self.velocity - other.velocity;
    const float closingSquared = std::max(glm::dot(closing, closing), 1e-4f);
    const float seconds = std::clamp(glm::dot(offset, closing) / closingSquared, 0.0f, kForesight);
    const Vec2 miss = offset - closing * seconds;
    const float lacking = room - glm::length(miss);
    if (lacking <= 0)
        return 0;
    const float side = glm::dot(miss, RightOf(ahead)) > kHeadOn ? -1 : 1;
    return side * lacking / std::max(seconds, kShortestNotice);
}

/// Whoever treads on the heels of another falls back, which strings a crowd out before a door.
float PaceBehind(const Walker& self, const Walker& other, Vec2 ahead)
{
    const Vec2 offset = other.position - self.position;
    const Vec2 otherAhead = Normalized(other.velocity);
    const float lead = glm::dot(offset, ahead + otherAhead);
    // Of two who are level, the one that came to the crowd first goes first.
    const bool isBehind = lead > 0 || (lead == 0 && &other < &self);
    if (!isBehind || glm::dot(ahead, otherAhead) <= 0)
        return 1;
    const float room = self.radius + other.radius;
    return std::clamp((glm::length(offset) - room) / (2 * kElbowRoom), kSlowestPace, 1.0f);
}

} // namespace

Steering Steer(const Walker& self, float remaining, std::span<const Walker> crowd)
{
    const float speed = glm::length(self.velocity);
    const Vec2 ahead = self.velocity / speed;
    float sidestep = 0;
    float pace = 1;
    for (const Walker& other : crowd)
    {
        if (&other == &self)
            continue;
        sidestep += Sidestep(self, other, ahead, remaining);
        pace = std::min(pace, PaceBehind(self, other, ahead));
    }

    // The last steps go straight to the goal, whoever stands there.
    const float strongest = kStrongestSwerve * std::clamp(remaining / (2 * self.radius) - 1, 0.0f, 1.0f);
    return {std::clamp(sidestep / speed, -strongest, strongest), pace};
}

} // namespace Engine
