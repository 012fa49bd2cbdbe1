#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace tamsel {

/// Textures by id, for whoever uploads pixels: the icon atlas, font atlases, shadow blobs. The
/// renderer installs a backend that keeps them on the graphics card; without one (headless) they
/// are only counted, so that the same code runs in tests.
class Textures {
 public:
  struct Backend {
    virtual ~Backend() = default;
    virtual void Upload(uint32_t id, int width, int height, const uint8_t* rgba) = 0;
    virtual void Release(uint32_t id) = 0;
  };

  /// A new texture of RGBA pixels (width * height * 4 bytes, rows bottom to top); never 0.
  static uint32_t Create(int width, int height, const std::vector<uint8_t>& rgba);
  /// Replaces the pixels of `id`, which may change size.
  static void Update(uint32_t id, int width, int height, const std::vector<uint8_t>& rgba);
  static void Release(uint32_t id);
  static int Width(uint32_t id);
  static int Height(uint32_t id);
  /// The renderer sets its backend and gets every texture that exists uploaded to it.
  static void SetBackend(Backend* backend);
  static size_t Count();
};

}  // namespace tamsel
