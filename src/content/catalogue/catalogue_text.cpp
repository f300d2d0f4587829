/*
 * Parses the catalogue's line-based files. Line hands out words from left to right, and Reader
 * picks a method by the first word, which then consumes the rest. Many lines fill in the latest
 * set or pack, so they must follow the line that begins it. Errors raised on the way know nothing
 * of their place; Read adds the file and the line number, then checks that the sets are complete.
 */
#include "content/catalogue/catalogue_text.h"

#include <algorithm>
#include <iomanip>
#include <map>
#include <set>
#include <sstream>

#include "engine/core/error.h"
#include "game/loading/asset_load_utility.h"

namespace eggshelf {
namespace {

// The words of one line, taken from left to right.
class Line {
 public:
  explicit Line(const std::string& text) : in_(text) {}

  // A # starts a comment only where a word could begin, so "a#b" stays one word. Skipping blanks
  // first lets trailing spaces count as the end.
  bool IsOver() { return (in_ >> std::ws).eof() || in_.peek() == '#'; }

  std::string Word() {
    std::string word;
    // Quotes allow spaces in a word: "Sea Life" in quotes is one word, without them two.
    if (IsOver() || !(in_ >> std::quoted(word))) throw Error("the line ends too soon");
    return word;
  }
  void Expect(const std::string& wanted) {
    if (Word() != wanted) throw Error("\"{}\" is missing", wanted);
  }

  template <class T>
  T Number() {
    const std::string word = Word();
    std::istringstream digits(word);
    T number{};
    // The number must use up the whole word: as an int, "12" passes, while "1.5" and "12x" leave
    // characters over and fail. A value too large for the type fails too.
    if (!(digits >> number) || !digits.eof()) throw Error("\"{}\" is no fitting number", word);
    return number;
  }
  template <class T>
  std::vector<T> Numbers() {
    // At least one number is required. The list then runs on while the next word starts with a
    // digit, so in "start 0.1 0.2 step 0.3" it stops at "step".
    std::vector<T> numbers{Number<T>()};
    while (!IsOver() && std::isdigit(in_.peek())) numbers.push_back(Number<T>());
    return numbers;
  }
  // Braces guarantee evaluation from left to right, which parentheses would not; the other braced
  // lists that read several words depend on this as well.
  Vec2 Pair() { return {Number<float>(), Number<float>()}; }

  Color Colour() {
    const std::string word = Word();
    // Checked beforehand because stoul accepts a sign or a 0x prefix and quietly stops at the
    // first bad character.
    if (word.size() != 6 || word.find_first_not_of("0123456789abcdefABCDEF") != word.npos) {
      throw Error("\"{}\" is no colour such as ff8420", word);
    }
    return Rgb(std::stoul(word, nullptr, 16));
  }

 private:
  std::istringstream in_;
};

class Reader {
 public:
  explicit Reader(CatalogueText& catalogue) : out_(catalogue) {}

  void ReadLine(Line line) {
    static const std::map<std::string, void (Reader::*)(Line&)> kLines = {
        {"table", &Reader::Table},       {"set", &Reader::Set},
        {"toys", &Reader::Toys},         {"palette", &Reader::SetPalette},
        {"variants", &Reader::Variants}, {"order", &Reader::Order},
        {"chances", &Reader::Chances},   {"wall", &Reader::Wall},
        {"unlock", &Reader::Unlock},     {"toys_per_wall", &Reader::ToysPerWall},
        {"repeat", &Reader::Repeat},     {"pack", &Reader::Pack},
        {"sticker", &Reader::Sticker},   {"glitter", &Reader::Glitter},
        {"wrapper", &Reader::Wrapper},   {"chocolate", &Reader::Chocolate}};
    if (line.IsOver()) return;
    const std::string word = line.Word();
    if (!kLines.contains(word)) throw Error("no line begins with \"{}\"", word);
    (this->*kLines.at(word))(line);
    // The handler took its words from this same line, so whatever is left was not expected.
    if (!line.IsOver()) throw Error("\"{}\" is one word too many", line.Word());
  }

 private:
  CatalogueText::Set& CurrentSet() {
    if (out_.sets.empty()) throw Error("this line belongs under a set");
    return out_.sets.back();
  }

  void Table(Line& line) {
    // A repeated name overwrites the table for the sets that follow; earlier sets hold copies and
    // keep their chances.
    EpicChanceData& table = tables_[line.Word()];
    line.Expect("start");
    table.startChances = line.Numbers<float>();
    line.Expect("step");
    table.chanceSteps = line.Numbers<float>();
  }

  void Set(Line& line) {
    const std::string typeName = line.Word();
    SetLook look;
    // Folds two cases into one: a name that does not parse, and one that parses to Unknown.
    look.type = ParseModelSetType(typeName).value_or(ModelSetType::Unknown);
    if (look.type == ModelSetType::Unknown) throw Error("\"{}\" is no set type", typeName);
    look.name = line.Word();
    for (const CatalogueText::Set& earlier : out_.sets) {
      if (earlier.look.type == look.type) throw Error("{} is there already", typeName);
      if (earlier.look.name == look.name) throw Error("another set is called \"{}\"", look.name);
      // A reskin takes over its base's variants, provided that the base stands earlier. A variants
      // line of its own can still replace them.
      if (earlier.look.type != BaseTypeOf(look.type)) continue;
      look.foil = earlier.look.foil;
      look.crash = earlier.look.crash;
      look.capsule = earlier.look.capsule;
    }
    out_.sets.emplace_back().look = look;
  }

