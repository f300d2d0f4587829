/*
 * Hands out the arguments of one modelling statement to the code that carries it out. The
 * constructor evaluates them all into given_, and each taking method removes what it returns, so
 * an argument is used once and the order of the calls decides who gets the unnamed ones.
 * FailOnLeftovers comes last and reports what nobody took. AddSkin and AddPart then bring results
 * from the statement's own frame into the shared draft.
 */
#include "bake/model/call.h"

#include <algorithm>

namespace eggshelf::modelling {

using Kind = Value::Kind;

Call::Call(const Statement& statement, const Scope& scope, Context context, Draft& draft,
           size_t skipped)
    : statement(statement), context(std::move(context)), draft(draft) {
  for (size_t i = skipped; i < statement.arguments.size(); ++i) {
    const Argument& argument = statement.arguments[i];
    const std::string& field = argument.key.empty() ? statement.word : argument.key;
    // Keeps a pointer into the caller's statement, which therefore has to outlive this call.
    given_.push_back({&argument, Evaluate(argument.text, scope, statement, field)});
  }
}

template <typename Matches>
std::optional<Value> Call::TakeFirst(Matches matches) {
  const auto found = std::find_if(given_.begin(), given_.end(), matches);
  if (found == given_.end()) return std::nullopt;
  // The value is moved out first, since erase destroys the entry. The others keep their written
  // order.
  Value value = std::move(found->value);
  given_.erase(found);
  return value;
}

std::optional<Value> Call::Named(const std::string& name) {
  return TakeFirst([&](const Given& given) { return given.argument->key == name; });
}

// A named argument wins whatever its kind, so callers still check the kind; otherwise the first
// unnamed one of the right kind is taken. An empty name skips the lookup, as it would match any
// unnamed argument.
std::optional<Value> Call::Take(const std::string& name, Kind kind) {
  if (std::optional<Value> named = name.empty() ? std::nullopt : Named(name)) return named;
  return TakeFirst(
      [&](const Given& given) { return given.argument->key.empty() && given.value.kind == kind; });
}

bool Call::Flag(const std::string& name) {
  const auto isFlag = [&](const Given& given) {
    // Compares the text as written, so it makes no difference what the word evaluates to.
    return given.argument->key.empty() && given.argument->text == name;
  };
  return TakeFirst(isFlag).has_value();
}

// Code after a Fail, here and in the callers, counts on it not returning: the line below the
// missing case reads the value.
Value Call::Numbers(const std::string& name, const std::optional<Value>& value) const {
  if (!value) {
    // A misspelt variable reads as a word, and is the likelier fault.
    for (const Given& given : given_) {
      if (given.value.kind == Kind::Word) Fail(name, "unknown name " + given.value.word);
    }
    Fail(name, "is missing");
  }
  if (value->kind != Kind::Numbers) Fail(name, "must be a number, not " + value->ToText());
  return *value;
}

float Call::Number(const std::string& name, std::optional<float> fallback) {
  const std::optional<Value> value = Take(name, Kind::Numbers);
  // The fallback stands in only for an absent value; one that is present but wrong still fails.
  if (!value && fallback) return *fallback;
  if (Numbers(name, value).count != 1) Fail(name, "must be one number, not " + value->ToText());
  return value->numbers.x;
}

float Call::Positive(const std::string& name, std::optional<float> fallback) {
  const float number = Number(name, fallback);
  if (number <= 0.f) Fail(name, "must be above 0");
  return number;
}

Vec3 Call::Size(const std::string& name, std::optional<Vec3> fallback) {
  const std::optional<Value> value = Take(name, Kind::Numbers);
  if (!value && fallback) return *fallback;
  Vec3 size(Numbers(name, value).numbers);
  // Two numbers are width and height, and the depth follows the width: 2 3 becomes (2, 3, 2).
  if (value->count == 2) size.z = size.x;
  if (glm::any(glm::lessThanEqual(size, Vec3(0.f)))) Fail(name, "must be above 0");
  return size;
}

Vec3 Call::ToPoint(const std::string& name, const Value& value) const {
  const Vec3 numbers(Numbers(name, value).numbers);
  // A single number is a height: 5 becomes (0, 5, 0).
  return value.count == 1 ? Vec3(0.f, numbers.x, 0.f) : numbers;
}

Vec3 Call::Point(const std::string& name, std::optional<Vec3> fallback) {
  const std::optional<Value> value = Take(name, Kind::Numbers);
  return !value && fallback ? *fallback : ToPoint(name, Numbers(name, value));
}

float Call::Option(const std::string& name, float fallback) {
  // Looks by name only, so a loose number is never mistaken for an option.
  const std::optional<Value> value = Named(name);
  return value ? Numbers(name, value).numbers.x : fallback;
}

Coating Call::TakeCoating() {
  const auto coatOf = [&](const std::string& name, const Value& value) {
    if (value.kind != Kind::Color) Fail(name, value.ToText() + " is not a colour");
    return value.coat;
  };
  Coating coating;
  const std::vector<int>& current = draft.parts[context.part].current;
  if (const std::optional<Value> color = Take("color", Kind::Color)) {
    coating.coat = coatOf("color", *color);
  } else if (!current.empty()) {
    // Without a colour of its own, the statement takes the coat of the last solid in the part's
    // current list.
    coating.coat = draft.solids[current.back()].coating.coat;
  }
  if (const std::optional<Value> fade = Named("fade"); fade && !coatOf("fade", *fade).IsNone()) {
    coating.fade = fade->coat;
  }
  return coating;
}

std::vector<Value> Call::Rest() {
  std::vector<Value> rest;
  while (std::optional<Value> value = Take("", Kind::Numbers)) rest.push_back(*value);
  return rest;
}

// Takes every named argument that is left, so the fields with a known name must be taken before.
std::vector<std::pair<std::string, Value>> Call::RestNamed() {
  std::vector<std::pair<std::string, Value>> rest;
  for (const Given& given : given_) {
    if (!given.argument->key.empty()) rest.emplace_back(given.argument->key, given.value);
  }
  std::erase_if(given_, [](const Given& given) { return !given.argument->key.empty(); });
  return rest;
}

void Call::AddSkin(Skin skin) {
  // Normals need the inverse transpose to stay upright on a stretched surface: doubling x turns
  // the direction (1, 1, 0) into (0.5, 1, 0), which is then normalised.
  const glm::mat3 turn = glm::transpose(glm::inverse(glm::mat3(context.frame)));
  for (Skin::Vertex& vertex : skin.vertices) {
    vertex.position = Vec3(context.frame * Vec4(vertex.position, 1.f));
    vertex.normal = glm::normalize(turn * vertex.normal);
  }
  // A mirroring frame turns triangles inside out. Reversing the whole list flips each one back: 0
  // 1 2 3 4 5 becomes 5 4 3 2 1 0.
  if (glm::determinant(turn) < 0.f) std::reverse(skin.indices.begin(), skin.indices.end());
  draft.parts[context.part].readyMade.Append(skin);
}

// Returns the new part's index in the draft. The context stays as it is, so a later AddSkin on
// this call still goes to the old part.
int Call::AddPart(const std::string& name, const Vec3& pivot) {
  Part& part = draft.parts.emplace_back();
  part.piece.name = name;
  part.piece.parent = context.part;
  part.frame = context.frame;
  part.pivot = Vec3(context.frame * Vec4(pivot, 1.f));
  return static_cast<int>(draft.parts.size()) - 1;
}

void Call::Fail(const std::string& field, const std::string& problem) const {
  // With the statement word ball, the field radius is reported as "ball radius", and the field
  // ball just as "ball".
  statement.Fail(field == statement.word ? field : statement.word + " " + field, problem);
}

void Call::FailOnLeftovers() const {
  if (given_.empty()) return;
  const auto& [argument, value] = given_.front();
  if (!argument->key.empty()) Fail(argument->key, "no such field");
  Fail(argument->text, value.kind == Kind::Word ? "unknown name" : "one value too many");
}

}  // namespace eggshelf::modelling
