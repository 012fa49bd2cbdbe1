/*
 * Compiles and links shader pairs into programs, and holds the process-wide flag that says whether
 * GL objects may still be deleted.
 */
#include "platform/render/gl_program.h"

#include <utility>
#include <vector>

#include "platform/core/error.h"

namespace tamsel {
namespace {

// Starts false, so until `SetGlContextAlive(true)` is called destructors leave GL alone.
bool g_contextAlive = false;

GLuint Compile(const char* name, GLenum kind, const char* source) {
  GLuint shader = glCreateShader(kind);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    GLint length = 0;
    glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
    // At least one zeroed byte, so `log.data()` is a valid empty string even when the driver
    // reports no log.
    std::vector<char> log(static_cast<size_t>(std::max(length, 1)));
    glGetShaderInfoLog(shader, length, nullptr, log.data());
    glDeleteShader(shader);
    throw InvalidOperationError(std::string("shader ") + name +
                                (kind == GL_VERTEX_SHADER ? " (vertex)" : " (fragment)") + ": " +
                                log.data());
  }
  return shader;
}

}  // namespace

GlProgram::GlProgram(const char* name, const char* vertex, const char* fragment) {
  GLuint vs = Compile(name, GL_VERTEX_SHADER, vertex);
  GLuint fs = Compile(name, GL_FRAGMENT_SHADER, fragment);
  _id = glCreateProgram();
  glAttachShader(_id, vs);
  glAttachShader(_id, fs);
  glLinkProgram(_id);
  // Attached shaders are only marked for deletion here; GL frees them together with the program.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(_id, GL_LINK_STATUS, &ok);
  if (!ok) {
    char log[1024] = {0};
    glGetProgramInfoLog(_id, sizeof log, nullptr, log);
    // A constructor that throws gets no destructor call, so the program must be deleted here.
    glDeleteProgram(_id);
    _id = 0;
    throw InvalidOperationError(std::string("shader ") + name + ": " + log);
  }
}

GlProgram::~GlProgram() {
  if (_id && g_contextAlive) glDeleteProgram(_id);
}

GlProgram& GlProgram::operator=(GlProgram&& other) noexcept {
  // The old program moves into `other` and is freed when that is destroyed.
  std::swap(_id, other._id);
  return *this;
}

bool GlContextAlive() { return g_contextAlive; }
void SetGlContextAlive(bool alive) { g_contextAlive = alive; }

}  // namespace tamsel
