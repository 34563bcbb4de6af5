/*
 * Builds shader programs and keeps offscreen framebuffers at the size asked for. A program is
 * compiled and linked in its constructor, which throws with the gathered remarks if linking fails.
 * Both targets work alike: Prepare binds the framebuffer, renews its storage only when the
 * measurements change, and throws if OpenGL refuses. RenderTarget draws into renderbuffers that
 * can be multisampled, TextureTarget into a texture that can be sampled afterwards.
 */
#include "engine/render/gl.h"

#include <stdexcept>

#include "engine/core/text.h"

namespace engine {
namespace {

// GLSL wants the version before everything else, so the bodies must not bring their own.
constexpr std::string_view kPreamble = "#version 300 es\nprecision highp float;\n";

// Returns the compiler's remarks.
std::string AttachShader(GLuint program, GLenum stage, std::string_view body) {
    // Has to outlive the call to glShaderSource, as `text` points into it.
    const std::string source = Text(kPreamble, body);
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);

    char remarks[1024] = "";
    // Compilation is not judged here: a shader that failed makes the link fail, and these remarks
    // then explain why.
    glGetShaderInfoLog(shader, sizeof remarks, nullptr, remarks);
    glDeleteShader(shader);  // it lives on for as long as the program does
    return remarks;
}

}  // namespace

ShaderProgram::ShaderProgram(std::string_view vertexSource, std::string_view fragmentSource)
    : name_(glCreateProgram()) {
    const std::string remarks = AttachShader(name_, GL_VERTEX_SHADER, vertexSource) +
                                AttachShader(name_, GL_FRAGMENT_SHADER, fragmentSource);
    glLinkProgram(name_);
    GLint linked = GL_FALSE;
    glGetProgramiv(name_, GL_LINK_STATUS, &linked);
    if (linked) return;

    char problem[1024] = "";
    glGetProgramInfoLog(name_, sizeof problem, nullptr, problem);
    // No destructor runs for an object whose constructor throws, so the program is deleted here,
    // after its log has been read.
    glDeleteProgram(name_);
    throw std::runtime_error("a shader does not build: " + remarks + problem);
}

GLuint RenderTarget::Prepare(int width, int height, int samples) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    // The framebuffer is bound even when nothing has changed, so callers can draw right after any
    // call.
    if (width == width_ && height == height_ && samples == samples_) return framebuffer_;

    const auto attach = [&](GLuint buffer, GLenum format, GLenum attachment) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    };
    attach(color_, GL_RGBA8, GL_COLOR_ATTACHMENT0);
    attach(depthAndStencil_, GL_DEPTH24_STENCIL8, GL_DEPTH_STENCIL_ATTACHMENT);
    if (glGetError() != GL_NO_ERROR || glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw std::runtime_error(Text("OpenGL cannot draw a picture of ", width, " x ", height, " pixels"));
    }
    // Noted only after the checks, so that asking again for a size that failed tries anew instead
    // of passing for ready.
    width_ = width;
    height_ = height;
    samples_ = samples;
    return framebuffer_;
}

GLuint TextureTarget::Prepare(int width, int height) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    if (width == width_ && height == height_) return framebuffer_;

    glBindTexture(GL_TEXTURE_2D, color_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // Only level 0 gets storage. The default filter for shrinking reads mipmaps, and without them
    // the texture would be incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // Keeps linear filtering at one edge from mixing in pixels of the opposite edge.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_, 0);
    glBindRenderbuffer(GL_RENDERBUFFER, depthAndStencil_);
    // Depth and stencil share one buffer, which is never sampled and so needs no texture.
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depthAndStencil_);
    if (glGetError() != GL_NO_ERROR || glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw std::runtime_error(Text("OpenGL cannot draw a texture of ", width, " x ", height, " pixels"));
    }
    width_ = width;
    height_ = height;
    return framebuffer_;
}

}  // namespace engine
