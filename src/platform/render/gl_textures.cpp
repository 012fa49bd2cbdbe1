/*
 * Mirrors the textures of `Textures` as GL objects, registering itself as the backend for as long
 * as it lives. `Upload` and `Release` keep the map from ids to GL names, and `Find` reads it when
 * drawing.
 */
#include "platform/render/gl_textures.h"

#include "platform/render/gl_program.h"

namespace tamsel {
namespace {

void Fill(GLuint name, int width, int height, const uint8_t* rgba) {
  glBindTexture(GL_TEXTURE_2D, name);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
  // Only level 0 is uploaded, and GL's default minifying filter expects mipmaps; without this the
  // texture would be incomplete.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

}  // namespace

GlTextures::GlTextures() {
  const uint8_t white[4] = {255, 255, 255, 255};
  glGenTextures(1, &_white);
  Fill(_white, 1, 1, white);
  Textures::SetBackend(this);
}

GlTextures::~GlTextures() {
  Textures::SetBackend(nullptr);
  // With the context gone, its textures went with it.
  if (!GlContextAlive()) return;
  for (auto& entry : _names) glDeleteTextures(1, &entry.second);
  glDeleteTextures(1, &_white);
}

void GlTextures::Upload(uint32_t id, int width, int height, const uint8_t* rgba) {
  // A new id starts as 0 and gets a GL name once; later uploads refill the same one.
  GLuint& name = _names[id];
  if (!name) glGenTextures(1, &name);
  Fill(name, width, height, rgba);
}

void GlTextures::Release(uint32_t id) {
  auto found = _names.find(id);
  if (found == _names.end()) return;
  glDeleteTextures(1, &found->second);
  _names.erase(found);
}

GLuint GlTextures::Find(uint32_t id) const {
  auto found = _names.find(id);
  return found == _names.end() ? _white : found->second;
}

}  // namespace tamsel
