/*
 * Compiles and links a vertex and a fragment shader into a GL program and sets its uniforms by
 * name. The constructor attaches both stages and links them, or throws with the driver's logs. The
 * setters share one lookup, which puts the program in use first because GL writes uniforms to the
 * current program.
 */
#include "platform/renderer/gl_program.h"

#include "platform/renderer/graphics_error.h"

#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <array>
#include <string>

namespace Platform
{
namespace
{

// The version has to be the very first line, so this goes in front of the source. Fragment shaders
// have no default precision for floats.
constexpr std::string_view kPreamble = "#version 300 es\nprecision highp float;\n";

std::string ReadLog(GLuint name, decltype(glGetShaderInfoLog) getLog)
{
    std::array<char, 512> log{};
    // A log beyond 511 characters is cut off. The zeroed array makes a missing log an empty
    // string.
    getLog(name, log.size(), nullptr, log.data());
    std::ranges::replace(log, '\n', ' ');
    return log.data();
}

/// What the compiler and the linker had to say.
std::string Complaints(GLuint program)
{
    std::array<GLuint, 2> shaders{};
    glGetAttachedShaders(program, shaders.size(), nullptr, shaders.data());
    return ReadLog(shaders[0], glGetShaderInfoLog) + ReadLog(shaders[1], glGetShaderInfoLog) +
           ReadLog(program, glGetProgramInfoLog);
}

} // namespace

GlProgram::GlProgram(std::string_view vertexSource, std::string_view fragmentSource) : _name(glCreateProgram())
{
    Attach(GL_VERTEX_SHADER, vertexSource);
    Attach(GL_FRAGMENT_SHADER, fragmentSource);
    glLinkProgram(_name);

    GLint isLinked = GL_FALSE;
    // A stage that did not compile makes the link fail too, so this one check covers all three
    // steps.
    glGetProgramiv(_name, GL_LINK_STATUS, &isLinked);
    if (isLinked)
        return;
    const std::string complaints = Complaints(_name);
    // A constructor that throws gets no destructor call, so the program is deleted here, after its
    // logs have been read.
    glDeleteProgram(_name);
    throw GraphicsError("the graphics driver refuses an OpenGL ES 3.0 shader: " + complaints);
}

GlProgram::~GlProgram()
{
    glDeleteProgram(_name);
}

void GlProgram::Attach(GLenum stage, std::string_view source) const
{
    const std::string text = std::string(kPreamble).append(source);
    const char* start = text.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &start, nullptr);
    glCompileShader(shader);
    glAttachShader(_name, shader);
    // It lives on for as long as the program does.
    glDeleteShader(shader);
}

GLint GlProgram::Locate(const char* uniform) const
{
    Use();
    // Gives -1 for a name that the linked program does not use, and GL silently ignores a value
    // set there.
    return glGetUniformLocation(_name, uniform);
}

void GlProgram::Set(const char* uniform, int value) const
{
    glUniform1i(Locate(uniform), value);
}

void GlProgram::Set(const char* uniform, Engine::Vec2 value) const
{
    glUniform2f(Locate(uniform), value.x, value.y);
}

void GlProgram::Set(const char* uniform, Engine::Vec3 value) const
{
    glUniform3f(Locate(uniform), value.x, value.y, value.z);
}

void GlProgram::Set(const char* uniform, const Engine::Mat4& value) const
{
    glUniformMatrix4fv(Locate(uniform), 1, GL_FALSE, glm::value_ptr(value));
}

} // namespace Platform
