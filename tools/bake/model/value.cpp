/*
 * Turns the text of a field into a Value: numbers, a colour or a word. Evaluate takes quoted text
 * as it stands and gives the rest to an Expression, which reads it once from left to right. Its
 * methods call each other from the loosest operator to the tightest and share the position at_.
 * Names are looked up in the Scope, innermost first; unknown ones stay words until an operation
 * needs something else. Faults go to the statement together with the field and the whole text.
 */
#include "bake/model/value.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <vector>

#include "bake/model/recipe.h"

namespace eggshelf::modelling {
namespace {

using Kind = Value::Kind;

// Below 1 towards a violet shadow, never grey; above 1 towards white.
Coat Shade(Coat coat, float factor) {
  const Vec3 color(coat.color);
  // Green falls fastest and blue slowest: a factor of 0.5 gives 0.5, 0.44 and 0.55. Negative
  // factors count as 0, which is black, and from 2 upwards the colour is white.
  const Vec3 dark = glm::pow(Vec3(std::max(factor, 0.f)), Vec3(1.f, 1.2f, 0.85f));
  const Vec3 shaded =
      factor < 1.f ? color * dark : glm::mix(color, Vec3(1.f), std::min(factor - 1.f, 1.f));
  coat.color = Vec4(shaded, coat.color.a);
  return coat;
}

// The same number in 0..1 for the same seed, on every machine.
float Scatter(float seed) {
  // Seeds are rounded to 64ths, so closer ones can give the same number. From here on unsigned
  // integers wrap alike everywhere.
  auto bits = static_cast<uint32_t>(std::lround(seed * 64.f)) + 0x9e3779b9u;
  for (int round = 0; round < 3; ++round) bits = (bits ^ (bits >> 15)) * 0x2c1b3c6du;
  // A float holds 24 bits exactly, so the result cannot round up to 1.
  return static_cast<float>(bits >> 8) / (1 << 24);
}

// Recursive descent, loosest first: `,` then `< >` then `+ -` then `* / %` then `.x` and `:finish`.
class Expression {
 public:
  Expression(const std::string& text, const Scope& scope, const Statement& statement,
             const std::string& field)
      : text_(text), scope_(scope), statement_(statement), field_(field) {}

  Value Whole() {
    Value value = Join(List());
    // Parsing stops at the first character that fits nowhere, so leftover text means a fault, such
    // as a closing bracket too many.
    if (at_ != text_.size()) Fail("cannot be read");
    // One infinite or undefined place spoils the whole sum, so one test covers all four. Words
    // have zeros there and pass.
    if (!std::isfinite(glm::dot(value.numbers, Vec4(1.f)))) Fail("is not a finite number");
    return value;
  }

 private:
  [[noreturn]] void Fail(const std::string& problem) const {
    statement_.Fail(field_, fmt::format("`{}` {}", text_, problem));
  }

  char Next() const { return at_ < text_.size() ? text_[at_] : '\0'; }

  // Moves on only when the next character is among the choices. The result '\0' counts as false,
  // and as no caller offers it, the end of the text is never taken.
  char Take(std::string_view choices) {
    return choices.find(Next()) == std::string_view::npos ? '\0' : text_[at_++];
  }

  std::string Identifier() {
    // Digits may come first, which hex colours need; Atom tries numbers before it asks for a name.
    const size_t start = at_;
    while (std::isalnum(static_cast<unsigned char>(Next())) || Next() == '_') ++at_;
    if (at_ == start) Fail("cannot be read");
    return text_.substr(start, at_ - start);
  }

  const Value& Need(Kind kind, const Value& value) const {
    if (value.kind == kind) return value;
    // An unknown name comes to light here, when it is used where a number or colour is needed.
    if (value.kind == Kind::Word) Fail("uses the unknown name " + value.word);
    Fail("mixes up colours and numbers");
  }

  std::vector<Value> List() {
    std::vector<Value> items = {Comparison()};
    while (Take(",")) items.push_back(Comparison());
    return items;
  }

  Value Join(const std::vector<Value>& items) const {
    // A single item keeps its kind. Several must be numbers and are laid end to end, so (1,2),3
    // gives three.
    if (items.size() == 1) return items[0];
    Value joined{.count = 0};
    for (const Value& item : items) {
      for (int i = 0; i < Need(Kind::Numbers, item).count; ++i) {
        if (joined.count == 4) Fail("has too many numbers");
        joined.numbers[joined.count++] = item.numbers[i];
      }
    }
    return joined;
  }

