#pragma once

namespace eggshelf {

class BakeJob;

/// Draws an SVG file as one picture or, if its root has `<svg id="...">` children, as one picture
/// for each of them. docs/content.md lists the `data-` attributes.
void BakeSvg(BakeJob& job);

}  // namespace eggshelf
