/*
 * Keeps typed values under unique keys, in order of insertion, and moves them to and from XML.
 * `Save` writes the file name, the non-primitive types in use and one `DataContainer` for each
 * pair, whose value carries a type name; `Load` uses that name to pick a reader from `kTypes`. The
 * table ties variant index, name and reader together, so its order has to follow
 * `SaveData::Value`. Reading is strict: an unknown type or a number not fully understood ends the
 * load with an `Error`.
 */
#include "game/dev/save_data.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <pugixml.hpp>
#include <sstream>
#include <string_view>

#include "engine/core/error.h"
#include "engine/core/files.h"
#include "engine/platform/application.h"
#include "engine/scene/world.h"

namespace eggshelf {
namespace {

using Value = SaveData::Value;

/// Calls `visit(name, number)` for each axis of a vector or rotation.
void ForEachAxis(auto& value, auto visit) {
  visit("x", value.x);
  visit("y", value.y);
  // Axes that a type lacks are dropped at compile time, so one function serves two, three and four
  // axes.
  if constexpr (requires { value.z; }) visit("z", value.z);
  if constexpr (requires { value.w; }) visit("w", value.w);
}

template <typename T>
void Write(pugi::xml_node node, const T& value) {
  // A value with axes becomes one child element for each, written by this same template as a plain
  // number.
  if constexpr (requires { value.x; }) {
    ForEachAxis(value, [&](const char* axis, float n) { Write(node.append_child(axis), n); });
  } else {
    // For a float, `{}` gives the shortest text that reads back as the same value: 0.1f is stored
    // as "0.1".
    node.text().set(fmt::format("{}", value).c_str());
  }
}

template <typename T>
T Read(pugi::xml_node node) {
  const std::string_view text = node.text().get();
  T value{};
  bool understood = true;
  if constexpr (requires { value.x; }) {
    // A missing axis is a null node with empty text, so the inner read throws "empty value".
    ForEachAxis(value, [&](const char* axis, float& n) { n = Read<float>(node.child(axis)); });
  } else if constexpr (std::is_same_v<T, std::string>) {
    value = text;
  } else if constexpr (std::is_same_v<T, bool>) {
    value = text == "true";
    understood = value || text == "false";
  } else {
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
    // The whole text has to be used up: "12abc" yields 12 but stops early and is refused, as are
    // blanks around a number.
    understood = error == std::errc() && end == text.end();
  }
  if (understood) return value;
  throw text.empty() ? Error("empty value") : Error("bad value '{}'", text);
}

struct ValueType {
  std::string_view name;
  bool primitive = false;
  Value (*read)(pugi::xml_node) = nullptr;
};

template <typename T>
constexpr ValueType Register(std::string_view name) {
  // Arithmetic types, `bool` included, count as primitive, which keeps them out of the file's type
  // list.
  return {name, std::is_arithmetic_v<T>, [](pugi::xml_node node) { return Value(Read<T>(node)); }};
}

// In the order of SaveData::Value.
constexpr std::array<ValueType, std::variant_size_v<Value>> kTypes{
    Register<bool>("boolean"),       Register<int>("int"),
    Register<int64_t>("long"),       Register<float>("float"),
    Register<double>("double"),      Register<std::string>("string"),
    Register<Vec2>("eggshelf.Vec2"), Register<Vec3>("eggshelf.Vec3"),
    Register<Vec4>("eggshelf.Vec4"), Register<Quat>("eggshelf.Quat")};

const ValueType& TypeNamed(std::string_view name) {
  const auto found = std::ranges::find(kTypes, name, &ValueType::name);
  if (found == kTypes.end()) throw Error("unknown type '{}'", name);
  return *found;
}

SaveData Parse(const std::filesystem::path& path) {
  pugi::xml_document document;
  // Without the whitespace flag the parser would drop a string made only of spaces, and it would
  // come back empty.
  const auto parsed =
      document.load_file(path.c_str(), pugi::parse_default | pugi::parse_ws_pcdata_single);
  if (!parsed) throw Error("malformed XML ({})", parsed.description());
  const pugi::xml_node root = document.child("SaveData");
  // A child of a null node is null as well, so this also catches a missing root.
  if (!root.child("serializedData")) throw Error("not a save file");

  for (pugi::xml_node type : root.child("serializedTypes").children("string")) {
    // The result is dropped; the call is there to throw on an unknown type before any entry is
    // read.
    TypeNamed(type.text().get());
  }
  SaveData data(root.child_value("fileName"));
  for (pugi::xml_node entry : root.child("serializedData").children("DataContainer")) {
    const pugi::xml_node value = entry.child("value");
    if (!value.attribute("type")) throw Error("empty value");
    // Goes through `Set`, so of two entries with the same key the later value wins, in the earlier
    // one's place.
    data.Set(entry.child_value("key"), TypeNamed(value.attribute("type").value()).read(value));
  }
  return data;
}

}  // namespace

void SaveData::Set(const std::string& key, Value value) {
  const auto found = std::ranges::find(data_, key, &DataContainer::key);
  if (found == data_.end()) {
    data_.push_back({key, std::move(value)});
  } else {
    found->value = std::move(value);
  }
}

// The result points into `data_`, so do not keep it across a `Set`, which may add to the list.
const Value* SaveData::Find(const std::string& key) const {
  const auto found = std::ranges::find(data_, key, &DataContainer::key);
  return found == data_.end() ? nullptr : &found->value;
}

const Value& SaveData::operator[](const std::string& key) const {
  if (const Value* value = Find(key)) return *value;
  throw std::out_of_range(fmt::format("The key '{}' was not found", key));
}

bool SaveData::TryGetValue(const std::string& key, Value& value) const {
  const Value* stored = Find(key);
  // For a missing key the caller's old value is lost: it becomes the variant's first alternative,
  // `false`.
  value = stored ? *stored : Value();
  return stored != nullptr;
}

void SaveData::Save() const {
  Save(Service<Application>().streamingAssetsFolder() / (fileName + extension));
}

void SaveData::Save(const std::filesystem::path& path) const {
  pugi::xml_document document;
  pugi::xml_node declaration = document.append_child(pugi::node_declaration);
  declaration.append_attribute("version") = "1.0";
  declaration.append_attribute("encoding") = "utf-8";
  pugi::xml_node root = document.append_child("SaveData");
  Write(root.append_child("fileName"), fileName);
  pugi::xml_node types = root.append_child("serializedTypes");
  pugi::xml_node entries = root.append_child("serializedData");

  std::array<bool, kTypes.size()> listed{};
  for (const auto& [key, value] : data_) {
    const ValueType& type = kTypes[value.index()];
    // `exchange` sets the flag and returns the old one, so a type is listed at its first use only:
    // two strings and a `Vec3` give two lines.
    if (!type.primitive && !std::exchange(listed[value.index()], true)) {
      Write(types.append_child("string"), type.name);
    }
    pugi::xml_node entry = entries.append_child("DataContainer");
    Write(entry.append_child("key"), key);
    pugi::xml_node node = entry.append_child("value");
    node.append_attribute("type") = std::string(type.name).c_str();
    std::visit([node](const auto& stored) { Write(node, stored); }, value);
  }
  // The text is completed in memory first, so the file is written in one call.
  std::ostringstream text;
  document.save(text, "  ");
  WriteFile(path, text.str());
}

SaveData SaveData::Load(const std::filesystem::path& path) {
  if (path.extension() != extension || !std::filesystem::is_regular_file(path)) {
    throw Error("File does not exist!");
  }
  try {
    return Parse(path);
  } catch (const std::runtime_error& error) {
    throw Error("Cannot load {}: {}", path.string(), error.what());
  }
}

SaveData SaveData::LoadFromStreamingAssets(const std::string& fileName) {
  return Load(Service<Application>().streamingAssetsFolder() / fileName);
}

}  // namespace eggshelf
