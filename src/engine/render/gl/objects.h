// Owners of the graphics card's objects. They are made and destroyed while their context is current.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <GLES3/gl3.h>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace engine::gl {

template <void (*Make)(GLsizei, GLuint*), void (*Delete)(GLsizei, const GLuint*)>
class Name {
 public:
  Name() { Make(1, &name); }
  Name(const Name&) = delete;
  Name& operator=(const Name&) = delete;
  ~Name() { Delete(1, &name); }

  operator GLuint() const { return name; }

 private:
  GLuint name = 0;
};

using Buffer = Name<glGenBuffers, glDeleteBuffers>;
using VertexArray = Name<glGenVertexArrays, glDeleteVertexArrays>;
using TextureName = Name<glGenTextures, glDeleteTextures>;
using Framebuffer = Name<glGenFramebuffers, glDeleteFramebuffers>;
using Renderbuffer = Name<glGenRenderbuffers, glDeleteRenderbuffers>;

/// Gives `texture` room for one smoothly sampled picture and leaves it bound.
void Allocate(const TextureName& texture, GLenum format, IVec2 size);
/// Describes one attribute of the bound vertex buffer and switches it on.
void SetAttribute(GLuint index, GLint count, GLenum type, std::size_t stride, std::size_t offset);

struct ShaderSource {
  std::string_view vertex;
  std::string_view fragment;
};

/// A shader, compiled when it is first used.
class Program {
 public:
  /// `variant` is defined as a macro in both stages.
  explicit Program(ShaderSource source, std::string_view variant = "PLAIN") : source(source), variant(variant) {}
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;
  ~Program() { glDeleteProgram(program); }

  void Use();
  /// The place of a uniform, whose name must be a literal; -1, which is ignored, if this variant lacks it.
  GLint Locate(const char* name);
  void Set(const char* name, float value) { glUniform1f(Locate(name), value); }
  void Set(const char* name, Vec2 value) { glUniform2fv(Locate(name), 1, &value.x); }
  void Set(const char* name, Vec3 value) { glUniform3fv(Locate(name), 1, &value.x); }
  void Set(const char* name, Vec4 value) { glUniform4fv(Locate(name), 1, &value.x); }
  void Set(const char* name, Color value) { glUniform4fv(Locate(name), 1, &value.r); }
  void Set(const char* name, const Mat4& value) { glUniformMatrix4fv(Locate(name), 1, GL_FALSE, &value[0].x); }

 private:
  void Attach(GLenum stage, std::string_view text) const;

  ShaderSource source;
  std::string_view variant;
  GLuint program = 0;
  std::vector<std::pair<const char*, GLint>> locations;
};

/// A picture that can be drawn into, with depth and stencil.
struct Canvas {
  explicit Canvas(IVec2 size);

  IVec2 size;
  TextureName color;
  Renderbuffer depth;
  Framebuffer framebuffer;
};

}  // namespace engine::gl
