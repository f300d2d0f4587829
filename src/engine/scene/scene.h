#pragma once

#include <optional>
#include <vector>

#include "engine/scene/node.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"

namespace eggshelf {

/// Owns every node, calls the components' hooks and carries out destruction.
class Scene {
 public:
  static Scene& Current() { return World::Current().scene(); }

  /// Builds the scene's content, and remembers how for `Reload`.
  Node* Load(Template content);
  /// At the end of the frame, destroys all but the marked nodes and builds the content again.
  void Reload() { reloadWanted_ = true; }
  /// Moves the node to the top of the scene, where a reload leaves it alone.
  void KeepOnReload(Node* node);

  const std::vector<Node*>& roots() const { return roots_; }
  size_t NodeCount() const { return nodeCount_; }
  /// How many per-frame and per-step hook calls are on the lists.
  size_t HookCount() const;

  /// Walks the whole scene: for set-up and tools, not for every frame. Leaves out the doomed.
  template <class T>
  std::vector<T*> FindAll(Inactive inactive = Inactive::Skip) const {
    return Node::Matching<T>(Components(inactive));
  }
  template <class T>
  T* Find(Inactive inactive = Inactive::Skip) const {
    const std::vector<T*> all = FindAll<T>(inactive);
    return all.empty() ? nullptr : all.front();
  }

 private:
  friend class Component;
  friend class Node;
  friend class World;
  friend Node* CreateNode(std::string name);
  friend Node* Instantiate(const Template& source, Node* parent);
  friend Node* Instantiate(const Template& source, const Pose& pose, Node* parent);
  friend void Destroy(Node* node, float delay);
  friend void Destroy(Component* component);

  struct DelayedDoom {
    Ref<Node> node;
    double time = 0;
  };

  Node* Create(std::string name, Node* parent);
  Node* Build(const Template& source, Node* parent, const Pose* pose);
  std::vector<Component*> Components(Inactive inactive) const;

  void Enlist(Component* component);
  void StartNewcomers();
  void CallPhysicsStep() { Call(Component::kStep, &Component::PhysicsStep); }
  void CallUpdate() { Call(Component::kUpdate, &Component::Update); }
  void CallLateUpdate() { Call(Component::kLateUpdate, &Component::LateUpdate); }
  void Call(Component::Hook hook, void (Component::*method)());

  void Doom(Node* node, float delay);
  void Doom(Component* component);
  void EndFrame();
  void DestroyDoomed();
  void DestroyAll();
  void Retire(Component* component);
  void Free(Node* node);

  std::vector<Node*> roots_;
  size_t nodeCount_ = 0;
  std::vector<Ref<Component>> hooks_[Component::kHookCount];
  std::vector<DelayedDoom> delayed_;
  std::vector<Ref<Node>> doomedNodes_;
  std::vector<Ref<Component>> doomedComponents_;
  Template content_;
  bool reloadWanted_ = false;
};

}  // namespace eggshelf
