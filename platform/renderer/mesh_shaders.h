#pragma once

#include <string_view>

namespace Platform::MeshShaders
{

/// The locations of the vertex shaders' inputs.
enum Input
{
    kPosition,
    kNormal,
    kColor,
    kShading,
    kTint,
    /// Takes three places.
    kRows,
};

inline constexpr std::string_view kDepthVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 5) in mat3x4 rows;
uniform mat4 shadowProjection;

void main()
{
    gl_Position = shadowProjection * vec4(vec4(position, 1.0) * rows, 1.0);
}
)";

inline constexpr std::string_view kDepthFragment = "void main() {}";

// The light is diffuse only, so it is worked out at the vertices, once with the sun and once without. All that is left
// for a pixel is to choose between the two.
inline constexpr std::string_view kLitVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 color;
layout(location = 3) in float shadingByte;
layout(location = 4) in vec4 tint;
layout(location = 5) in mat3x4 rows;

uniform mat4 viewProjection;
uniform mat4 shadowProjection;
uniform vec3 toSun;
uniform vec3 sun;
uniform vec3 sky;
uniform vec3 ground;

out vec4 inSun;
out vec3 inShade;
out vec3 shadowPoint;

const int kLit = 0;
const int kUnlit = 2;
// Metres. A surface looks for shadows from a little above itself, so that it does not find its own.
const float kShadowLift = 0.045;

// The sRGB curve is a power but for its darkest end, so this equals decoding, multiplying by the light and encoding.
vec3 Shine(vec3 srgb, vec3 light)
{
    return (srgb + 0.055) * pow(light, vec3(1.0 / 2.4)) - 0.055;
}

void main()
{
    vec3 world = vec4(position, 1.0) * rows;
    mat3 axes = mat3(rows);
    vec3 squaredScale = axes[0] * axes[0] + axes[1] * axes[1] + axes[2] * axes[2];
    vec3 facing = normalize((normal / max(squaredScale, 1e-8)) * axes + vec3(0.0, 1e-8, 0.0));

    vec4 own = color * tint;
    vec3 ambient = mix(ground, sky, facing.y * 0.5 + 0.5);
    vec3 direct = sun * max(dot(facing, toSun), 0.0);
    int shading = int(shadingByte * 255.0 + 0.5);
    vec3 bright = shading == kUnlit ? own.rgb : Shine(own.rgb, ambient + direct);
    vec3 dark = shading == kLit ? Shine(own.rgb, ambient) : bright;

    inSun = vec4(min(bright, 1.0), 1.0) * own.a;
    inShade = min(dark, 1.0) * own.a;
    shadowPoint = (shadowProjection * vec4(world + facing * kShadowLift, 1.0)).xyz * 0.5 + 0.5;
    gl_Position = viewProjection * vec4(world, 1.0);
}
)";

inline constexpr std::string_view kSoftShadowFragment = R"(
uniform highp sampler2DShadow shadowMap;
uniform vec2 tap;
in vec4 inSun;
in vec3 inShade;
in vec3 shadowPoint;
out vec4 result;

float SunAt(float x, float y)
{
    return texture(shadowMap, shadowPoint + vec3(x, y, 0.0));
}

void main()
{
    float sunlight = SunAt(tap.x, tap.y) + SunAt(-tap.y, tap.x) + SunAt(-tap.x, -tap.y) + SunAt(tap.y, -tap.x);
    result = vec4(mix(inShade, inSun.rgb, sunlight * 0.25), inSun.a);
}
)";

// Pixels are shaded in blocks, so the tiny triangles of people and goods cost far more than their area.
inline constexpr std::string_view kCheapShadowFragment = R"(
uniform highp sampler2DShadow shadowMap;
in vec4 inSun;
in vec3 inShade;
in vec3 shadowPoint;
out vec4 result;

void main()
{
    result = vec4(mix(inShade, inSun.rgb, texture(shadowMap, shadowPoint)), inSun.a);
}
)";

} // namespace Platform::MeshShaders
