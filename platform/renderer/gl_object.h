#pragma once

#include <GLES3/gl3.h>

#include <cstdint>
#include <utility>

namespace Platform
{

/// Owns one object of the current GL context, which has to outlive it.
template <auto Generate, auto Delete>
class GlObject
{
public:
    GlObject() { Generate(1, &_name); }
    ~GlObject() { Delete(1, &_name); }
    GlObject(GlObject&& other) noexcept : _name(std::exchange(other._name, 0)) {}

    GlObject& operator=(GlObject&& other) noexcept
    {
        std::swap(_name, other._name);
        return *this;
    }

    operator GLuint() const { return _name; }

private:
    GLuint _name = 0;
};

using GlBuffer = GlObject<glGenBuffers, glDeleteBuffers>;
using GlFramebuffer = GlObject<glGenFramebuffers, glDeleteFramebuffers>;
using GlRenderbuffer = GlObject<glGenRenderbuffers, glDeleteRenderbuffers>;
using GlTexture = GlObject<glGenTextures, glDeleteTextures>;
using GlVertexArray = GlObject<glGenVertexArrays, glDeleteVertexArrays>;

/// GL takes a place in a buffer in the guise of a pointer.
inline const void* BufferOffset(uintptr_t bytes)
{
    return reinterpret_cast<const void*>(bytes); // NOLINT(performance-no-int-to-ptr)
}

/// Binds `buffer` and replaces its content with the items of a vector.
void FillBuffer(GLenum target, const GlBuffer& buffer, const auto& items, GLenum usage)
{
    glBindBuffer(target, buffer);
    glBufferData(target, static_cast<GLsizeiptr>(items.size() * sizeof(items[0])), items.data(), usage);
}

/// Feeds a shader input from the bound buffer of `Vertex`. Bytes arrive as fractions of 255.
template <class Vertex>
void SetAttribute(GLuint location, GLint components, GLenum type, size_t offset)
{
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, components, type, type == GL_UNSIGNED_BYTE, sizeof(Vertex), BufferOffset(offset));
}

/// Binds `texture`, to be read with interpolation and without wrapping round.
inline void BindSmooth(const GlTexture& texture, GLint shrinkFilter = GL_LINEAR)
{
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, shrinkFilter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

} // namespace Platform
