/*
 * Reads a frame back from OpenGL and encodes it as a PNG; both steps use tightly packed RGBA, so a
 * row is width * 4 bytes with no padding.
 */
#include "platform/render/screenshot.h"

#include <algorithm>
#include <cstdio>

#include "platform/render/gl.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#include <stb/stb_image_write.h>

namespace tamsel {

FrameImage ReadFrame(int width, int height) {
  FrameImage image;
  image.width = width;
  image.height = height;
  std::vector<uint8_t> bottomUp(static_cast<size_t>(width) * height * 4);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
  image.rgba.resize(bottomUp.size());
  size_t row = static_cast<size_t>(width) * 4;
  for (int y = 0; y < height; ++y) {
    // OpenGL returns the bottom row first, while FrameImage keeps the top row first. With height
    // 3, y = 0 copies source row 2.
    std::copy_n(&bottomUp[(height - 1 - y) * row], row, &image.rgba[y * row]);
  }
  return image;
}

bool SavePng(const FrameImage& image, const std::string& path) {
  if (image.width <= 0 || image.height <= 0 ||
      !stbi_write_png(path.c_str(), image.width, image.height, 4, image.rgba.data(),
                      image.width * 4)) {
    std::fprintf(stderr, "screenshot: cannot write %s\n", path.c_str());
    return false;
  }
  return true;
}

}  // namespace tamsel