  // The bake has added each toy's name and fight star, so that no model is loaded to learn them.
  void Toys(Line& line) {
    const std::string file = line.Word();
    while (!line.IsOver()) {
      const std::string name = line.Word();
      if (!toyNames_.insert(name).second) throw Error("another toy is named {} already", name);
      // With the file word "pets", the words "Cat 2" give the model key "toys/pets#Cat" and a
      // fight star of 2.
      CurrentSet().look.toys.push_back(
          {name, fmt::format("toys/{}#{}", file, name), line.Number<int>()});
    }
  }

  void SetPalette(Line& line) {
    CurrentSet().look.palette = {line.Colour(), line.Colour(), line.Colour(), line.Colour()};
  }

  void Wrapper(Line& line) {
    SetLook& look = CurrentSet().look;
    look.print = line.Word();
    look.emblem = line.Word();
  }

  void Chocolate(Line& line) { CurrentSet().look.chocolate = line.Colour(); }

  void Variants(Line& line) {
    SetLook& look = CurrentSet().look;
    for (std::string* variant : {&look.foil, &look.crash, &look.capsule}) *variant = line.Word();
  }

  void Order(Line& line) {
    for (const int toy : line.Numbers<int>()) {
      if (toy < 1 || toy > ModelSet::kToysPerSet) throw Error("a set has no toy {}", toy);
      // The file counts toys from 1 and the game from 0, so 3 is stored as 2.
      CurrentSet().order.push_back(toy - 1);
    }
  }

  void Chances(Line& line) {
    const std::string name = line.Word();
    if (!tables_.contains(name)) throw Error("no table above is named {}", name);
    CurrentSet().chances = tables_.at(name);
  }

  void Wall(Line& line) { out_.walls.push_back({line.Word(), line.Colour()}); }

  void Unlock(Line& line) {
    std::ranges::copy(line.Numbers<int>(), std::back_inserter(out_.unlockLevels));
    // Levels from earlier unlock lines are included, so the sequence may not fall across lines
    // either; equal neighbours are allowed.
    if (!std::ranges::is_sorted(out_.unlockLevels)) throw Error("the levels must not fall");
  }

  void ToysPerWall(Line& line) {
    out_.toysPerWall = line.Number<int>();
    if (out_.toysPerWall < 1) throw Error("a wall costs at least one toy");
  }

  void Repeat(Line& line) {
    auto& ranges = out_.repeats.emplace_back().diaposons;
    int sets = 0;
    while (!line.IsOver()) {
      ranges.push_back({line.Number<int>(), line.Number<int>()});
      // The end is exclusive: the pairs "0 3" and "5 7" count 3 + 2 = 5 sets. The total has to
      // match a wall exactly.
      sets += ranges.back().endId - ranges.back().startId;
    }
    if (sets != ModelSetData::kSetsPerKeeper) throw Error("{} sets do not fill a wall", sets);
  }

  void Pack(Line& line) { out_.stickerPacks.emplace_back().name = line.Word(); }

  void Sticker(Line& line) {
    if (out_.stickerPacks.empty()) throw Error("this line belongs under a pack");
    StickerInfo& sticker = out_.stickerPacks.back().stickerInfos.emplace_back();
    sticker.sprite = line.Word();
    const Vec2 size = line.Pair();
    sticker.scale = Vec3(size, size.x);  // It reaches as far round the toy as it is wide.
    // Appended, so any text that the key starts with by default is kept.
    sticker.rewardKey += AssetLoadUtility::GetName(sticker.sprite);
  }

  void Glitter(Line& line) {
    // Reads the words shared with a plain sticker first and also makes sure that there is a pack,
    // so back() below is the sticker just added.
    Sticker(line);
    StickerInfo& sticker = out_.stickerPacks.back().stickerInfos.back();
    sticker.isFlipBook = true;
    sticker.glitteryOutline.x = 0.6f;  // Leaves a white rim outside the glitter.
    sticker.glitterMap = line.Word();
    sticker.flipBookScale = line.Pair();
    sticker.flipSpeed = line.Number<float>();
  }

  CatalogueText& out_;
  // Tables last for one call of Read, so a chances line can only name a table from earlier in the
  // same file.
  std::map<std::string, EpicChanceData> tables_;
  std::set<std::string> toyNames_;
};

// Names the first thing lacking, or gives null for a complete set. Palette colours all start out
// white, so an equal main and backdrop is taken as no palette line. Foil alone is tested for the
// variants because one line sets all three.
const char* WhatIsMissing(const CatalogueText::Set& set) {
  if (set.look.toys.size() != ModelSet::kToysPerSet) return "exactly five toys";
  if (set.look.palette.main == set.look.palette.backdrop) return "a palette";
  if (set.look.foil.empty()) return "variants";
  if (set.order.empty()) return "an order";
  if (set.chances.startChances.empty()) return "chances";
  return nullptr;
}

}  // namespace

void CatalogueText::Read(const std::string& file, const std::string& text) {
  Reader reader(*this);
  std::istringstream lines(text);
  std::string line;
  for (int number = 1; std::getline(lines, line); ++number) {
    try {
      reader.ReadLine(Line(line));
    } catch (const Error& error) {
      throw Error("{}, line {}: {}", file, number, error.what());
    }
  }
  for (const Set& set : sets) {
    if (const char* missing = WhatIsMissing(set)) {
      throw Error("{}: the set {} needs {}", file, ToString(set.look.type), missing);
    }
  }
}

}  // namespace eggshelf
