/*
 * Turns a Pack into CBOR bytes and back, and opens one from a file. ToBytes builds a JSON tree and
 * encodes it, while PackReader moves one pointer through the bytes and fills the Pack directly, so
 * both sides must agree on section names and shapes. FromFile loads the whole file and hands it to
 * FromBytes; Open turns an exception into a text, and OpenOrExit turns that text into an exit.
 */
#include "platform/data/pack.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <limits>

namespace tamsel {
namespace {
using Json = nlohmann::ordered_json;
const char* const kFormat = "tamsel pack";

// Each document becomes a [name, document] array, the shape that ReadSection takes apart with
// Pair, Text and ReadDoc.
Json DocsToJson(const OrderedMap<std::string, Doc>& docs) {
  Json out = Json::array();
  for (const auto& [name, doc] : docs) out.push_back(Json::array({name, DocToJson(doc)}));
  return out;
}

// Reads the CBOR that `ToBytes` writes straight into documents and byte arrays. Going through a
// general JSON tree first takes many times as long, most of it in making and freeing its nodes,
// and the pack is read before the first frame.
class PackReader {
 public:
  explicit PackReader(const std::vector<uint8_t>& bytes)
      : _at(bytes.data()), _end(bytes.data() + bytes.size()) {}

  // Format and version must both have matched before a section is read, because the layout of the
  // sections depends on them. ToBytes writes these two first and the ordered JSON type keeps that
  // order.
  void Read(Pack& pack) {
    if (Peek() != Major::Map) NotCbor();
    bool known = false, current = false;
    for (uint64_t n = Count(Major::Map); n > 0; --n) {
      std::string key = Text();
      if (key == "format") {
        // Peek comes first so that a value of another type is reported as not being a data pack,
        // not as a layout error from Text.
        known = Peek() == Major::Text && Text() == kFormat;
        if (!known) throw DataError("this is not a data pack");
        continue;
      }
      if (key == "version") {
        current = Peek() == Major::Unsigned && Integer() == Pack::Version;
        if (!current) Outdated();
        continue;
      }
      if (!known) throw DataError("this is not a data pack");
      if (!current) Outdated();
      ReadSection(key, pack);
    }
    if (!known) throw DataError("this is not a data pack");
    if (!current) Outdated();
    // The top-level map must end exactly where the bytes end.
    if (_at != _end) NotCbor();
    // An empty section still has to be present, since its bit is set by its key and not by its
    // contents.
    if (_sections != AllSections) LaidOutWrongly();
  }

 private:
  // The order is that of the CBOR major types 0 to 7, because Peek casts the number straight to
  // this enum.
  enum class Major : uint8_t { Unsigned, Negative, Bytes, Text, Array, Map, Tag, Simple };
  static constexpr int MaxDepth = 256;  // far deeper than any document; a damaged pack may not be
  // One bit for each entry of `names` in ReadSection: (1 << 7) - 1 is 127, seven bits set. A new
  // section changes the list, the limit of 7 there and this mask together.
  static constexpr unsigned AllSections = (1u << 7) - 1;

  [[noreturn]] static void NotCbor() { throw DataError("the pack is damaged (not CBOR)"); }
  [[noreturn]] static void LaidOutWrongly() {
    throw DataError("the pack is damaged (its contents are not laid out as expected)");
  }
  [[noreturn]] static void Outdated() {
    throw DataError("the pack was written by another version of the cook; build again");
  }

  void ReadSection(const std::string& key, Pack& pack) {
    static const char* const names[] = {"files",  "templates", "scenes", "documents",
                                        "assets", "bytes",     "meta"};
    int section = 0;
    while (section < 7 && key != names[section]) ++section;
    // An unknown section is stepped over whole, which leaves the pointer at the next key and sets
    // no bit.
    if (section == 7) return Skip(0);
    _sections |= 1u << section;
    switch (section) {
      case 0:
        for (uint64_t n = Count(Major::Array); n > 0; --n) pack.Files().Add(Text());
        break;
      case 1:
      case 2:
      case 3:
        for (uint64_t n = Count(Major::Array); n > 0; --n) {
          Pair();
          std::string name = Text();
          Doc doc = ReadDoc(0);
          if (section == 1) {
            pack.AddTemplate(name, std::move(doc));
          } else if (section == 2) {
            pack.AddScene(name, std::move(doc));
          } else {
            // The split is at the first colon: "a:b:c" gives kind "a" and name "b:c", and
            // AddDocument joins them into the same key again.
            size_t colon = name.find(':');  // documents go by "kind:name"
            if (colon == std::string::npos) LaidOutWrongly();
            pack.AddDocument(name.substr(0, colon), name.substr(colon + 1), std::move(doc));
          }
        }
        break;
      case 4:
        for (uint64_t kinds = Count(Major::Map); kinds > 0; --kinds) {
          std::string kind = Text();
          for (uint64_t n = Count(Major::Array); n > 0; --n) pack.Assets().Add(kind, Text());
        }
        break;
      case 5:
        for (uint64_t n = Count(Major::Array); n > 0; --n) {
          Pair();
          std::string name = Text();
          uint64_t size = Count(Major::Bytes);
          // Count has already checked that `size` bytes remain, so the range ends at or before
          // _end.
          pack.AddBytes(name, std::vector<uint8_t>(_at, _at + size));
          _at += size;
        }
        break;
      default:
        for (uint64_t n = Count(Major::Map); n > 0; --n) {
          std::string name = Text();
          pack.SetMeta(name, Text());
        }
    }
  }

