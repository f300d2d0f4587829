/*
 * Runs a model's statements in order and collects the parts and properties they describe in one
 * draft. A block hands each plain line to `RunCopies`, which runs it once per copy through
 * `RunOnce`; that places the line, makes its geometry or opens a part, and then runs the line's
 * children as a block of their own. Variables live in a chain of scopes, while the placement
 * travels down in a `Context` that is passed on by copy, so a line's changes to it reach its
 * children but not its neighbours. The draft, the current model's scope and the values pinned by
 * `like` are shared by the whole run.
 */
#include "bake/model/interpreter.h"

#include <fmt/format.h>

#include <glm/gtc/matrix_transform.hpp>
#include <set>
#include <utility>

#include "bake/bake_job.h"
#include "bake/model/call.h"
#include "bake/model/generators.h"
#include "bake/model/placement.h"

namespace eggshelf::modelling {
namespace {

using Kind = Value::Kind;

// Ends the recursion of a definition or model that uses itself with an error instead of a stack
// overflow. `NamesIn` stops at the same depth.
constexpr int kDeepestNesting = 60;
// The error text in `Repeats` spells this number out, so change both together.
constexpr int kMostRepeats = 500;
constexpr float kToyTriangles = 7400;
constexpr float kToyLightTriangles = 1000;
constexpr float kPropTriangles = 4000;

bool IsOneOf(const std::string& word, std::initializer_list<std::string_view> words) {
  return std::ranges::find(words, word) != words.end();
}

// A word counts as true whatever it says, and numbers are false only when all four are zero: (0,
// 1) is true.
bool IsTrue(const Value& value) {
  if (value.kind == Kind::Color) return !value.coat.IsNone();
  return value.kind == Kind::Word || value.numbers != Vec4(0.f);
}

// One of the copies that `mirror`, `repeat`, `radial` and `fan` ask for.
struct Copy {
  // Multiplied onto the right of the line's frame, so it acts about the origin of that frame.
  Mat4 turn{1.f};
  std::string side;
  std::map<std::string, Value> values;
};

// Removes `key=...` from the statement, or the first value when the statement is `key ...`.
std::optional<float> Extract(Statement& statement, const std::string& key, const Scope& scope) {
  // In `repeat 5` the word itself is the key, so the first unnamed value counts. On a line with
  // another word, only `repeat=5` does.
  const auto found = std::ranges::find_if(statement.arguments, [&](const Argument& argument) {
    return argument.key == key || (statement.word == key && argument.key.empty());
  });
  if (found == statement.arguments.end()) return std::nullopt;
  const Value value = Evaluate(found->text, scope, statement, key);
  if (value.kind != Kind::Numbers) statement.Fail(key, "must be a number");
  // The field must go, or the `Call` built from this statement later would still find it among its
  // arguments.
  statement.arguments.erase(found);
  return value.numbers.x;
}

// The first of the three keys that is present decides, and the others stay on the statement. A
// count of 0 gives an empty list, so the line doesn't run at all.
std::vector<Copy> Repeats(Statement& statement, const Scope& scope) {
  for (const std::string key : {"repeat", "radial", "fan"}) {
    const std::optional<float> count = Extract(statement, key, scope);
    if (!count) continue;
    if (*count < 0.f || *count > kMostRepeats) statement.Fail(key, "must be from 0 to 500");
    const float spread = Extract(statement, "spread", scope).value_or(360.f);
    std::vector<Copy> copies(std::lround(*count));
    for (size_t i = 0; i < copies.size(); ++i) {
      // Runs from 0 to 1 with both ends included. A single copy sits in the middle, at t = 0.5 and
      // u = 0.
      const float t = copies.size() > 1 ? static_cast<float>(i) / (copies.size() - 1) : 0.5f;
      // A full circle is divided by the count, as its last copy would otherwise land on the first:
      // 4 copies stand at 0, 90, 180 and 270 degrees. A smaller spread includes both ends and is
      // centred: 3 copies over 90 degrees stand at -45, 0 and 45.
      const float degrees = spread == 360.f ? 360.f * i / copies.size() : spread * (t - 0.5f);
      if (key != "repeat") {
        copies[i].turn = glm::mat4_cast(AngleAxis(-degrees, key == "fan" ? kForward : kUp));
      }
      copies[i].values = {
          {"i", Value::Number(i)}, {"t", Value::Number(t)}, {"u", Value::Number(2.f * t - 1.f)}};
    }
    return copies;
  }
  // A line that asks for nothing still runs once, unturned and with no variables added.
  return {Copy{}};
}

// Takes the fields that ask for copies off the statement.
std::vector<Copy> Copies(Statement& statement, const Scope& scope) {
  const bool hasFlag = std::erase_if(statement.arguments, [](const Argument& argument) {
    return argument.key.empty() && argument.text == "mirror";
  });
  const std::vector<Copy> repeats = Repeats(statement, scope);
  if (!hasFlag && statement.word != "mirror") return repeats;
  std::vector<Copy> copies;
  // Each side gets the whole list of repeats, so `mirror` with 3 repeats makes 6 copies, the
  // right-hand ones first.
  for (const float side : {1.f, -1.f}) {
    for (Copy copy : repeats) {
      // The flip stands to the left of the turn, so it mirrors the copy after it has been turned.
      // The other order would turn the left side the same way as the right.
      copy.turn = glm::scale(Mat4(1.f), {side, 1.f, 1.f}) * copy.turn;
      copy.side = side > 0.f ? "R" : "L";
      copy.values["side"] = Value::Number(side);
      copies.push_back(std::move(copy));
    }
  }
  return copies;
}

// Serves for one model, as `Run` moves the draft out at its end.
class Interpreter {
 public:
  explicit Interpreter(const RecipeBook& book) : book_(book) {}

