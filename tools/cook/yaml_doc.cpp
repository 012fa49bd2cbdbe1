/*
 * Converts the yaml-cpp node tree into Doc values by recursion, giving each one its file and line
 * so that later messages can point at the source. Faulty keys are reported and skipped while
 * reading goes on; a syntax error ends the file and gives a null document.
 */
#include "yaml_doc.h"

#include <yaml-cpp/yaml.h>

namespace tamsel::cook {
namespace {

struct Reader {
  int file;
  const DocFiles& files;
  std::vector<std::string>& errors;

  void Error(int line, const std::string& message) {
    errors.push_back(files.Path(file) + ":" + std::to_string(line) + ": " + message);
  }

  Doc Read(const YAML::Node& node, int fallbackLine) {
    Doc doc;
    doc.file = file;
    // Marks count lines from zero, and a negative one means no position; the line of the parent or
    // key then stands in.
    doc.line = node.Mark().line >= 0 ? node.Mark().line + 1 : fallbackLine;
    const std::string& tag = node.Tag();
    // yaml-cpp gives quoted text the tag "!", which must not be taken for a type. "!Damage" gives
    // the type tag "Damage".
    bool quoted = tag == "!" || tag == "tag:yaml.org,2002:str";
    if (!tag.empty() && tag[0] == '!' && tag != "!") doc.tag = tag.substr(1);
    switch (node.Type()) {
      case YAML::NodeType::Undefined:
      case YAML::NodeType::Null:
        break;
      case YAML::NodeType::Scalar:
        // "- !NonHM" alone is a tag on nothing: a component without fields.
        if (!doc.tag.empty() && node.Scalar().empty()) break;
        doc.kind = Doc::Kind::Scalar;
        doc.quoted = quoted;
        doc.text = node.Scalar();
        break;
      case YAML::NodeType::Sequence:
        doc.kind = Doc::Kind::Sequence;
        for (const YAML::Node& item : node) doc.items.push_back(Read(item, doc.line));
        break;
      case YAML::NodeType::Map:
        doc.kind = Doc::Kind::Mapping;
        for (const auto& entry : node) {
          int keyLine = entry.first.Mark().line + 1;
          if (!entry.first.IsScalar()) {
            Error(keyLine, "a key must be text");
            continue;
          }
          const std::string& key = entry.first.Scalar();
          // The first value stays; the repeated one is not read, so faults inside it go
          // unreported.
          if (doc.Find(key)) {
            Error(keyLine, "the key \"" + key + "\" is given twice");
            continue;
          }
          // Keys and items run in parallel: items[i] belongs to keys[i].
          doc.keys.push_back(key);
          doc.items.push_back(Read(entry.second, keyLine));
        }
        break;
    }
    return doc;
  }
};

}  // namespace

Doc ReadYaml(const std::string& text, int file, const DocFiles& files,
             std::vector<std::string>& errors) {
  Reader reader{file, files, errors};
  try {
    return reader.Read(YAML::Load(text), 1);
  } catch (const YAML::Exception& error) {
    reader.Error(error.mark.line + 1, error.msg);
  }
  Doc none;
  none.file = file;
  return none;
}

}  // namespace tamsel::cook
