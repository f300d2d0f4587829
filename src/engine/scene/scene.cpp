/*
 * Builds node trees from templates, calls component hooks from one list per hook, and destroys in
 * batches at the end of a frame. Build holds a new root inactive until its template has returned.
 * Doom merely marks and queues; EndFrame adds what has come due, and DestroyDoomed retires and
 * then frees. Lists and queues hold Refs, tested for null because the object may be gone by then.
 */
#include "engine/scene/scene.h"

#include "engine/core/error.h"
#include "engine/core/guard.h"
#include "engine/scene/time.h"

namespace eggshelf {

Node* Scene::Load(Template content) {
  content_ = std::move(content);
  return Instantiate(content_);
}

void Scene::KeepOnReload(Node* node) {
  node->SetParent(nullptr);
  node->survivesReload_ = true;
}

size_t Scene::HookCount() const {
  size_t count = 0;
  for (const auto& list : hooks_) count += list.size();
  return count;
}

std::vector<Component*> Scene::Components(Inactive inactive) const {
  std::vector<Component*> all;
  for (const Node* root : roots_) {
    if (!root->active_ && inactive == Inactive::Skip) continue;
    for (Component* component : root->ComponentsInChildren(inactive)) {
      if (!component->IsDoomed()) all.push_back(component);
    }
  }
  return all;
}

Node* Scene::Create(std::string name, Node* parent) {
  Node* node = new Node;
  node->name = std::move(name);
  node->parent_ = parent;
  node->active_ = !parent || parent->active_;
  if (parent) node->layer = parent->layer;
  node->Siblings().push_back(node);
  ++nodeCount_;
  return node;
}

Node* Scene::Build(const Template& source, Node* parent, const Pose* pose) {
  if (!source) throw Error("instantiated a template that was never set ({})", source.name);
  Node* root = Create(source.name, parent);
  root->dormant_ = true;
  root->active_ = false;
  try {
    source.build(root);
  } catch (...) {
    Destroy(root);
    throw;
  }
  // The pose comes before the activity, so the first hooks already find the node in its place.
  if (pose) root->SetPose(*pose);
  root->dormant_ = false;
  root->RefreshActivity();
  return root;
}

void Scene::Enlist(Component* component) {
  for (int hook = 0; hook < Component::kHookCount; ++hook) {
    // listed_ keeps a component from standing twice on one list; whatever takes it off has to
    // clear the flag.
    if (component->unwanted_[hook] || component->listed_[hook]) continue;
    component->listed_[hook] = true;
    hooks_[hook].push_back(component);
  }
}

void Scene::StartNewcomers() {
  // A first-frame hook may bring further newcomers.
  while (!hooks_[Component::kStart].empty()) {
    for (const Ref<Component>& component : std::exchange(hooks_[Component::kStart], {})) {
      if (!component) continue;
      component->listed_[Component::kStart] = false;
      if (!component->running_ || component->IsDoomed()) continue;
      // Call reads this same flag as the mark of having started. It is set before the hook, so
      // Started does not run twice.
      component->unwanted_[Component::kStart] = true;
      Guarded(component, [&] { component->Started(); });
    }
  }
}

void Scene::Call(Component::Hook hook, void (Component::*method)()) {
  std::vector<Ref<Component>>& list = hooks_[hook];
  // The count is fixed up front: a component that a hook enlists waits for the next call. Indexing
  // survives the list growing.
  for (size_t i = 0, count = list.size(); i < count; ++i) {
    Component* component = list[i];
    if (!component || !component->running_ || component->IsDoomed()) continue;
    const bool hasStarted = component->unwanted_[Component::kStart];
    if (hasStarted) Guarded(component, [&] { (component->*method)(); });
  }
  std::erase_if(list, [hook](Component* component) {
    if (!component) return true;
    component->listed_[hook] = component->running_ && !component->unwanted_[hook];
    return !component->listed_[hook];
  });
}

void Scene::Doom(Node* node, float delay) {
  if (delay > 0) {
    // Asked at 10 with a delay of 0.5, the node goes at the end of the first frame whose clock
    // reads 10.5 or more.
    delayed_.push_back({node, Time::Now() + delay});
  } else if (!std::exchange(node->doomed_, true)) {
    doomedNodes_.push_back(node);
  }
}

void Scene::Doom(Component* component) {
  if (!std::exchange(component->doomed_, true)) doomedComponents_.push_back(component);
}

void Scene::EndFrame() {
  std::erase_if(delayed_, [](const DelayedDoom& delayed) {
    if (delayed.node && Time::Now() < delayed.time) return false;
    Destroy(delayed.node);
    return true;
  });
  // Cleared before the destruction hooks run, so a reload that one of them asks for happens at the
  // end of the next frame.
  const bool reload = std::exchange(reloadWanted_, false);
  if (reload) {
    for (Node* root : roots_) {
      if (!root->survivesReload_) Destroy(root);
    }
  }
  DestroyDoomed();
  if (reload && content_) Guarded(nullptr, [&] { Instantiate(content_); });
}

// Every hook of a batch runs before anything of it is freed. The hooks may doom a further batch.
void Scene::DestroyDoomed() {
  while (!doomedNodes_.empty() || !doomedComponents_.empty()) {
    const auto components = std::exchange(doomedComponents_, {});
    const auto nodes = std::exchange(doomedNodes_, {});
    for (Component* component : components) {
      if (component) Retire(component);
    }
    for (Node* node : nodes) {
      if (!node) continue;
      node->dormant_ = true;
      node->RefreshActivity();
      for (Component* component : node->ComponentsInChildren(Inactive::Include)) Retire(component);
    }
    for (Component* component : components) {
      if (!component) continue;
      auto& siblings = component->node_->components_;
      const auto place = std::ranges::find(siblings, component, &std::unique_ptr<Component>::get);
      // Moved out first, so the component dies at the end of this pass, when the list is whole
      // again.
      const auto taken = std::move(*place);
      siblings.erase(place);
    }
    for (Node* node : nodes) {
      // A node whose ancestor was freed earlier in this loop reads as null here.
      if (node) Free(node);
    }
  }
}

void Scene::DestroyAll() {
  while (!roots_.empty()) {
    for (Node* root : roots_) Destroy(root);
    DestroyDoomed();
  }
}

void Scene::Retire(Component* component) {
  component->SetEnabled(false);
  component->StopSequences();
  // A component doomed both by itself and through its node comes here twice; created_ lets
  // Destroyed run once, and not at all without a creation.
  if (!std::exchange(component->created_, false)) return;
  Guarded(component, [&] { component->Destroyed(); });
}

void Scene::Free(Node* node) {
  while (!node->children_.empty()) Free(node->children_.back());
  std::vector<Node*>& siblings = node->Siblings();
  // Children are freed from the back, so a search from the end finds them at once. base() lies one
  // past the match.
  siblings.erase(std::find(siblings.rbegin(), siblings.rend(), node).base() - 1);
  --nodeCount_;
  delete node;
}

}  // namespace eggshelf