  Draft Run(const RecipeBook::Entry& model) {
    const Statement& header = *model.statement;
    const bool isToy = header.word == "toy";
    draft_.name = header.Name();
    draft_.source = &header;
    // Part 0 stands for the model itself and must exist before any line runs. `set` outside other
    // parts therefore writes to the draft's properties.
    draft_.parts.emplace_back().piece.name = draft_.name;
    draft_.triangles = isToy ? kToyTriangles : kPropTriangles;
    draft_.lightTriangles = isToy ? kToyLightTriangles : 0;
    draft_.sharedShade = 0.45f;
    // `RunDefinition` dereferences the lookup of `side` without a check, so a model's scope must
    // have it from the start. `Like` sets it for the same reason.
    Scope scope{model.scope, {{"side", Value::Number(1.f)}}};
    RunModel(header, scope, Context{});
    return std::move(draft_);
  }

 private:
  void RunModel(const Statement& header, Scope& scope, const Context& context) {
    Call call(header, scope, context, draft_, 1);
    Place(call, false);
    // Models nest through `like`, so the outer one is put back once the block is done.
    const Scope* outerModel = std::exchange(modelScope_, &scope);
    RunBlock(header.children, scope, call.context);
    modelScope_ = outerModel;
    // Read last, so that they hold over those of a model that this one is like.
    draft_.triangles = call.Option("tris", draft_.triangles);
    draft_.lightTriangles = call.Option("light", draft_.lightTriangles);
    draft_.sharedShade = call.Option("shade", draft_.sharedShade);
    if (const auto title = call.Take("title", Kind::Word)) {
      draft_.properties.Set("title", title->word);
    }
    SetProperties(call, draft_.properties);
    call.FailOnLeftovers();
  }

  void RunBlock(const std::vector<Statement>& block, Scope& scope, Context context) {
    if (++context.depth > kDeepestNesting && !block.empty()) {
      block[0].Fail(block[0].word, "is nested without end");
    }
    // Holds the result of the latest `if` in this block, even when other lines stand between it
    // and the `else`. It starts as true, so an `else` without an `if` is skipped.
    bool tookIf = true;
    for (const Statement& statement : block) {
      if (statement.word == "let") {
        Let(statement, 0, scope);
      } else if (statement.word == "wear") {
        Wear(statement, scope);
      } else if (statement.word == "like") {
        Like(statement, scope, context);
      } else if (statement.word == "if") {
        tookIf = IsTrue(Evaluate(statement.Name(), scope, statement, "if"));
        // The children share this block's scope, so a `let` inside an `if` still holds after it.
        if (tookIf) RunBlock(statement.children, scope, context);
      } else if (statement.word == "else") {
        if (!tookIf) RunBlock(statement.children, scope, context);
      } else {
        RunCopies(statement, scope, context);
      }
    }
  }

