#pragma once

#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/scene/template.h"

namespace eggshelf {

/// The part of `AssetRef` that does not depend on its type.
class AssetAddress {
 public:
  const std::string& key() const { return key_; }
  explicit operator bool() const { return !key_.empty(); }
  bool operator==(const AssetAddress& other) const { return key_ == other.key_; }

 protected:
  AssetAddress(std::string key, std::type_index pointerType)
      : key_(std::move(key)), pointerType_(pointerType) {}

  friend class AssetLoader;
  std::string key_;
  std::type_index pointerType_;
  std::shared_ptr<const Template> template_;
  std::vector<std::string> needs_;
};

/// Names an asset without loading it; a plain value. The key is the source's path under assets/
/// without its extension, then "#" and the entry's name if it holds several: "art/icons#play".
template <class T>
class AssetRef : public AssetAddress {
 public:
  AssetRef(std::string key = {}) : AssetAddress(std::move(key), typeid(std::shared_ptr<const T>)) {}
  AssetRef(const char* key) : AssetRef(std::string(key)) {}
};

/// A template is code, so loading one means loading the assets that it needs. Its name is its key
/// and must be unique among all templates that are referred to.
///
///   AssetRef<Template> hammer({"Hammer", BuildHammer}, {"props/hammer", "art/sparks"});
template <>
class AssetRef<Template> : public AssetAddress {
 public:
  AssetRef() : AssetRef(Template{}) {}
  AssetRef(Template source, std::vector<std::string> needs = {})
      : AssetAddress(source.name, typeid(std::shared_ptr<const Template>)) {
    template_ = std::make_shared<const Template>(std::move(source));
    needs_ = std::move(needs);
  }
};

}  // namespace eggshelf
