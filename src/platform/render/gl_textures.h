#pragma once

#include <unordered_map>

#include "platform/render/gl.h"
#include "platform/render/textures.h"

namespace tamsel {

/// Keeps every texture of `Textures` on the graphics card, with id 0 as one white pixel.
class GlTextures final : public Textures::Backend {
 public:
  GlTextures();
  ~GlTextures() override;
  GlTextures(const GlTextures&) = delete;
  GlTextures& operator=(const GlTextures&) = delete;

  void Upload(uint32_t id, int width, int height, const uint8_t* rgba) override;
  void Release(uint32_t id) override;
  /// The GL name for a texture id; white for 0 or an unknown id.
  GLuint Find(uint32_t id) const;

 private:
  std::unordered_map<uint32_t, GLuint> _names;
  GLuint _white = 0;
};

}  // namespace tamsel