  // A node as `DocToJson` writes it: a map of one-letter keys.
  Doc ReadDoc(int depth) {
    if (depth > MaxDepth) LaidOutWrongly();
    Doc doc;
    // Keys may come in any order, so these flags note what was seen and the checks wait until the
    // loop is done.
    bool line = false, file = false, values = false, keys = false;
    for (uint64_t n = Count(Major::Map); n > 0; --n) {
      std::string key = Text();
      if (key == "l") {
        doc.line = static_cast<int>(Integer());
        line = true;
      } else if (key == "f") {
        doc.file = static_cast<int>(Integer());
        file = true;
      } else if (key == "t") {
        doc.tag = Text();
      } else if (key == "q") {
        doc.quoted = Boolean();
      } else if (key == "s") {
        doc.scoped = true;
        doc.scope = Text();
      } else if (key == "v" && Peek() == Major::Text) {
        // "v" holds a text for a scalar and an array for a collection; Peek tells them apart
        // without consuming anything.
        doc.text = Text();
        doc.kind = Doc::Kind::Scalar;
      } else if (key == "v") {
        uint64_t count = Count(Major::Array);
        // Count has refused a number larger than the bytes left, so a damaged count fails before
        // room is reserved for it.
        doc.items.reserve(count);
        for (; count > 0; --count) doc.items.push_back(ReadDoc(depth + 1));
        values = true;
      } else if (key == "k") {
        uint64_t count = Count(Major::Array);
        doc.keys.reserve(count);
        for (; count > 0; --count) doc.keys.push_back(Text());
        keys = true;
      } else {
        Skip(depth);
      }
    }
    if (!line || !file) LaidOutWrongly();
    // Values with keys make a mapping, values alone a sequence. Without an array under "v" the
    // kind stays as it was.
    if (values) doc.kind = keys ? Doc::Kind::Mapping : Doc::Kind::Sequence;
    // Readers pair keys[i] with items[i], so the two lists must have the same length.
    if (doc.IsMapping() && doc.keys.size() != doc.items.size()) {
      throw DataError("a mapping's keys and values differ in count");
    }
    return doc;
  }

  // The top three bits of a head byte are the major type: 0xA2 is 101 00010 in binary, so type 5,
  // a map, with 2 in the low bits.
  Major Peek() const {
    if (_at == _end) NotCbor();
    return static_cast<Major>(*_at >> 5);
  }

  // The head of the next item: its major type and its count, length or value. The cook writes
  // every length up front, never as a stream.
  uint64_t Head(Major& major) {
    major = Peek();
    const uint8_t info = *_at++ & 31;
    // Below 24 the low five bits are the value itself. From 24 to 27 they say that 1, 2, 4 or 8
    // bytes follow, highest byte first: 0x19 0x01 0x2C has 25 in the low bits, so two bytes, 1 *
    // 256 + 44 = 300. The rest, 28 to 31, are refused, among them the mark of a streamed length.
    if (info < 24) return info;
    if (info > 27) NotCbor();
    const int size = 1 << (info - 24);
    if (_end - _at < size) NotCbor();
    uint64_t value = 0;
    for (int i = 0; i < size; ++i) value = value << 8 | *_at++;
    return value;
  }

  // The count of an array or map, or the length of a string, which must fit in what is left.
  uint64_t Count(Major expected) {
    Major major;
    uint64_t count = Head(major);
    if (major != expected) LaidOutWrongly();
    // An item takes at least one byte, so a count above the bytes left cannot be true. For a
    // string this is the exact bounds check that Text and the byte arrays rely on before they move
    // _at.
    if (count > static_cast<uint64_t>(_end - _at)) NotCbor();
    return count;
  }

  void Pair() {
    if (Count(Major::Array) != 2) LaidOutWrongly();
  }