  // `skipped` is how many leading arguments aren't variables. At a model's top level the pinned
  // values are written back after each assignment: where the model sets a colour to red and a
  // `like` gave blue, later lines see blue. A `let` within a nested line has a scope of its own
  // and isn't overruled.
  void Let(const Statement& statement, size_t skipped, Scope& scope) {
    Assign(statement, skipped, scope);
    if (&scope != modelScope_) return;
    for (const auto& [name, value] : pinned_) scope.values[name] = value;
  }

  // A missing palette is reported at the line that asked for it.
  const Statement& Palette(const Statement& user, const std::string& name) const {
    const RecipeBook::Entry* palette = book_.FindPalette(name);
    if (!palette) user.Fail(user.word, "there is no palette named " + name);
    return *palette->statement;
  }

  void Wear(const Statement& statement, Scope& scope) {
    Let(Palette(statement, statement.Name()), 1, scope);
  }

  // Runs another model's lines with some of its variables and colours replaced.
  void Like(const Statement& statement, Scope& scope, const Context& context) {
    const RecipeBook::Entry* original = book_.FindModel(statement.Name());
    if (!original) statement.Fail("like", "there is no model named " + statement.Name());
    Call call(statement, scope, context, draft_, 1);
    Place(call, false);
    // Has the user's scope as its parent, so the palette's values can refer to variables there.
    // The palette goes in first, so that fields named on the line win over it.
    Scope changes{&scope};
    if (const auto palette = call.Take("", Kind::Word)) {
      Assign(Palette(statement, palette->word), 1, changes);
    }
    const auto named = call.RestNamed();
    for (const auto& [name, value] : named) changes.values[name] = value;
    call.FailOnLeftovers();

    const auto outerPinned = pinned_;
    // `insert` leaves keys that are already there, so the values of an outer `like` win over those
    // of the inner one.
    pinned_.insert(changes.values.begin(), changes.values.end());
    // The parent is the scope the original was defined in, not the user's. Values of the user
    // reach the original through the pins.
    Scope inner{original->scope, pinned_};
    inner.values["side"] = Value::Number(1.f);
    std::set<std::string> known;
    NamesIn(*original->statement, known);
    RunModel(*original->statement, inner, call.context);
    pinned_ = outerPinned;
    // Catches misspelt fields, which would otherwise change nothing without a word.
    for (const auto& [name, value] : named) {
      if (!known.contains(name) && !original->scope->Find(name)) {
        call.Fail(name, "is no variable or colour of " + statement.Name());
      }
    }
    // Hands the original's variables on, so that lines after the `like` can use them.
    for (const auto& [name, value] : inner.values) scope.values[name] = value;
  }

  // The variables that a model sets at its top level.
  void NamesIn(const Statement& model, std::set<std::string>& names, int depth = 0) const {
    // Looks at direct children alone, so a name set only inside an `if` isn't found. The fields of
    // a `like` count too, along with the names of its base.
    for (const Statement& line : model.children) {
      if (!IsOneOf(line.word, {"let", "wear", "like"})) continue;
      const Statement& source = line.word == "wear" ? Palette(line, line.Name()) : line;
      for (const Argument& argument : source.arguments) names.insert(argument.key);
      const RecipeBook::Entry* base = line.word == "like" ? book_.FindModel(line.Name()) : nullptr;
      if (base && depth < kDeepestNesting) NamesIn(*base->statement, names, depth + 1);
    }
  }

  void RunCopies(const Statement& written, const Scope& scope, const Context& context) {
    // The children are left out of this copy and passed on separately, which spares copying the
    // whole tree. `Copies` can then erase fields while the book stays as it is.
    Statement line{written.file, written.line, written.prefix, written.word, written.arguments, {}};
    const std::vector<Copy> copies = Copies(line, scope);
    // Every copy starts from the same pieces, and what follows acts on all that they made.
    const std::vector<int> before = draft_.parts[context.part].current;
    std::set<int> after;
    for (const Copy& copy : copies) {
      draft_.parts[context.part].current = before;
      // A fresh scope per copy keeps a `let` made in one from reaching the next.
      Scope inner{&scope, copy.values};
      Context placed = context;
      placed.frame *= copy.turn;
      if (!copy.side.empty()) placed.side = copy.side;
      // A `+` keeps the prefix inherited from an enclosing line; any other prefix replaces it.
      if (!line.prefix.empty() && (line.prefix != "+" || context.prefix.empty())) {
        placed.prefix = line.prefix;
      }
      RunOnce(line, written.children, inner, placed);
      // The part is looked up again because the line may have added parts, which can move the
      // vector's contents.
      const std::vector<int>& current = draft_.parts[context.part].current;
      after.insert(current.begin(), current.end());
    }
    // Without copies nothing has run, so the current pieces stay as they were.
    if (!copies.empty()) draft_.parts[context.part].current.assign(after.begin(), after.end());
  }

