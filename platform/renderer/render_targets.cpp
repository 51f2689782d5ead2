/*
 * Builds the framebuffers that are drawn into: a colour texture, a multisampled colour and depth
 * pair, and a depth texture for shadows. Each constructor binds its framebuffer, attaches storage
 * of a fixed size and checks the result, and it leaves that framebuffer bound.
 */
#include "platform/renderer/render_targets.h"

#include "platform/renderer/graphics_error.h"

#include <fmt/format.h>

using namespace Engine;

namespace Platform
{
namespace
{

// Judges whichever framebuffer is bound, so it has to follow the attachments and come before
// another bind.
void RequireComplete(Int2 size)
{
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw GraphicsError(fmt::format("the graphics driver cannot draw a picture of {} x {}", size.x, size.y));
}

void AttachTexture(GLenum attachment, const GlTexture& texture, GLenum format, Int2 size)
{
    BindSmooth(texture);
    // The storage is immutable and has one level, so another size needs a new target.
    glTexStorage2D(GL_TEXTURE_2D, 1, format, size.x, size.y);
    glFramebufferTexture2D(GL_FRAMEBUFFER, attachment, GL_TEXTURE_2D, texture, 0);
}

void AttachSamples(GLenum attachment, const GlRenderbuffer& buffer, GLenum format, Int2 size, int samples)
{
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
}

} // namespace

ColorTarget::ColorTarget(Int2 pixels) : size(pixels)
{
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    AttachTexture(GL_COLOR_ATTACHMENT0, texture, GL_RGBA8, size);
    RequireComplete(size);
}

SceneTarget::SceneTarget(Int2 pixels, int samples) : size(pixels)
{
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    AttachSamples(GL_COLOR_ATTACHMENT0, color, GL_RGBA8, size, samples);
    // Colour and depth must have the same number of samples, or the framebuffer is incomplete.
    AttachSamples(GL_DEPTH_ATTACHMENT, depth, GL_DEPTH_COMPONENT24, size, samples);
    RequireComplete(size);
}

ShadowTarget::ShadowTarget(int texels)
{
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    AttachTexture(GL_DEPTH_ATTACHMENT, texture, GL_DEPTH_COMPONENT16, Int2(texels));
    // Makes a shadow sampler return the result of a comparison instead of the depth: 1 where the
    // point is no farther from the light than the stored depth, 0 where something nearer covers
    // it.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    RequireComplete(Int2(texels));
}

} // namespace Platform