  std::string Text() {
    uint64_t size = Count(Major::Text);
    std::string text(reinterpret_cast<const char*>(_at), size);
    _at += size;
    return text;
  }

  int64_t Integer() {
    Major major;
    uint64_t value = Head(major);
    // CBOR stores a negative number as -1 - n, so a stored 0 means -1. With n held to the int64_t
    // maximum, the lowest result is exactly the int64_t minimum and nothing overflows.
    if (value > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) LaidOutWrongly();
    if (major == Major::Unsigned) return static_cast<int64_t>(value);
    if (major == Major::Negative) return -1 - static_cast<int64_t>(value);
    LaidOutWrongly();
  }

  bool Boolean() {
    Major major;
    uint64_t value = Head(major);
    // CBOR gives false the simple value 20 and true 21.
    if (major != Major::Simple || (value != 20 && value != 21)) LaidOutWrongly();
    return value == 21;
  }

  void Skip(int depth) {
    if (depth > MaxDepth) LaidOutWrongly();
    Major major;
    uint64_t value = Head(major);
    switch (major) {
      case Major::Bytes:
      case Major::Text:
        if (value > static_cast<uint64_t>(_end - _at)) NotCbor();
        _at += value;
        break;
      case Major::Array:
      case Major::Map:
        if (value > static_cast<uint64_t>(_end - _at)) NotCbor();
        // A map holds a key and a value for each entry, so a count of 3 means 6 items to skip. The
        // check above keeps the doubling from overflowing.
        for (uint64_t n = major == Major::Map ? value * 2 : value; n > 0; --n) Skip(depth + 1);
        break;
      case Major::Tag:
        // A tag stands in front of exactly one item, which is skipped with it.
        Skip(depth + 1);
        break;
      // Numbers and simple values lie wholly in the head, which Head has already consumed.
      default:
        break;
    }
  }

  const uint8_t* _at;
  const uint8_t* _end;
  unsigned _sections = 0;
};

}  // namespace

std::vector<uint8_t> Pack::ToBytes() const {
  Json json = Json::object();
  json["format"] = kFormat;
  json["version"] = Version;
  json["files"] = _files.All();
  json["templates"] = DocsToJson(_templates);
  json["scenes"] = DocsToJson(_scenes);
  json["documents"] = DocsToJson(_documents);
  Json assets = Json::object();
  for (const auto& [kind, names] : _assets.All()) assets[kind] = names.Items();
  json["assets"] = std::move(assets);
  Json bytes = Json::array();
  // Json::binary makes this a CBOR byte string, which Count(Major::Bytes) expects; a bare vector
  // would become an array of numbers.
  for (const auto& [name, data] : _bytes) bytes.push_back(Json::array({name, Json::binary(data)}));
  json["bytes"] = std::move(bytes);
  Json meta = Json::object();
  for (const auto& [key, text] : _meta) meta[key] = text;
  json["meta"] = std::move(meta);
  return Json::to_cbor(json);
}

std::shared_ptr<const Pack> Pack::FromBytes(const std::vector<uint8_t>& bytes) {
  PackReader reader(bytes);
  auto pack = std::make_shared<Pack>();
  reader.Read(*pack);
  return pack;
}

const std::string& Pack::Meta(const std::string& key) const {
  // Static, so the returned reference stays valid when the key is absent.
  static const std::string none;
  const std::string* text = _meta.Find(key);
  return text ? *text : none;
}

std::shared_ptr<const Pack> Pack::FromFile(const std::string& path) {
  // Opening at the end lets tellg give the file's size; seekg then goes back to the start for the
  // read.
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  if (!in) throw DataError("cannot open the data pack " + path);
  std::vector<uint8_t> bytes(static_cast<size_t>(in.tellg()));
  in.seekg(0);
  in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (!in) throw DataError("cannot read the data pack " + path);
  // The reader knows nothing of files, so the path is put in front of its message here.
  try {
    return FromBytes(bytes);
  } catch (const DataError& error) {
    throw DataError(path + ": " + error.what());
  }
}

std::shared_ptr<const Pack> Pack::Open(const std::string& path, std::string& error) {
  try {
    return FromFile(path);
  } catch (const std::exception& failure) {
    error = failure.what();
    return nullptr;
  }
}

std::shared_ptr<const Pack> Pack::OpenOrExit(const std::string& path) {
  std::string error;
  std::shared_ptr<const Pack> pack = Open(path, error);
  if (!pack) {
    std::fprintf(stderr, "tamsel: %s\n", error.c_str());
    std::exit(1);
  }
  return pack;
}

}  // namespace tamsel
