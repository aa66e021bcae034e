/*
 * Sets up the GL objects that the passes draw with: texture storage, vertex attributes, programs
 * and canvases. Program::Use builds the program on its first call, and uniforms can be located
 * only after that. These functions change the current bindings, so a caller must bind again what
 * it still needs.
 */
#include "engine/render/gl/objects.h"

#include <array>
#include <stdexcept>

#include <fmt/core.h>

namespace engine::gl {

void Allocate(const TextureName& texture, GLenum format, IVec2 size) {
  glBindTexture(GL_TEXTURE_2D, texture);
  // This storage cannot be resized; another size takes a new texture.
  glTexStorage2D(GL_TEXTURE_2D, 1, format, size.x, size.y);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void SetAttribute(GLuint index, GLint count, GLenum type, std::size_t stride, std::size_t offset) {
  glEnableVertexAttribArray(index);
  // Types other than float are normalized, so an unsigned byte of 255 reaches the shader as 1.0.
  glVertexAttribPointer(index, count, type, type != GL_FLOAT, static_cast<GLsizei>(stride),
                        reinterpret_cast<const void*>(offset));
}

void Program::Attach(GLenum stage, std::string_view text) const {
  // The version has to be the first line, which is why the shader texts leave it out.
  const std::string whole = fmt::format("#version 300 es\n#define {}\nprecision highp float;\n{}", variant, text);
  const char* start = whole.c_str();
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &start, nullptr);
  glCompileShader(shader);
  GLint compiled = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  std::array<char, 1024> log{};
  glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
  glAttachShader(program, shader);
  // The attached shader lives on until the program lets go of it, so it can be given up here,
  // before the throw.
  glDeleteShader(shader);
  if (!compiled) throw std::runtime_error(fmt::format("a shader does not compile: {}", log.data()));
}

void Program::Use() {
  if (program == 0) {
    program = glCreateProgram();
    Attach(GL_VERTEX_SHADER, source.vertex);
    Attach(GL_FRAGMENT_SHADER, source.fragment);
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) throw std::runtime_error(fmt::format("the shader variant {} does not link", variant));
  }
  glUseProgram(program);
}

GLint Program::Locate(const char* name) {
  for (const auto& [known, location] : locations) {
    // Compares addresses, not text. The same name at another address is just looked up and stored
    // once more.
    if (known == name) return location;
  }
  return locations.emplace_back(name, glGetUniformLocation(program, name)).second;
}

Canvas::Canvas(IVec2 size) : size(size) {
  Allocate(color, GL_RGBA8, size);
  glBindRenderbuffer(GL_RENDERBUFFER, depth);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, size.x, size.y);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color, 0);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth);
  glBindTexture(GL_TEXTURE_2D, 0);
}

}  // namespace engine::gl
