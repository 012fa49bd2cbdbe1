#pragma once

#include <string>

#include "platform/render/gl.h"

namespace tamsel {

/// A linked shader program; it frees itself. Compile and link errors throw with the shader's log.
class GlProgram {
 public:
  GlProgram() = default;
  GlProgram(const char* name, const char* vertex, const char* fragment);
  ~GlProgram();
  GlProgram(GlProgram&& other) noexcept : _id(other._id) { other._id = 0; }
  GlProgram& operator=(GlProgram&& other) noexcept;

  GLuint Id() const { return _id; }
  GLint Uniform(const char* name) const { return glGetUniformLocation(_id, name); }

 private:
  GLuint _id = 0;
};

/// Whether a GL context is current and the renderer's objects may be freed through it.
bool GlContextAlive();
void SetGlContextAlive(bool alive);

}  // namespace tamsel
