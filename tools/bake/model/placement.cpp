/*
 * Works out where a shape goes by changing the frame in its call's context. Place applies the
 * fields in a fixed order, and moves, turns and scales are multiplied on the right, so each acts
 * along the axes left by those before it. A shape is thus scaled along its own axes and turned
 * about the place it was moved to.
 */
#include "bake/model/placement.h"

#include <glm/gtc/matrix_transform.hpp>

#include "bake/model/call.h"
#include "bake/model/decals.h"

namespace eggshelf::modelling {
namespace {

Mat4 Turn(const Vec3& degrees) { return glm::mat4_cast(Euler(degrees)); }

void MoveTo(Call& call, const Value& place) {
  Context& context = call.context;
  if (place.kind != Value::Kind::Word) {
    context.frame = glm::translate(context.frame, call.ToPoint("at", place));
    return;
  }
  const int part = FindPart(call.draft, place.word, context.side);
  if (part < 0) call.Fail("at", "there is no marker or part named " + place.word);
  const Part& anchor = call.draft.parts[part];
  // A marker is not an anchor itself; the part that holds it is.
  call.anchorPart = anchor.isMarker ? anchor.piece.parent : part;
  // A name replaces the whole frame, so moves made before it are lost and those after it start
  // from the named part.
  context.frame = anchor.frame;
  context.isOnSurface = false;
}

bool MoveOntoSurface(Call& call) {
  struct Approach {
    const char* field;
    Vec3 before;  // turns the frame's z into the direction of the ray
    Vec3 after;
  };
  // Tried in this order, and the first one given wins. Only `ontop` turns the frame back once the
  // point is found.
  const Approach approaches[] = {{"on", {0, 0, 0}, {0, 0, 0}},
                                 {"onback", {0, 180, 0}, {0, 0, 0}},
                                 {"onside", {0, -90, 0}, {0, 0, 0}},
                                 {"ontop", {90, 0, 0}, {-90, 0, 0}}};
  for (const Approach& approach : approaches) {
    const std::optional<Value> place = call.statement.word == approach.field
                                           ? call.Take("place", Value::Kind::Numbers)
                                           : call.Named(approach.field);
    if (!place) continue;
    const Vec2 at(call.ToPoint(approach.field, *place));
    const Mat4 frame = call.context.frame * Turn(approach.before);
    call.context.frame = FrameOnSurface(call, approach.field, frame, at, call.Option("lean", 1.f)) *
                         Turn(approach.after);
    call.context.isOnSurface = true;
    return true;
  }
  return false;
}

}  // namespace

int FindPart(const Draft& draft, const std::string& name, const std::string& side) {
  for (size_t i = 1; i < draft.parts.size(); ++i) {
    const Part& part = draft.parts[i];
    if (part.piece.name == name + side && !part.isDropped) return static_cast<int>(i);
  }
  // With side L, `arm` is looked up as armL and then as plain arm. The second search has no side,
  // so it goes no further.
  return side.empty() ? -1 : FindPart(draft, name);
}

void Place(Call& call, bool isCentred) {
  Context& context = call.context;
  for (const Argument& argument : call.statement.arguments) {
    // A marker may share its name with a colour, so the name is taken as written.
    const bool isBare = call.statement.word == "at" && argument.key.empty();
    if (isBare && FindPart(call.draft, argument.text, context.side) >= 0) {
      call.Flag(argument.text);
      MoveTo(call, {.kind = Value::Kind::Word, .word = argument.text});
    } else if (const auto place = argument.key == "at" ? call.Named("at") : std::nullopt) {
      const Value name{.kind = Value::Kind::Word, .word = argument.text};
      // A word that reads as a colour is looked up by its text, as a name.
      MoveTo(call, place->kind == Value::Kind::Color ? name : *place);
    }
  }
  if (MoveOntoSurface(call)) {
    // The place on the surface stands for the centre.
    if (const auto offset = call.Named("offset")) MoveTo(call, *offset);
  } else if (isCentred) {
    context.frame = glm::translate(context.frame, call.Point("centre", kZero));
  }
  if (const std::optional<Value> turn = call.Named("rot")) {
    const Vec3 degrees = call.ToPoint("rot", *turn);
    // A single number turns about z, so rot=30 means 0,0,30. It is taken from the y of the
    // converted point.
    context.frame *= Turn(turn->count == 1 ? Vec3(0.f, 0.f, degrees.y) : degrees);
  }
  if (const std::optional<Value> scale = call.Named("scale")) {
    const Vec3 factors = scale->count == 2 ? Vec3(Vec2(scale->numbers), 1.f) : Vec3(scale->numbers);
    // A factor of 0 would flatten the frame and leave it without an inverse. Negative factors are
    // allowed.
    if (factors.x * factors.y * factors.z == 0.f)
      call.Fail("scale", "must be numbers other than 0");
    context.frame = glm::scale(context.frame, factors);
  }
  if (const std::optional<Value> blend = call.Named("blend")) context.blend = blend->numbers.x;
  // A statement can switch this on but not off, whereas a blend replaces the one before.
  context.isFine |= call.Flag("fine");
}

}  // namespace eggshelf::modelling