  Value Comparison() {
    const Value left = Sum();
    // Taken once, not in a loop: in 1<2<3 the second sign stays unread and Whole reports it.
    const char sign = Take("<>");
    return sign ? Apply(sign, left, Sum()) : left;
  }

  Value Sum() {
    // The loop groups from the left, so 5-2-1 is 2.
    Value value = Product();
    while (const char sign = Take("+-")) value = Apply(sign, value, Product());
    return value;
  }

  Value Product() {
    Value value = Suffixed();
    while (const char sign = Take("*/%")) value = Apply(sign, value, Suffixed());
    return value;
  }

  Value Apply(char sign, Value left, const Value& right) const {
    // The right side must be numbers even for a colour, so a colour can be multiplied by a number
    // but not the reverse.
    const Vec4 b = Need(Kind::Numbers, right).numbers;
    if (left.kind == Kind::Color && sign == '*') {
      left.coat = Shade(left.coat, b.x);
      return left;
    }
    Need(Kind::Numbers, left);
    left.count = std::max(left.count, right.count);
    for (int i = 0; i < 4; ++i) {
      float& a = left.numbers[i];
      // A single number keeps all four places in step, so (1,2)*3 gives 3 and 6. Places beyond the
      // count become 0, or dividing two pairs would leave 0/0 there and fail the test in Whole.
      if (left.count > 1 && i >= left.count)
        a = 0.f;
      else if (sign == '+')
        a += b[i];
      else if (sign == '-')
        a -= b[i];
      else if (sign == '*')
        a *= b[i];
      else if (sign == '/')
        a /= b[i];
      else if (sign == '%')
        a = std::fmod(a, b[i]);
      else
        a = sign == '<' ? a < b[i] : a > b[i];
    }
    return left;
  }

  Value Suffixed() {
    // The minus takes in the suffix, so -a.x negates the x of a, and it may be repeated.
    if (Take("-")) return Apply('*', Value::Number(-1.f), Suffixed());
    Value value = Atom();
    if (Take(".")) {
      const size_t axis = std::string("xyz").find(Identifier());
      if (axis == std::string::npos) Fail("asks for something other than .x, .y or .z");
      // A single number gives itself for each axis, since it fills all places.
      return Value::Number(Need(Kind::Numbers, value).numbers[static_cast<int>(axis)]);
    }
    if (Take(":")) value.coat = Finished(Need(Kind::Color, value).coat.color, Identifier());
    return value;
  }

  Coat Finished(const Vec4& color, const std::string& finish) const {
    if (finish == "vinyl") return {color, 1.f, 0.f, 0.f};
    if (finish == "satin") return {color, 0.35f, 0.f, 0.f};
    if (finish == "matte") return {color, 0.f, 0.f, 0.f};
    if (finish == "metal") return {color, 1.f, 1.f, 0.f};
    if (finish == "glow") return {color, 0.5f, 0.f, 1.f};
    Fail("has a finish other than vinyl, satin, matte, metal or glow");
  }

  Value Atom() {
    if (Take("(")) return Join(Bracketed());
    if (Take("#")) return HexColor(Identifier());
    if (std::isdigit(static_cast<unsigned char>(Next())) || Next() == '.') {
      float number = 0.f;
      // Reads the same in any locale and tells where the number ends.
      const auto read = std::from_chars(&text_[at_], text_.data() + text_.size(), number);
      at_ = read.ptr - text_.data();
      return Value::Number(number);
    }
    const std::string name = Identifier();
    // Arguments stay a list here, whereas plain brackets join theirs; a pair in its own brackets
    // is therefore one argument.
    if (Take("(")) return Function(name, Bracketed());
    const Value* known = scope_.Find(name);
    // Not a fault yet, because a field may want a word.
    return known ? *known : Value{.kind = Kind::Word, .word = name};
  }

  std::vector<Value> Bracketed() {
    std::vector<Value> items = List();
    if (!Take(")")) Fail("cannot be read");
    return items;
  }

