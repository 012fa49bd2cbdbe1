#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tamsel {

/// Pixels read back from the frame being drawn: RGBA rows, top row first.
struct FrameImage {
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;
  /// The pixel at x, y with y growing upwards, as screen positions do.
  const uint8_t* At(int x, int y) const {
    return &rgba[(static_cast<size_t>(height - 1 - y) * width + x) * 4];
  }
};

/// Reads the bound framebuffer's colour.
FrameImage ReadFrame(int width, int height);
/// Writes a PNG; false, with the reason on standard error, when it cannot.
bool SavePng(const FrameImage& image, const std::string& path);

}  // namespace tamsel
