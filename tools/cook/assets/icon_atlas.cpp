/*
 * Gathers icon drawings from two sources, rasterises the wanted ones and packs them into one PNG
 * with a table of rectangles. IconSources is filled by its constructor and only read afterwards.
 * Its Svg gives a full document for a name, which BuildIconAtlas sends through the cache and
 * rsvg-convert, decodes, places and copies into one pixel buffer. Names, pictures and rectangles
 * share one index throughout, so their orders must stay in step. Colour is overwritten with white
 * on the way, and alpha alone carries the shape.
 */
#include "assets/icon_atlas.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <stdexcept>

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb/stb_image.h>
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>
#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

namespace tamsel::cook {
namespace fs = std::filesystem;
namespace {

constexpr const char* Prefix = "icons/";
// Kept on all four sides, so two neighbours are at least 4 pixels apart.
constexpr int Margin = 2;

void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
  // The search goes on behind the inserted text, so a `to` that contains `from` does not loop for
  // ever. `from` must not be empty.
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
}

// Rows from the top without padding, four bytes a pixel, so `rgba` holds width * height * 4 bytes.
struct Picture {
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;
};

Picture DecodePng(const std::vector<uint8_t>& png, const std::string& name) {
  int width = 0, height = 0, channels = 0;
  // The final 4 asks for RGBA whatever the file holds, so the copy below can count on four bytes a
  // pixel.
  stbi_uc* pixels = stbi_load_from_memory(png.data(), static_cast<int>(png.size()), &width, &height,
                                          &channels, 4);
  if (!pixels) throw std::runtime_error("the picture of " + name + " cannot be read");
  Picture picture{width, height, std::vector<uint8_t>(pixels, pixels + width * height * 4)};
  stbi_image_free(pixels);
  // Only the shape counts: whatever colours an SVG of ours uses, the atlas is white.
  for (size_t i = 0; i < picture.rgba.size(); i += 4) {
    picture.rgba[i] = picture.rgba[i + 1] = picture.rgba[i + 2] = 255;
  }
  return picture;
}

// stb_image_write calls this with the encoded bytes; `context` is the vector handed over along
// with the function.
void AppendBytes(void* context, void* data, int size) {
  auto* out = static_cast<std::vector<uint8_t>*>(context);
  auto* bytes = static_cast<uint8_t*>(data);
  out->insert(out->end(), bytes, bytes + size);
}

}  // namespace

IconSources::IconSources(const fs::path& setFile, const fs::path& ownFolder) {
  if (fs::is_regular_file(setFile)) {
    using Json = nlohmann::json;
    Json set = Json::parse(ReadText(setFile));
    // Sizes fall back in two steps: an icon without a width takes the set's, and a set without one
    // gives 16.
    int width = set.value("width", 16), height = set.value("height", 16);
    for (const auto& [name, icon] : set.at("icons").items()) {
      _set.Set(name,
               {icon.at("body").get<std::string>(), icon.value("left", 0), icon.value("top", 0),
                icon.value("width", width), icon.value("height", height)});
    }
    if (set.contains("aliases")) {
      for (const auto& [name, alias] : set["aliases"].items()) {
        // An alias gets the drawing already stored for its parent; one whose parent is not stored
        // by then is passed over.
        if (const SetIcon* parent = _set.Find(alias.value("parent", ""))) _set.Set(name, *parent);
      }
    }
    _hasSet = true;
    Json info;
    fs::path infoFile = setFile.parent_path() / "info.json";
    if (fs::is_regular_file(infoFile)) info = Json::parse(ReadText(infoFile));
    std::string title = info.value("name", "Icons");
    std::string author = info.contains("author") ? info["author"].value("name", "") : "";
    std::string licence = info.contains("license") ? info["license"].value("title", "") : "";
    // Empty parts take their joining words with them: without author and licence only the title is
    // left.
    _credit = title + (author.empty() ? "" : " by " + author) +
              (licence.empty() ? "" : ", licensed " + licence);
  }
  if (fs::is_directory(ownFolder)) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(ownFolder)) {
      if (entry.is_regular_file() && entry.path().extension() == ".svg") files.push_back(entry);
    }
    // Sorted because directory iteration has no fixed order.
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) {
      fs::path relative = fs::relative(file, ownFolder);
      relative.replace_extension();
      // ui/gear.svg is kept as "ui/gear". Only the path is stored; the drawing is read when Svg
      // asks for it.
      _own.Set(relative.generic_string(), file);
    }
  }
}

// Our own icons come first, and a set icon that one of them replaces is left out, so the two
// sources never give the same name twice.
std::vector<std::string> IconSources::Names() const {
  std::vector<std::string> names;
  for (const auto& [name, file] : _own) names.push_back(Prefix + name);
  for (const auto& [name, icon] : _set) {
    if (!_own.Find(name)) names.push_back(Prefix + name);
  }
  return names;
}

