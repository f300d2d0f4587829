#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/layer.h"

namespace eggshelf {

enum class Space { World, Local };
/// What a node keeps when it gets a new parent.
enum class Keep { WorldPose, LocalPose };
/// Whether a lookup enters inactive nodes. The node that it starts at always counts.
enum class Inactive { Skip, Include };

/// An object of the scene: a name, a transform, components and children. The scene owns it; hold
/// it by `Ref<Node>`. A plain pointer is good until the end of the frame.
class Node final : public Object {
 public:
  ~Node() override;

  std::string name;
  std::string tag;
  Layer layer = Layer::Default;

  void SetLayerRecursively(Layer value);
  bool IsDoomed() const override;
  std::string Path() const override;

  // Activity.
  void SetActive(bool active);
  bool IsActiveSelf() const { return activeSelf_; }
  bool IsActiveInHierarchy() const { return active_; }

  // The tree.
  /// A new child, on this node's layer.
  Node* AddChild(std::string childName, Vec3 localPosition = kZero);
  Node* parent() const { return parent_; }
  /// Copy the list before a loop that adds or moves children.
  const std::vector<Node*>& children() const { return children_; }
  void SetParent(Node* parent, Keep keep = Keep::WorldPose);
  /// True also for the node itself.
  bool IsUnder(const Node* ancestor) const;
  int SiblingIndex() const;
  /// An index beyond the list means last.
  void SetSiblingIndex(int index);
  void SetAsLastSibling() { SetSiblingIndex(1 << 30); }
  /// The first node of that name below this one, at any depth and active or not; or null.
  Node* Find(std::string_view descendantName) const;
  /// This node and all below it, parents first.
  std::vector<Node*> Descendants(Inactive inactive = Inactive::Skip);

  // Components. `T` may be an interface; a lookup that finds nothing gives null.
  /// Outside a template the creation hook runs at once, after `configure`.
  template <class T, class Configure>
  T* Add(Configure&& configure) {
    T* component = new T();
    Adopt(component);
    configure(*component);
    Wake(component);
    return component;
  }
  template <class T>
  T* Add() {
    return Add<T>([](T&) {});
  }
  template <class T>
  T* Get() const {
    for (const auto& component : components_) {
      if (T* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetAll() const {
    return Matching<T>(Components());
  }
  template <class T>
  T* GetInChildren(Inactive inactive = Inactive::Skip) const {
    if (T* found = Get<T>()) return found;
    for (const Node* child : children_) {
      if (!child->activeSelf_ && inactive == Inactive::Skip) continue;
      if (T* found = child->GetInChildren<T>(inactive)) return found;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetAllInChildren(Inactive inactive = Inactive::Skip) const {
    return Matching<T>(ComponentsInChildren(inactive));
  }
  template <class T>
  T* GetInParent() const {
    for (const Node* at = this; at; at = at->parent_) {
      if (T* found = at->Get<T>()) return found;
    }
    return nullptr;
  }

  // The transform, relative to the parent.
  Vec3 localPosition() const { return localPosition_; }
  Quat localRotation() const { return localRotation_; }
  Vec3 localScale() const { return localScale_; }
  Vec3 localEuler() const { return ToEuler(localRotation_); }
  void SetLocalPosition(Vec3 position);
  void SetLocalRotation(Quat rotation);
  void SetLocalEuler(Vec3 degrees) { SetLocalRotation(Euler(degrees)); }
  void SetLocalScale(Vec3 scale);
  void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }

  // The transform in the world.
  Vec3 position() const { return Vec3(matrix()[3]); }
  Quat rotation() const;
  Vec3 euler() const { return ToEuler(rotation()); }
  Pose pose() const { return {position(), rotation()}; }
  /// Exact unless an unevenly scaled parent skews this node.
  Vec3 scale() const;
  const Mat4& matrix() const;
  Vec3 right() const { return rotation() * kRight; }
  Vec3 up() const { return rotation() * kUp; }
  Vec3 forward() const { return rotation() * kForward; }
  void SetPosition(Vec3 position);
  void SetRotation(Quat rotation);
  void SetEuler(Vec3 degrees) { SetRotation(Euler(degrees)); }
  void SetPose(const Pose& pose);
  void Translate(Vec3 offset, Space space = Space::Local);
  void Rotate(Vec3 degrees, Space space = Space::Local);
  void LookAt(Vec3 target, Vec3 worldUp = kUp);
  Vec3 TransformPoint(Vec3 local) const { return Vec3(matrix() * Vec4(local, 1)); }
  Vec3 InverseTransformPoint(Vec3 world) const;
  Vec3 TransformDirection(Vec3 local) const { return rotation() * local; }
  Vec3 InverseTransformDirection(Vec3 world) const { return glm::conjugate(rotation()) * world; }
  /// Changes whenever the world transform may have, for those who cache something of it.
  uint32_t poseRevision() const;

  template <class T>
  static std::vector<T*> Matching(const std::vector<Component*>& components) {
    std::vector<T*> matches;
    for (Component* component : components) {
      if (T* match = dynamic_cast<T*>(component)) matches.push_back(match);
    }
    return matches;
  }
  std::vector<Component*> Components() const;
  std::vector<Component*> ComponentsInChildren(Inactive inactive) const;

 private:
  friend class Scene;

  Node() = default;
  void Adopt(Component* component);
  void Wake(Component* component);
  std::vector<Node*>& Siblings() const;
  void RefreshActivity();
  void SpreadActivity(std::vector<Component*>& affected);
  void Moved();

  Node* parent_ = nullptr;
  std::vector<Node*> children_;
  std::vector<std::unique_ptr<Component>> components_;

  bool activeSelf_ = true;
  bool active_ = false;
  bool dormant_ = false;  // Its template is still being wired, or it is being torn down.
  bool doomed_ = false;
  bool survivesReload_ = false;

  Vec3 localPosition_ = kZero;
  Quat localRotation_ = kNoRotation;
  Vec3 localScale_ = kOne;
  mutable bool moved_ = true;
  mutable uint32_t poseRevision_ = 0;
  mutable Mat4 matrix_{1};
  mutable Quat rotation_ = kNoRotation;
};

/// A new, empty node at the top of the scene.
Node* CreateNode(std::string name);

/// Destroys at the end of the frame, or of the frame in which the delay runs out. From the moment
/// that it is due, nothing of it is called any more. Asking twice, or with null, is harmless.
void Destroy(Node* node, float delay = 0);
void Destroy(Component* component);

}  // namespace eggshelf
