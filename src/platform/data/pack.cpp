#include "platform/data/pack.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>

namespace tamsel {
namespace {
using Json = nlohmann::ordered_json;
const char* const kFormat = "tamsel pack";

Json DocsToJson(const OrderedMap<std::string, Doc>& docs) {
  Json out = Json::array();
  for (const auto& [name, doc] : docs) out.push_back(Json::array({name, DocToJson(doc)}));
  return out;
}

void DocsFromJson(const Json& json, void (Pack::*add)(const std::string&, Doc), Pack& pack) {
  for (const Json& entry : json)
    (pack.*add)(entry.at(0).get<std::string>(), DocFromJson(entry.at(1)));
}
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
  for (const auto& [name, data] : _bytes) bytes.push_back(Json::array({name, Json::binary(data)}));
  json["bytes"] = std::move(bytes);
  Json meta = Json::object();
  for (const auto& [key, text] : _meta) meta[key] = text;
  json["meta"] = std::move(meta);
  return Json::to_cbor(json);
}

std::shared_ptr<const Pack> Pack::FromBytes(const std::vector<uint8_t>& bytes) {
  Json json = Json::from_cbor(bytes, true, false);
  if (json.is_discarded() || !json.is_object()) throw DataError("the pack is damaged (not CBOR)");
  if (json.value("format", "") != kFormat) throw DataError("this is not a data pack");
  if (json.value("version", 0) != Version) {
    throw DataError("the pack was written by another version of the cook; build again");
  }
  auto pack = std::make_shared<Pack>();
  try {
    for (const Json& file : json.at("files")) pack->_files.Add(file.get<std::string>());
    DocsFromJson(json.at("templates"), &Pack::AddTemplate, *pack);
    DocsFromJson(json.at("scenes"), &Pack::AddScene, *pack);
    for (const Json& entry : json.at("documents"))
      pack->_documents.Set(entry.at(0).get<std::string>(), DocFromJson(entry.at(1)));
    for (const auto& [kind, names] : json.at("assets").items()) {
      for (const Json& name : names) pack->_assets.Add(kind, name.get<std::string>());
    }
    for (const Json& entry : json.at("bytes")) {
      pack->AddBytes(entry.at(0).get<std::string>(), entry.at(1).get_binary());
    }
    for (const auto& [key, text] : json.at("meta").items()) {
      pack->SetMeta(key, text.get<std::string>());
    }
  } catch (const nlohmann::json::exception&) {
    throw DataError("the pack is damaged (its contents are not laid out as expected)");
  }
  return pack;
}

const std::string& Pack::Meta(const std::string& key) const {
  static const std::string none;
  const std::string* text = _meta.Find(key);
  return text ? *text : none;
}

std::shared_ptr<const Pack> Pack::FromFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw DataError("cannot open the data pack " + path);
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                             std::istreambuf_iterator<char>());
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
