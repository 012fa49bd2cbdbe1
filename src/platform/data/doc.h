#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace tamsel {

/// A data file that could not be read or checked. The message starts with "file:line: ".
struct DataError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// One node of a data document: what the cook reads from YAML and what the pack stores. Scalars
/// stay text until a field's kind reads them, so "3" can be a number for one field and a name for
/// another. Every node remembers the file and line it came from, for errors.
struct Doc {
  enum class Kind : uint8_t { Null, Scalar, Sequence, Mapping };

  Kind kind = Kind::Null;
  bool quoted = false;  // a quoted scalar is always text, never a number or a boolean
  bool scoped = false;  // whether `scope` is set: references below resolve from there
  int file = -1;
  int line = 0;
  std::string tag;                // the type named by "!Tag", without the "!"
  std::string text;               // a scalar's text
  std::vector<Doc> items;         // a sequence's items or a mapping's values
  std::vector<std::string> keys;  // a mapping's keys, beside `items`, in written order
  std::string scope;              // the object path that references below start from

  bool IsNull() const { return kind == Kind::Null; }
  bool IsScalar() const { return kind == Kind::Scalar; }
  bool IsSequence() const { return kind == Kind::Sequence; }
  bool IsMapping() const { return kind == Kind::Mapping; }
  size_t Size() const { return items.size(); }

  const Doc* Find(std::string_view key) const;
  Doc* Find(std::string_view key);
  /// Sets `key` to `value`, in place when it exists, else at the end.
  void Set(const std::string& key, Doc value);
  void Erase(std::string_view key);

  static Doc Mapping(int file, int line);
  static Doc Scalar(std::string text, int file, int line);

  /// What the node is, for "expected a number, found ..." messages.
  std::string Describe() const;
};

/// The pack's form of a document tree: each node a map of one-letter keys, "l" line, "f" file,
/// "t" tag, "q" quoted, "s" scope, "v" text or items and "k" keys. The pack reads it back itself.
nlohmann::ordered_json DocToJson(const Doc& doc);

/// The names of the files that documents came from, so that a node's `file` becomes "file:line".
class DocFiles {
 public:
  int Add(std::string path);
  const std::string& Path(int file) const;
  const std::vector<std::string>& All() const { return _paths; }
  /// "path:line: " for a node.
  std::string Where(const Doc& at) const;
  [[noreturn]] void Fail(const Doc& at, const std::string& message) const;

 private:
  std::vector<std::string> _paths;
};

}  // namespace tamsel
