// A set's egg as the player first sees it: in the wrapper that its foil variant takes off.
#pragma once

#include <string>
#include <vector>

namespace eggshelf {

class Node;
struct SetLook;

enum class WrapperDetail {
  Detailed,  ///< For one egg seen close up.
  Light,     ///< For a heap: about a thousand triangles.
};

/// A new child that shows the closed wrapper in a few draws: upright about its middle, about two
/// units tall, its front towards -z. Its materials are shared: clone them to change them.
Node* AddWrappedEgg(Node* parent, const SetLook& set,
                    WrapperDetail detail = WrapperDetail::Detailed);

/// The bundles that it is built from.
std::vector<std::string> WrappedEggBundles(const SetLook& set);

}  // namespace eggshelf