std::string IconSources::Svg(const std::string& name) const {
  // Takes the name with or without the prefix; searching from position 0 matches at the start
  // only.
  std::string bare = name.rfind(Prefix, 0) == 0 ? name.substr(std::string(Prefix).size()) : name;
  if (const fs::path* file = _own.Find(bare)) return ReadText(*file);
  const SetIcon* icon = _set.Find(bare);
  if (!icon) throw std::runtime_error("no icon \"" + name + "\"");
  std::string body = icon->body;
  // The document stands alone, with no surrounding text colour for currentColor to take.
  ReplaceAll(body, "currentColor", "#ffffff");
  return "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"" + std::to_string(icon->left) + " " +
         std::to_string(icon->top) + " " + std::to_string(icon->width) + " " +
         std::to_string(icon->height) + "\">" + body + "</svg>";
}

IconAtlas BuildIconAtlas(const IconSources& sources, const std::vector<std::string>& names,
                         int size, RenderCache& cache) {
  std::vector<Picture> pictures;
  for (const std::string& name : names) {
    std::string svg = sources.Svg(name);
    // Height and drawing are both in the key, so an edited SVG or another size renders anew, while
    // one drawing under two names is rendered once.
    std::string key = ContentKey("icon " + std::to_string(size) + "\n" + svg);
    std::vector<uint8_t> png = cache.Get(key, ".png", [&](const fs::path& out) {
      fs::path source = cache.Scratch(key) / "icon.svg";
      WriteBytes(source, std::vector<uint8_t>(svg.begin(), svg.end()));
      RunTool({"rsvg-convert", "--height", std::to_string(size), "--keep-aspect-ratio", "--output",
               out.string(), source.string()});
    });
    pictures.push_back(DecodePng(png, name));
  }

  IconAtlas atlas;
  // With no icons the result has a size of zero and no PNG bytes at all.
  if (pictures.empty()) return atlas;
  std::vector<stbrp_rect> rects(pictures.size());
  for (size_t i = 0; i < pictures.size(); ++i) {
    rects[i].id = static_cast<int>(i);
    // A picture of 128 by 128 takes up 132 by 132 here.
    rects[i].w = pictures[i].width + 2 * Margin;
    rects[i].h = pictures[i].height + 2 * Margin;
  }
  // The smallest power-of-two square, then twice as wide, that holds them all.
  for (int side = 64;; side *= 2) {
    // Tries 64x64, 128x64, 128x128, 256x128 and so on. A single rectangle of 132 by 132 is too
    // high for all of these and lands in 256x256.
    for (int width : {side, side * 2}) {
      if (width > 8192) throw std::runtime_error("the icons do not fit in an atlas of 8192 px");
      // With one node for each pixel of width, stb_rect_pack need not round widths up to coarser
      // steps. Each attempt starts from fresh nodes and a fresh context.
      std::vector<stbrp_node> nodes(static_cast<size_t>(width));
      stbrp_context context;
      stbrp_init_target(&context, width, side, nodes.data(), width);
      // Non-zero only when every rectangle found a place. The packer restores the order of the
      // array, so rects[i] still belongs to pictures[i].
      if (stbrp_pack_rects(&context, rects.data(), static_cast<int>(rects.size()))) {
        atlas.width = width;
        atlas.height = side;
        break;
      }
    }
    // The break above leaves only the loop over widths; a width that has been set ends this one.
    if (atlas.width) break;
  }

  std::vector<uint8_t> pixels(static_cast<size_t>(atlas.width) * atlas.height * 4, 0);
  for (size_t i = 0; i < pictures.size(); ++i) {
    const Picture& picture = pictures[i];
    // Steps over the margin: a rectangle at 0,0 puts its picture at 2,2.
    int x0 = rects[i].x + Margin, y0 = rects[i].y + Margin;
    for (int y = 0; y < picture.height; ++y) {
      // Copied row by row, since the atlas is wider than the picture: in an atlas 256 wide, a
      // picture at 2,2 starts at byte (2 * 256 + 2) * 4 = 2056.
      std::copy_n(&picture.rgba[static_cast<size_t>(y) * picture.width * 4], picture.width * 4,
                  &pixels[(static_cast<size_t>(y0 + y) * atlas.width + x0) * 4]);
    }
    atlas.rects.push_back({names[i], x0, y0, picture.width, picture.height});
  }
  // Empty pixels are white too, so that filtering at an icon's edge does not darken it.
  for (size_t p = 0; p < pixels.size(); p += 4) pixels[p] = pixels[p + 1] = pixels[p + 2] = 255;
  stbi_write_png_to_func(AppendBytes, &atlas.png, atlas.width, atlas.height, 4, pixels.data(),
                         atlas.width * 4);
  return atlas;
}

}  // namespace tamsel::cook