  // The order matters: `in` first swaps the frame, placement then builds on it, and only after
  // that are parts opened, so they start from the placed frame.
  void RunOnce(const Statement& line, const std::vector<Statement>& children, Scope& scope,
               const Context& context) {
    const std::string& word = line.word;
    const bool isNamed = IsOneOf(word, {"part", "mark", "in", "drop"});
    const Generator* generator = FindGenerator(word);
    Call call(line, scope, context, draft_, isNamed ? 1 : 0);
    if (word == "in") Enter(call);
    Place(call, generator ? generator->isCentred : IsOneOf(word, {"part", "mark", "at"}));
    WrapInPart(call);
    if (generator) {
      generator->make(call);
      // The prefix and blend were meant for this shape, so its children don't inherit them.
      call.context.prefix.clear();
      call.context.blend.reset();
    } else if (word == "part" || word == "mark") {
      OpenPart(call);
    } else if (word == "drop") {
      Drop(NamedPart(call));
    } else if (word == "set") {
      const int part = call.context.part;
      // These words have done their work by now, in `Copies`, `Enter` or `Place`. Any other word
      // must be a definition.
      SetProperties(call, part > 0 ? draft_.parts[part].piece.properties : draft_.properties);
    } else if (!IsOneOf(word, {"in", "at", "on", "onback", "onside", "ontop", "mirror", "repeat",
                               "radial", "fan"})) {
      RunDefinition(call, scope);
    }
    call.FailOnLeftovers();
    // Runs with the context as the line left it, which is how the children of a `part` end up in
    // that part.
    RunBlock(children, scope, call.context);
  }

  static void SetProperties(Call& call, Properties& properties) {
    for (const auto& [name, value] : call.RestNamed()) properties.Set(name, value.ToText());
  }

  int NamedPart(const Call& call) const {
    const int part = FindPart(draft_, call.statement.Name(), call.context.side);
    if (part < 0) call.Fail(call.statement.Name(), "there is no part or marker of that name");
    return part;
  }

  void Enter(Call& call) {
    const int index = NamedPart(call);
    const Part& part = draft_.parts[index];
    call.context.frame = part.frame;
    call.context.isOnSurface = false;
    // Lines inside a marker use the marker's frame but add to the part it sits on.
    call.context.part = part.isMarker ? part.piece.parent : index;
    // Makes the part's first solid the current one, so the block carries on from it. A part
    // without solids keeps what it had.
    const auto first = std::ranges::find(draft_.solids, call.context.part, &Solid::part);
    if (first != draft_.solids.end()) {
      draft_.parts[call.context.part].current = {static_cast<int>(first - draft_.solids.begin())};
    }
  }

  // A part that is named again is added to, so one part can be made by a repeat.
  int PartNamed(Call& call, const std::string& name) {
    const int known = FindPart(draft_, name);
    if (known >= 0) return known;
    const int part = call.AddPart(name);
    // A new part that is made from the model's own body but anchored to another part becomes that
    // one's child.
    if (call.context.part == 0 && call.anchorPart > 0) {
      draft_.parts[part].piece.parent = call.anchorPart;
    }
    return part;
  }