  Value HexColor(std::string digits) const {
    // Six digits mean opaque. The digits are checked before std::stoi sees them, as it would throw
    // on others; 88 becomes 136 / 255, about 0.53.
    if (digits.size() == 6) digits += "ff";
    if (digits.size() != 8 || digits.find_first_not_of("0123456789abcdefABCDEF") != digits.npos) {
      Fail("is not a colour like #ff8800");
    }
    Value value{.kind = Kind::Color};
    for (int i = 0; i < 4; ++i) {
      value.coat.color[i] = std::stoi(digits.substr(2 * i, 2), nullptr, 16) / 255.f;
    }
    return value;
  }

  Value Function(const std::string& name, std::vector<Value> in) const {
    const auto number = [&](size_t i) { return Need(Kind::Numbers, in[i]).numbers.x; };
    if (name == "pick" && in.size() > 1) {
      // The index is rounded, loses its sign and wraps: with three choices, 4 gives the second.
      // The size test keeps the divisor above 0.
      return in[1 + std::lround(std::abs(number(0))) % (in.size() - 1)];
    }
    if (name == "mix" && in.size() == 3) {
      // Both values must be of one kind. Coats and numbers are both mixed, whichever of them the
      // kind uses, and the amount is not held to 0..1.
      in[0].coat = Mix(in[0].coat, Need(in[0].kind, in[1]).coat, number(2));
      in[0].numbers = glm::mix(in[0].numbers, in[1].numbers, number(2));
      in[0].count = std::max(in[0].count, in[1].count);
      return in[0];
    }
    // These use the first number of each argument. A known name with the wrong number of arguments
    // falls through to the fault at the end.
    if (in.size() == 1) {
      if (name == "sin") return Value::Number(std::sin(glm::radians(number(0))));
      if (name == "cos") return Value::Number(std::cos(glm::radians(number(0))));
      if (name == "abs") return Value::Number(std::abs(number(0)));
      if (name == "sqrt") return Value::Number(std::sqrt(number(0)));
      if (name == "floor") return Value::Number(std::floor(number(0)));
      if (name == "rand") return Value::Number(Scatter(number(0)));
    }
    if (in.size() == 2) {
      if (name == "min") return Value::Number(std::min(number(0), number(1)));
      if (name == "max") return Value::Number(std::max(number(0), number(1)));
    }
    Fail(fmt::format("calls {}, but no such function takes {} values", name, in.size()));
  }

  // References to what Evaluate was given, so an Expression must not outlive that call.
  const std::string& text_;
  const Scope& scope_;
  const Statement& statement_;
  const std::string& field_;
  size_t at_ = 0;
};

}  // namespace

Coat Mix(const Coat& from, const Coat& to, float amount) {
  return {glm::mix(from.color, to.color, amount), glm::mix(from.gloss, to.gloss, amount),
          glm::mix(from.metal, to.metal, amount), glm::mix(from.glow, to.glow, amount)};
}

std::string Value::ToText() const {
  if (kind == Kind::Word) return word;
  if (kind == Kind::Color) {
    // Adding a half rounds to the nearest byte. Alpha and finish are not written, so the text does
    // not carry a whole coat.
    const glm::ivec3 bytes(Vec3(coat.color) * 255.f + 0.5f);
    return fmt::format("#{:02x}{:02x}{:02x}", bytes.r, bytes.g, bytes.b);
  }
  std::string text;
  for (int i = 0; i < count; ++i) text += fmt::format("{}{:g}", i > 0 ? "," : "", numbers[i]);
  return text;
}

const Value* Scope::Find(const std::string& name) const {
  const auto found = values.find(name);
  // An inner value hides an outer one of the same name. The pointer leads into the map, so it
  // lasts no longer than the entry.
  if (found != values.end()) return &found->second;
  return outer ? outer->Find(name) : nullptr;
}

Value Evaluate(const std::string& text, const Scope& scope, const Statement& statement,
               const std::string& field) {
  // The size test keeps a lone quote from counting as both ends.
  if (text.size() >= 2 && text.front() == '"' && text.back() == '"') {
    return {.kind = Value::Kind::Word, .word = text.substr(1, text.size() - 2)};
  }
  return Expression(text, scope, statement, field).Whole();
}

}  // namespace eggshelf::modelling
