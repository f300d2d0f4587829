// Materials in a set's colours, so that one model serves every set. What wears one is drawn in key
// colours: pure red, green and blue stand for the palette's main, second and accent colour, black
// for its ink, and white for itself. Mixtures mix: #ff8080 is a pale main colour.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "content/models/model_nodes.h"
#include "engine/render/mesh.h"

namespace eggshelf {

struct SetLook;

/// The one material of that coat for the set:
///   "foil"    its print and emblem on crinkled metal
///   "print"   the same on a smooth surface
///   "paint"   the mesh's key colours
///   "mud"     the same under mud that hides them
///   "emblem"  its emblem alone, cut out, for a `sheet` or `disc`
///   "plain"   the mesh's own colours
MaterialPtr Coat(const SetLook& set, std::string_view coat);
/// The bundles that the set's coats are made from.
std::vector<std::string> CoatBundles(const SetLook& set);

/// Gives the nodes that `AddPieces` made of a model their coats. A piece wears its property `coat`,
/// else the model's, else "plain"; the broken side of a `split` cell wears "paint".
void CoatPieces(const std::vector<Node*>& nodes, const Model& model, const SetLook& set);
/// As `AddModel`, in the set's coats.
Node* AddCoatedModel(Node* parent, const std::string& key, const SetLook& set);
/// The same where no piece has to move: one mesh and one draw for each coat.
Node* AddStillModel(Node* parent, const std::string& key, const SetLook& set, bool isLight = false);

}  // namespace eggshelf
