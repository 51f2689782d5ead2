#pragma once

#include "engine/math/matrix.h"

#include <GLES3/gl3.h>

#include <string_view>

namespace Platform
{

/// A vertex and a fragment shader, linked.
class GlProgram
{
public:
    /// The sources come without version and precision lines. Throws a `GraphicsError` when the driver refuses them.
    GlProgram(std::string_view vertexSource, std::string_view fragmentSource);
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    void Use() const { glUseProgram(_name); }

    /// These also put the program in use.
    void Set(const char* uniform, int value) const;
    void Set(const char* uniform, Engine::Vec2 value) const;
    void Set(const char* uniform, Engine::Vec3 value) const;
    void Set(const char* uniform, const Engine::Mat4& value) const;

private:
    void Attach(GLenum stage, std::string_view source) const;
    GLint Locate(const char* uniform) const;

    GLuint _name;
};

} // namespace Platform
