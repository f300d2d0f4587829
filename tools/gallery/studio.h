#pragma once

#include <functional>
#include <string>

#include "engine/core/geometry.h"
#include "engine/render/picture.h"

namespace eggshelf {

class Node;

/// How one subject is photographed.
struct Shot {
  float turn = 0;  // Degrees that the subject turns about y; the light stays where it is.
  float tilt = 9;  // Degrees that the camera looks down.
  /// What must fit into the picture; when empty, whatever the subject shows.
  Bounds frame{};
  float zoom = 1;
  float seconds = 0;  // How long the subject moves before the picture is taken.
  bool hasShadow = true;
  Color backdrop = Rgb(0xFFBDB2);
  Color glow = Rgb(0xFFEDCC);
};

/// What holds for every photograph taken in a world: `Service<StudioSettings>()`.
struct StudioSettings {
  bool showsGuides = false;
};

/// Builds the subject under the node that it is given, as a template does.
using Subject = std::function<void(Node* root)>;

/// Sets up a camera, a backdrop and a shadow around a subject, draws it with the game's renderer
/// with the label under it, and clears everything away again.
Picture Photograph(const Subject& subject, const std::string& label, glm::ivec2 size,
                   const Shot& shot = {});

/// Draws the world through its own cameras, as the player would see it.
Picture CaptureScreen(glm::ivec2 size);

}  // namespace eggshelf
