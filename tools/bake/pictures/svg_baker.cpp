/*
 * Turns SVG text into sprites in the job's bundle. BakeSvg parses the source and merges included
 * definitions into its root, which must come first because Isolate copies that root for every
 * picture. BakePicture then reads sizes and flags through PictureSettings, has the isolated copy
 * drawn and stores it under the picture's id. The nodes passed around are handles into the
 * document that BakeSvg owns, so they hold only while it lives.
 */
#include "bake/pictures/svg_baker.h"

#include <pugixml.hpp>
#include <sstream>

#include "bake/bake_job.h"
#include "bake/pictures/rasteriser.h"

namespace eggshelf {
namespace {

constexpr float kLargestSide = 4096;

pugi::xml_node ParseSvg(pugi::xml_document& document, const std::string& text,
                        const std::string& where) {
  // Keeps text that is only whitespace, which pugixml drops by default; words in neighbouring text
  // elements would run together.
  const pugi::xml_parse_result result =
      document.load_string(text.c_str(), pugi::parse_default | pugi::parse_ws_pcdata);
  if (!result) {
    const auto line = 1 + std::count(text.begin(), text.begin() + result.offset, '\n');
    throw BakeError(fmt::format("{}line {}: {}", where, line, result.description()));
  }
  if (!document.child("svg")) throw BakeError(where + "the root is not <svg>");
  return document.child("svg");
}

// The attributes of one picture. Those that it lacks come from the file's root.
class PictureSettings {
 public:
  PictureSettings(pugi::xml_node picture, pugi::xml_node root) : picture_(picture), root_(root) {}

  std::string Name() const { return picture_ == root_ ? "" : picture_.attribute("id").value(); }
  bool Flag(const char* name, bool fallback) const { return Find(name).as_bool(fallback); }

  // In the picture's own units, before `data-scale`. A `viewBox` of "0 0 64 32" alone gives 64 by
  // 32; with width="100" added it is 100 by 32.
  Vec2 Size() const {
    const std::vector<float> box = Numbers("viewBox");
    const Vec2 natural = box.size() == 4 ? Vec2(box[2], box[3]) : Vec2(0);
    return {Side("width", natural.x), Side("height", natural.y)};
  }

  glm::ivec2 Pixels() const {
    // A width of 30.4 at scale 2 gives 60.8, so 61 pixels. A picture with neither box nor size
    // comes to 0 and is refused below.
    const Vec2 pixels = glm::round(Size() * Find("data-scale").as_float(1));
    if (!(std::min(pixels.x, pixels.y) >= 1 && std::max(pixels.x, pixels.y) <= kLargestSide)) {
      Fail("width and height", fmt::format("must come to 1 to {} pixels", kLargestSide));
    }
    return pixels;
  }

  Vec4 Border() const {
    const std::vector<float> edges = Numbers("data-border");
    if (edges.empty()) return Vec4(0);
    if (edges.size() != 1 && edges.size() != 4) {
      Fail("data-border", "wants one number, or four: left, bottom, right, top");
    }
    const Vec4 border =
        edges.size() == 1 ? Vec4(edges[0]) : Vec4(edges[0], edges[1], edges[2], edges[3]);
    // Opposite edges may meet but not overlap: in a 20 by 10 picture a single 5 passes, while 6
    // fails because 6 + 6 exceeds the height. Borders are measured in unscaled units, like the
    // size.
    if (std::ranges::min(edges) < 0 || border.x + border.z > Size().x ||
        border.y + border.w > Size().y) {
      Fail("data-border", "does not fit into the picture");
    }
    return border;
  }

 private:
  pugi::xml_attribute Find(const char* name) const {
    return picture_.attribute(name) ? picture_.attribute(name) : root_.attribute(name);
  }

  float Side(const char* name, float fallback) const {
    // The root's width and height go with the root's box. A picture with a box of its own ignores
    // them and falls back to that box.
    const bool hasOwnBox = !picture_.attribute("viewBox").empty();
    return (hasOwnBox ? picture_.attribute(name) : Find(name)).as_float(fallback);
  }

