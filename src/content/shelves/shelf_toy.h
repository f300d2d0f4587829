#pragma once

namespace eggshelf {

class Node;
class ShelfItem;
struct ToyLook;

/// A toy for a shelf, as large as its place allows: its light meshes as one, with as few triangles
/// as its size there allows, and its silhouette, with fewer still. It starts as the silhouette.
ShelfItem* AddShelfToy(Node* parent, const ToyLook& toy, bool isEpic);
/// For a shelf that is seen close up.
void ShowInFullDetail(ShelfItem& item, const ToyLook& toy);

}  // namespace eggshelf
