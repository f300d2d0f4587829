#pragma once

#include <optional>
#include <string>
#include <vector>

#include "bake/model/draft.h"
#include "bake/model/recipe.h"

namespace eggshelf::modelling {

// Where a statement stands. Its indented lines inherit it.
struct Context {
  Mat4 frame{1.f};
  int part = 0;
  std::string prefix;
  std::optional<float> blend;
  int paint = -1;  // the paint that `+`, `-` and `&` edit, under a `paint` line
  bool isOnSurface = false;
  bool isFine = false;
  std::string side;  // "L" or "R" in a mirror
  int depth = 0;
};

// One run of a statement: its evaluated arguments, and the draft to add to. Each reader takes the
// argument of that name, or else the next unnamed one of the right kind. What no reader takes is an
// error afterwards, so a misspelt field never passes unnoticed.
class Call {
 public:
  // The first `skipped` arguments are names, not values.
  Call(const Statement& statement, const Scope& scope, Context context, Draft& draft,
       size_t skipped = 0);

  float Number(const std::string& name, std::optional<float> fallback = {});
  float Positive(const std::string& name, std::optional<float> fallback = {});
  // One number stands for all three; with two, z is the same as x.
  Vec3 Size(const std::string& name, std::optional<Vec3> fallback = {});
  // `y`, `x,y` or `x,y,z`.
  Vec3 Point(const std::string& name, std::optional<Vec3> fallback = {});
  // With its `fade=`. Without a colour, that of the piece before.
  Coating TakeCoating();

  // These are only ever given by name.
  float Option(const std::string& name, float fallback);
  std::optional<Value> Named(const std::string& name);
  bool Flag(const std::string& name);

  std::optional<Value> Take(const std::string& name, Value::Kind kind);
  // All the unnamed numbers and vectors that are left.
  std::vector<Value> Rest();
  // All the named arguments that are left.
  std::vector<std::pair<std::string, Value>> RestNamed();
  Vec3 ToPoint(const std::string& name, const Value& value) const;

  // Adds triangles that were made in the statement's own frame to the current part.
  void AddSkin(Skin skin);
  // A new part under the current one, with its pivot in the statement's frame; gives its index.
  int AddPart(const std::string& name, const Vec3& pivot = Vec3(0.f));

  [[noreturn]] void Fail(const std::string& field, const std::string& problem) const;
  void FailOnLeftovers() const;

  const Statement& statement;
  Context context;
  Draft& draft;
  // The part that `at=name` led to, on which a new top-level part docks.
  int anchorPart = 0;

 private:
  struct Given {
    const Argument* argument;
    Value value;
  };

  template <typename Matches>
  std::optional<Value> TakeFirst(Matches matches);
  Value Numbers(const std::string& name, const std::optional<Value>& value) const;

  std::vector<Given> given_;
};

}  // namespace eggshelf::modelling
