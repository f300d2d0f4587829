/*
 * Keeps the tree of nodes, their poses and their activity. A pose is worked out lazily: a setter
 * changes the local values and marks the node and all below it as moved, and the next read of
 * `matrix` brings it up to date, parents first. Activity is pushed down at once instead: flags
 * first, then the hooks of the components affected. Whatever changes a parent has to settle both,
 * as `SetParent` does.
 */
#include "engine/scene/node.h"

#include "engine/core/error.h"
#include "engine/scene/scene.h"

namespace eggshelf {
namespace {

Scene& CurrentScene() { return World::Current().scene(); }

// A node scaled to nothing has no inside to place anything in; such an axis gives 0.
Vec3 Divided(Vec3 value, Vec3 by) {
  return {by.x == 0 ? 0 : value.x / by.x, by.y == 0 ? 0 : value.y / by.y,
          by.z == 0 ? 0 : value.z / by.z};
}

// The starting node is visited even if it is inactive itself. Skipping an inactive child leaves
// out everything below it too.
template <class Visit>
void Walk(const Node* node, Inactive inactive, const Visit& visit) {
  visit(const_cast<Node*>(node));
  for (const Node* child : node->children()) {
    if (child->IsActiveSelf() || inactive == Inactive::Include) Walk(child, inactive, visit);
  }
}

}  // namespace

Node::~Node() {
  Expire();
  while (!components_.empty()) {
    // Each component leaves the list before it is destroyed, the last one first, so nothing that
    // its destructor reaches finds it there half gone.
    const auto last = std::move(components_.back());
    components_.pop_back();
  }
}

void Node::SetLayerRecursively(Layer value) {
  Walk(this, Inactive::Include, [&](Node* node) { node->layer = value; });
}

// Doom is looked up through the parents and not spread downward, so a whole subtree counts as
// doomed as soon as its top is.
bool Node::IsDoomed() const { return doomed_ || (parent_ && parent_->IsDoomed()); }

std::string Node::Path() const { return parent_ ? parent_->Path() + "/" + name : name; }

void Node::SetActive(bool active) {
  activeSelf_ = active;
  RefreshActivity();
}

// Every flag is settled before the first hook runs, so a hook sees the whole tree as it will be.
void Node::RefreshActivity() {
  std::vector<Component*> affected;
  SpreadActivity(affected);
  for (Component* component : affected) component->Refresh();
}

void Node::SpreadActivity(std::vector<Component*>& affected) {
  const bool active = activeSelf_ && !dormant_ && (!parent_ || parent_->active_);
  // With no change here, nothing below can change on this account, so the walk ends. An inactive
  // child under a node being activated stops it in the same way.
  if (active == active_) return;
  active_ = active;
  for (const auto& component : components_) affected.push_back(component.get());
  for (Node* child : children_) child->SpreadActivity(affected);
}

Node* Node::AddChild(std::string childName, Vec3 localPosition) {
  Node* child = CurrentScene().Create(std::move(childName), this);
  child->localPosition_ = localPosition;
  return child;
}

std::vector<Node*>& Node::Siblings() const {
  return parent_ ? parent_->children_ : CurrentScene().roots_;
}

void Node::SetParent(Node* parent, Keep keep) {
  if (parent == parent_) return;
  // A cycle would make every walk up or down the tree endless. A null parent makes the node a
  // root.
  if (parent && parent->IsUnder(this)) throw Error("{} cannot be put under itself", Path());
  // Read before the links change, as both are worked out through the old parent.
  const Pose oldPose = pose();
  const Vec3 oldScale = scale();
  // `Siblings` goes by `parent_`, so the node must leave the old list before that changes and join
  // the new one after.
  std::erase(Siblings(), this);
  parent_ = parent;
  Siblings().push_back(this);
  Moved();
  if (keep == Keep::WorldPose) {
    SetPose(oldPose);
    // With a local scale of one, `scale` tells what the new parents contribute along the node's
    // axes, which is why the rotation is set first. A node of scale 2 put under a parent of scale
    // 4 reads 4 here and gets 2 / 4 = 0.5.
    SetLocalScale(kOne);
    SetLocalScale(Divided(oldScale, scale()));
  }
  RefreshActivity();
}

bool Node::IsUnder(const Node* ancestor) const {
  return this == ancestor || (parent_ && parent_->IsUnder(ancestor));
}

int Node::SiblingIndex() const { return std::ranges::find(Siblings(), this) - Siblings().begin(); }

void Node::SetSiblingIndex(int index) {
  std::vector<Node*>& siblings = Siblings();
  // The index counts among the others, once the node is out: moving A to 1 in A, B, C gives B, A,
  // C. One beyond the end puts it last.
  std::erase(siblings, this);
  siblings.insert(siblings.begin() + std::clamp<int>(index, 0, siblings.size()), this);
}

// Goes depth first, so a match deep under an earlier child comes before a later direct child.
// Inactive nodes are found as well.
Node* Node::Find(std::string_view descendantName) const {
  for (Node* child : children_) {
    if (child->name == descendantName) return child;
    if (Node* found = child->Find(descendantName)) return found;
  }
  return nullptr;
}

std::vector<Node*> Node::Descendants(Inactive inactive) {
  std::vector<Node*> nodes;
  Walk(this, inactive, [&](Node* node) { nodes.push_back(node); });
  return nodes;
}

void Node::Adopt(Component* component) {
  components_.emplace_back(component);
  component->node_ = this;
}

void Node::Wake(Component* component) { component->Refresh(); }

std::vector<Component*> Node::Components() const {
  std::vector<Component*> all;
  for (const auto& component : components_) all.push_back(component.get());
  return all;
}

std::vector<Component*> Node::ComponentsInChildren(Inactive inactive) const {
  std::vector<Component*> all;
  Walk(this, inactive, [&](Node* node) {
    for (const auto& component : node->components_) all.push_back(component.get());
  });
  return all;
}

// Whatever is below a moved node is marked already, since reading a pose refreshes parents first.
void Node::Moved() {
  if (moved_) return;
  moved_ = true;
  for (Node* child : children_) child->Moved();
}

const Mat4& Node::matrix() const {
  if (moved_) {
    moved_ = false;
    // Counts recomputations and not moves: several changes between two reads raise it by one.
    ++poseRevision_;
    matrix_ = Compose(localPosition_, localRotation_, localScale_);
    rotation_ = localRotation_;
    if (parent_) {
      // Calling the parent's `matrix` also refreshes its `rotation_`, which the next line reads
      // directly, so the two must stay in this order.
      matrix_ = parent_->matrix() * matrix_;
      rotation_ = parent_->rotation_ * rotation_;
    }
  }
  return matrix_;
}

Quat Node::rotation() const {
  matrix();
  return rotation_;
}

uint32_t Node::poseRevision() const {
  matrix();
  return poseRevision_;
}

Vec3 Node::scale() const {
  if (!parent_) return localScale_;
  // Turning the matrix back leaves the scale on the diagonal. Under a turned parent with uneven
  // scale there is also a skew off the diagonal, which is dropped.
  const glm::mat3 unturned = glm::mat3_cast(glm::conjugate(rotation())) * glm::mat3(matrix());
  return {unturned[0].x, unturned[1].y, unturned[2].z};
}

void Node::SetLocalPosition(Vec3 position) {
  if (std::exchange(localPosition_, position) != position) Moved();
}

void Node::SetLocalRotation(Quat rotation) {
  if (rotation == localRotation_) return;
  // Kept at unit length because `conjugate` serves as the inverse elsewhere, which holds only
  // then.
  localRotation_ = glm::normalize(rotation);
  Moved();
}

void Node::SetLocalScale(Vec3 scale) {
  if (std::exchange(localScale_, scale) != scale) Moved();
}

void Node::SetPosition(Vec3 position) {
  SetLocalPosition(parent_ ? parent_->InverseTransformPoint(position) : position);
}

void Node::SetRotation(Quat rotation) {
  SetLocalRotation(parent_ ? glm::conjugate(parent_->rotation()) * rotation : rotation);
}

void Node::SetPose(const Pose& pose) {
  SetPosition(pose.position);
  SetRotation(pose.rotation);
}

void Node::Translate(Vec3 offset, Space space) {
  SetPosition(position() + (space == Space::Local ? TransformDirection(offset) : offset));
}

void Node::Rotate(Vec3 degrees, Space space) {
  if (space == Space::Local) {
    // Multiplying on the right turns about the node's own axes, on the left, as below, about those
    // of the world.
    SetLocalRotation(localRotation_ * Euler(degrees));
  } else {
    SetRotation(Euler(degrees) * rotation());
  }
}

void Node::LookAt(Vec3 target, Vec3 worldUp) {
  // A target at the node's own place gives no direction, so the rotation stays.
  if (target != position()) SetRotation(LookRotation(target - position(), worldUp));
}

// Undoes position, rotation and scale one node at a time from the root down, without inverting a
// matrix, which a scale of zero would rule out. With position 3 and scale 2, the world's 7 becomes
// (7 - 3) / 2 = 2.
Vec3 Node::InverseTransformPoint(Vec3 world) const {
  const Vec3 inParent = parent_ ? parent_->InverseTransformPoint(world) : world;
  return Divided(glm::conjugate(localRotation_) * (inParent - localPosition_), localScale_);
}

Node* CreateNode(std::string name) { return CurrentScene().Create(std::move(name), nullptr); }

void Destroy(Node* node, float delay) {
  if (node) CurrentScene().Doom(node, delay);
}

void Destroy(Component* component) {
  if (component) CurrentScene().Doom(component);
}

}  // namespace eggshelf
