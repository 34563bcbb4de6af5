// Owners of OpenGL objects, for the engine's own drawing code. A context must be current throughout their
// lives.
#pragma once

#include <GLES3/gl3.h>

#include <string_view>

#include "engine/core/math.h"

namespace engine {

template <void (*Generate)(GLsizei, GLuint*), void (*Delete)(GLsizei, const GLuint*)>
class GlObject {
public:
    GlObject() { Generate(1, &name_); }
    GlObject(const GlObject&) = delete;
    GlObject& operator=(const GlObject&) = delete;
    ~GlObject() { Delete(1, &name_); }

    operator GLuint() const { return name_; }

private:
    GLuint name_ = 0;
};

using GlBuffer = GlObject<glGenBuffers, glDeleteBuffers>;
using GlFramebuffer = GlObject<glGenFramebuffers, glDeleteFramebuffers>;
using GlRenderbuffer = GlObject<glGenRenderbuffers, glDeleteRenderbuffers>;
using GlTexture = GlObject<glGenTextures, glDeleteTextures>;
using GlVertexArray = GlObject<glGenVertexArrays, glDeleteVertexArrays>;

class ShaderProgram {
public:
    // The sources come without a version line or a precision. Throws what the compiler has to say of a fault.
    ShaderProgram(std::string_view vertexSource, std::string_view fragmentSource);
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;
    ~ShaderProgram() { glDeleteProgram(name_); }

    void Use() const { glUseProgram(name_); }
    GLint Uniform(const char* name) const { return glGetUniformLocation(name_, name); }

    // While it is in use. A uniform that it does not have is ignored.
    void Set(const char* name, float value) const { glUniform1f(Uniform(name), value); }
    void Set(const char* name, Vec2 value) const { glUniform2f(Uniform(name), value.x, value.y); }
    void Set(const char* name, Vec3 value) const { glUniform3f(Uniform(name), value.x, value.y, value.z); }
    void Set(const char* name, Color value) const {
        glUniform4f(Uniform(name), value.r, value.g, value.b, value.a);
    }

private:
    GLuint name_;
};

// Colour, depth and stencil to draw into, off the screen.
class RenderTarget {
public:
    // Gives it that size, and returns its framebuffer, bound. With 0 samples its pixels can be read.
    GLuint Prepare(int width, int height, int samples);

private:
    GlFramebuffer framebuffer_;
    GlRenderbuffer color_, depthAndStencil_;
    int width_ = 0, height_ = 0, samples_ = 0;
};

// Colour, depth and stencil to draw into, whose colour is a texture to draw with afterwards.
class TextureTarget {
public:
    // Gives it that size, and returns its framebuffer, bound.
    GLuint Prepare(int width, int height);
    GLuint Texture() const { return color_; }

private:
    GlFramebuffer framebuffer_;
    GlTexture color_;
    GlRenderbuffer depthAndStencil_;
    int width_ = 0, height_ = 0;
};

}  // namespace engine