  std::vector<float> Numbers(const char* name) const {
    std::istringstream words(Find(name).value());
    std::vector<float> numbers;
    for (float number = 0; words >> number;) numbers.push_back(number);
    // Reading stops at the first thing that is not a number, which is fine only at the end of the
    // text. "0,0,24,24" is therefore refused, while a missing attribute gives an empty list.
    if (!words.eof()) Fail(name, "wants numbers with spaces between them");
    return numbers;
  }

  [[noreturn]] void Fail(const std::string& field, const std::string& problem) const {
    throw BakeError((Name().empty() ? "" : Name() + ", ") + field + ": " + problem);
  }

  pugi::xml_node picture_;
  pugi::xml_node root_;
};

void SetAttribute(pugi::xml_node node, const char* name, const std::string& value) {
  node.remove_attribute(name);
  node.append_attribute(name).set_value(value.c_str());
}

// A document that shows one picture of a set. The others stay in it, unseen, so that one picture
// can use what another defines.
std::string Isolate(pugi::xml_node root, const PictureSettings& settings) {
  pugi::xml_document document;
  pugi::xml_node copy = document.append_copy(root);
  if (!settings.Name().empty()) {
    pugi::xml_node shown = copy.find_child_by_attribute("svg", "id", settings.Name().c_str());
    pugi::xml_node unseen = copy.prepend_child("defs");
    while (copy.child("svg")) unseen.append_move(copy.child("svg"));
    // The loop has moved this picture into the `defs` along with the rest, so it is taken out
    // again.
    copy.append_move(shown);
    // Has to precede the change of the root's box below, since a picture without a box relies on
    // the root's original coordinates.
    if (!shown.attribute("viewBox") && copy.attribute("viewBox")) {
      shown.append_copy(copy.attribute("viewBox"));
    }
    const Vec2 size = settings.Size();
    SetAttribute(copy, "viewBox", fmt::format("0 0 {} {}", size.x, size.y));
    for (pugi::xml_node node : {copy, shown}) {
      SetAttribute(node, "width", fmt::to_string(size.x));
      SetAttribute(node, "height", fmt::to_string(size.y));
      // A place within the set would shift the picture out of the new box, which starts at 0, 0.
      node.remove_attribute("x");
      node.remove_attribute("y");
    }
  }
  std::ostringstream text;
  document.save(text, "", pugi::format_raw);
  return text.str();
}

void BakePicture(BakeJob& job, pugi::xml_node root, const PictureSettings& settings) {
  Sprite sprite;
  sprite.size = settings.Size();
  const glm::ivec2 pixels = settings.Pixels();
  sprite.border = settings.Border();
  Texture texture = RasteriseSvg(Isolate(root, settings), pixels.x, pixels.y);
  BleedColors(texture);
  texture.repeats = settings.Flag("data-repeat", false);
  texture.mipmaps = settings.Flag("data-mipmaps", true);
  sprite.texture = std::make_shared<Texture>(std::move(texture));
  job.bundle.AddPicture(settings.Name(), sprite);
}

void AddIncludedDefinitions(BakeJob& job, pugi::xml_node root) {
  std::istringstream paths(root.attribute("data-include").value());
  for (std::string path; paths >> path;) {
    pugi::xml_document included;
    pugi::xml_node definitions = root.prepend_child("defs");
    // The children are copied because `included` dies with this round. Inside `defs`, an included
    // `<svg id>` is not taken for a picture of this file.
    for (pugi::xml_node child : ParseSvg(included, job.Include(path), path + ", ")) {
      definitions.append_copy(child);
    }
  }
}

}  // namespace

void BakeSvg(BakeJob& job) {
  pugi::xml_document document;
  const pugi::xml_node root = ParseSvg(document, job.source(), "");
  AddIncludedDefinitions(job, root);
  bool isSet = false;
  for (pugi::xml_node picture : root.children("svg")) {
    if (!picture.attribute("id")) continue;
    isSet = true;
    BakePicture(job, root, {picture, root});
  }
  if (!isSet) BakePicture(job, root, {root, root});
}

}  // namespace eggshelf