  void OpenPart(Call& call) {
    const std::string& written = call.statement.Name();
    const bool isNumbered = written.ends_with('#');
    // Under `mirror`, `leg` becomes `legR` and `legL`.
    std::string name = written + call.context.side;
    // A trailing `#` takes the first free number: with `toe0` and `toe1` present, `toe#` tries
    // both and settles on `toe2`. Such a name carries no side.
    for (int number = 0; isNumbered && (number == 0 || FindPart(draft_, name) >= 0); ++number) {
      name = written.substr(0, written.size() - 1) + std::to_string(number);
    }
    const int index = PartNamed(call, name);
    Part& part = draft_.parts[index];
    // A marker doesn't become the context's part, so shapes in its block still go to the part
    // around it.
    if (call.statement.word == "mark") {
      part.isMarker = true;
      part.frame = call.context.frame;
      part.pivot = Vec3(part.frame[3]);
    } else {
      call.context.part = index;
    }
    if (const std::optional<Value> pivot = call.Named("pivot")) {
      part.pivot = Vec3(call.context.frame * Vec4(call.ToPoint("pivot", *pivot), 1.f));
    }
    SetProperties(call, part.piece.properties);
  }

  // `part=name` on any line.
  void WrapInPart(Call& call) {
    const auto written = std::ranges::find(call.statement.arguments, "part", &Argument::key);
    if (!call.Named("part")) return;
    const size_t before = draft_.parts.size();
    call.context.part = PartNamed(call, written->text);
    // Set only on a part that this line created; one that existed keeps its setting.
    if (draft_.parts.size() > before) draft_.parts.back().pivotsOnMiddle = true;
  }

  // Parts are flagged rather than erased, because solids and decals refer to them by index. The
  // search starts behind the part, which relies on children being stored after their parents.
  void Drop(int part) {
    draft_.parts[part].isDropped = true;
    for (size_t i = part + 1; i < draft_.parts.size(); ++i) {
      if (draft_.parts[i].piece.parent == part) Drop(static_cast<int>(i));
    }
  }

  void RunDefinition(Call& call, const Scope& scope) {
    const std::string& word = call.statement.word;
    // A variable may hold the name of a definition, or `none`.
    const Value* variable = scope.Find(word);
    const bool isAlias = variable && variable->kind == Kind::Word;
    const RecipeBook::Entry* definition = book_.FindDefinition(isAlias ? variable->word : word);
    // A variable that is zero or no colour turns the line into nothing. Its values are still
    // taken, so that they don't count as leftovers.
    if (!definition && variable && !IsTrue(*variable)) {
      call.Rest();
      call.RestNamed();
      while (call.Take("", Kind::Color)) continue;
      return;
    }
    if (!definition) call.Fail(isAlias ? variable->word : word, "no such shape or definition");
    // The parent is the model's scope, not the caller's, so variables such as `i` must be handed
    // over as parameters. `side` is passed on by hand.
    Scope inner{modelScope_, {{"side", *scope.Find("side")}}};
    Bind(call, *definition->statement, inner);
    call.FailOnLeftovers();
    try {
      RunBlock(definition->statement->children, inner, call.context);
    } catch (const BakeError& error) {
      // Reports the error at the calling line with the inner message. Below depth 15 it passes
      // through unchanged, or endless nesting would wrap its message at each of up to 60 levels.
      if (call.context.depth > kDeepestNesting / 4) throw;
      call.Fail(word, error.what());
    }
  }

  // A parameter's default says what kind of unnamed value it takes; without one it takes numbers.
  static void Bind(Call& call, const Statement& definition, Scope& scope) {
    // Argument 0 is the definition's name. A parameter without a default is a bare word, so its
    // text is its name.
    for (size_t i = 1; i < definition.arguments.size(); ++i) {
      const auto& [key, text] = definition.arguments[i];
      const std::string& name = key.empty() ? text : key;
      std::optional<Value> fallback;
      // Evaluated in the scope being filled, so a default can use earlier parameters: in `w h=w`,
      // h falls back to the value just bound to w.
      if (!key.empty()) fallback = Evaluate(text, scope, definition, key);
      const std::optional<Value> given = call.Take(name, fallback ? fallback->kind : Kind::Numbers);
      if (!given && !fallback) call.Fail(name, "is missing");
      scope.values[name] = given ? *given : *fallback;
    }
  }

  const RecipeBook& book_;
  Draft draft_;
  // Definitions see the variables of the model that uses them, so `like` recolours them too.
  const Scope* modelScope_ = nullptr;
  // What the `like` lines now running have replaced, by name. `Let` writes these over the model's
  // own values.
  std::map<std::string, Value> pinned_;
};

}  // namespace

Draft Interpret(const RecipeBook& book, const RecipeBook::Entry& model) {
  return Interpreter(book).Run(model);
}

}  // namespace eggshelf::modelling
