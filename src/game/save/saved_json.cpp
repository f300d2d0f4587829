/*
 * Turns saved values into JSON text and back. The `Members` overloads name each record's fields,
 * and both the `Writer` and the `Read` functions walk them, so the two directions cannot drift
 * apart. `Encode` wraps the value in an object beside a version, and `Decode` takes out the value
 * alone, without looking at the version. The encoder for stickers keeps its text between calls and
 * redoes only what follows the first change.
 */
#include "game/save/saved_json.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <utility>

namespace eggshelf::saved {
namespace {

using Json = nlohmann::json;

// Ignores const, so that one `Members` overload takes a const record for writing and a mutable one
// for reading.
template <class T, class Record>
concept Is = std::same_as<std::remove_const_t<T>, Record>;

// The stored members of each record, in stored order. One list serves reading and writing.
#define MEMBER(name) visit(#name, record.name)

// The member's own name becomes the key in the JSON, so renaming a member makes `Read` miss what
// was stored under the old name.
void Members(Is<Vec2> auto& record, auto&& visit) {
  MEMBER(x);
  MEMBER(y);
}

void Members(Is<Vec3> auto& record, auto&& visit) {
  MEMBER(x);
  MEMBER(y);
  MEMBER(z);
}

void Members(Is<Quat> auto& record, auto&& visit) {
  MEMBER(x);
  MEMBER(y);
  MEMBER(z);
  MEMBER(w);
}

void Members(Is<NewItem> auto& record, auto&& visit) {
  MEMBER(name);
  MEMBER(isNew);
  MEMBER(setType);
  MEMBER(locationSpot);
  MEMBER(shelfId);
}

void Members(Is<SavedSticker> auto& record, auto&& visit) {
  MEMBER(modelName);
  MEMBER(stickerName);
  MEMBER(shelfId);
  MEMBER(localPosition);
  MEMBER(localRotation);
  MEMBER(stickerAngleOffset);
  MEMBER(localScale);
  MEMBER(mainLocalScale);
  MEMBER(stickerMeshIndex);
  MEMBER(flipBookScale);
  MEMBER(flipBookSpeed);
  MEMBER(flipBookTextureScale);
  MEMBER(sdfTextureName);
  MEMBER(isDuplicate);
}

void Members(Is<SavedShelfKeeper> auto& record, auto&& visit) { MEMBER(name); }

void Members(Is<SavedModelSet> auto& record, auto&& visit) {
  MEMBER(setType);
  MEMBER(shelfId);
  MEMBER(modelId);
  MEMBER(rewardedModels);
  MEMBER(countOfSavedRewardModels);
}

void Members(Is<Tutorial> auto& record, auto&& visit) {
  MEMBER(chooseEggShowed);
  MEMBER(foilEggShowed);
  MEMBER(crashEggShowed);
  MEMBER(openCapsuleShowed);
  MEMBER(linkModelShowed);
  MEMBER(stickModelShowed);
  MEMBER(dragonFoilShowed);
  MEMBER(pokeballFoilShowed);
  MEMBER(lozaFoilShowed);
  MEMBER(frescaFoilShowed);
  MEMBER(roboFoilShowed);
  MEMBER(lightningCrashShowed);
  MEMBER(blastersCrashShowed);
  MEMBER(frogsCrashShowed);
  MEMBER(tntCrashShowed);
  MEMBER(hooverCrashShowed);
  MEMBER(locationDragShowed);
  MEMBER(physalisHoldShowed);
  MEMBER(fortuneWheelShowed);
  MEMBER(chooseDuplicateShowed);
  MEMBER(tapTeamShowed);
  MEMBER(teamCombineShowed);
  MEMBER(dragFightShowed);
}

void Members(Is<Settings> auto& record, auto&& visit) {
  MEMBER(isSoundEnable);
  MEMBER(isMusicEnable);
  MEMBER(isVibrationEnable);
}

void Members(Is<TeamMember> auto& record, auto&& visit) {
  MEMBER(memberName);
  MEMBER(shelfId);
}

void Members(Is<FightLevel> auto& record, auto&& visit) {
  MEMBER(id);
  MEMBER(fighters);
}

void Members(Is<FightWarningData> auto& record, auto&& visit) {
  MEMBER(isNeedToShow);
  MEMBER(countOfSilverOpens);
  MEMBER(countOfGoldOpens);
}

#undef MEMBER

// Writes text directly, which is several times quicker than building a JSON tree first.
class Writer {
 public:
  std::string text;

  void Write(bool value) { text += value ? "true" : "false"; }
  void Write(int value) { WriteNumber(value); }
  // JSON has no notation for infinity or NaN, and writing one would make the whole text
  // unreadable.
  void Write(float value) { WriteNumber(std::isfinite(value) ? value : 0.f); }
  // Stored by number, so changing an enumerator's value changes what existing saves mean.
  void Write(ModelSetType value) { WriteNumber(static_cast<int>(value)); }

  void Write(const std::string& value) {
    text += '"';
    for (const char letter : value) {
      if (letter == '"' || letter == '\\') text += '\\';
      if (static_cast<unsigned char>(letter) >= ' ') {
        text += letter;
      } else {
        text += fmt::format("\\u{:04x}", static_cast<int>(letter));
      }
    }
    text += '"';
  }

  template <class T>
  void Write(const std::vector<T>& list) {
    text += '[';
    for (const T& element : list) {
      // Comparing addresses picks out the first element, the one that takes no comma before it.
      if (&element != list.data()) text += ',';
      Write(element);
    }
    text += ']';
  }

  template <class Record>
  void Write(const Record& record) {
    // The first member gets the brace and each later one a comma, so a Vec2 of 1 and 2 becomes
    // {"x":1,"y":2}.
    char lead = '{';
    Members(record, [&](std::string_view name, const auto& member) {
      text += std::exchange(lead, ',');
      text += '"';
      text += name;
      text += "\":";
      Write(member);
    });
    text += '}';
  }

 private:
  // to_chars ignores the locale, so the decimal sign is a point everywhere, and it writes the
  // shortest digits that read back as the same number. 32 characters are enough for an int or a
  // float in that form.
  void WriteNumber(auto number) {
    char digits[32];
    text.append(digits, std::to_chars(std::begin(digits), std::end(digits), number).ptr);
  }
};

// Each Read tells whether the JSON had the right shape.

template <class Record>
bool Read(const Json& json, Record& record);

bool Read(const Json& json, bool& value) {
  if (json.is_boolean()) value = json.get<bool>();
  return json.is_boolean();
}

bool Read(const Json& json, int& value) {
  if (!json.is_number_integer()) return false;
  // Compared as a double, because converting to int first could wrap: 3000000000 is refused here
  // instead of turning into some other number.
  if (std::abs(json.get<double>()) > std::numeric_limits<int>::max()) return false;
  value = json.get<int>();
  return true;
}

bool Read(const Json& json, float& value) {
  if (json.is_number()) value = json.get<float>();
  // Whole numbers are accepted as well, since the writer puts down 1.0 as 1.
  return json.is_number();
}

bool Read(const Json& json, std::string& value) {
  if (json.is_string()) value = json.get<std::string>();
  return json.is_string();
}

bool Read(const Json& json, ModelSetType& value) {
  int number = 0;
  if (!Read(json, number)) return false;
  value = ModelSetType{number};
  return true;
}

template <class T>
bool Read(const Json& json, std::vector<T>& list) {
  if (!json.is_array()) return false;
  for (const Json& element : json) {
    // One element of the wrong shape fails the whole list, and the elements read before it stay in
    // `list`.
    if (!Read(element, list.emplace_back())) return false;
  }
  return true;
}

template <class Record>
bool Read(const Json& json, Record& record) {
  bool isRead = json.is_object();
  Members(record, [&](const char* name, auto& member) {
    const auto found = json.find(name);
    // A member that is absent or null keeps the value that the record already had, so a save from
    // before the member existed still loads. A member of the wrong shape fails the record, and
    // those after it are no longer read. Keys that no member claims are ignored.
    if (found != json.end() && !found->is_null()) isRead = isRead && Read(*found, member);
  });
  return isRead;
}

template <class T>
std::string ToText(const T& value) {
  Writer writer;
  writer.Write(value);
  return std::move(writer.text);
}

// Leaves the object open: the caller adds the value and the closing brace.
std::string WrapperStart(const std::string& version) {
  return "{\"m_Version\":" + ToText(version) + ",\"m_Value\":";
}

}  // namespace

template <class T>
std::string Encoder<T>::Encode(const std::string& version, const T& value) {
  return WrapperStart(version) + ToText(value) + '}';
}

using Stickers = std::vector<SavedSticker>;

std::string Encoder<Stickers>::Encode(const std::string& version, const Stickers& stickers) {
  Prepare(stickers);
  std::string text = WrapperStart(version);
  // One allocation for the full text, which can be long.
  text.reserve(text.size() + elements_.size() + std::size("[]}"));
  text.append("[").append(elements_).append("]}");
  return text;
}

// Brings `elements_` up to date with `stickers`. `known_` holds the stickers that are already in
// the text, and `ends_` the length of the text after each. If A, B, C are known and A, B, D come
// in, the text is cut back to the end of B and only D is encoded.
void Encoder<Stickers>::Prepare(const Stickers& stickers) {
  // The comparison also stops at the end of the shorter list, so stickers added at the end leave
  // all the earlier text in place, and removed ones are simply cut off.
  const size_t same = std::ranges::mismatch(known_, stickers).in1 - known_.begin();
  known_.resize(same);
  ends_.resize(same);
  elements_.resize(same > 0 ? ends_.back() : 0);
  for (size_t i = same; i < stickers.size(); ++i) {
    // The comma belongs to the sticker after it, so a cut at any entry of `ends_` leaves no comma
    // hanging.
    if (i > 0) elements_ += ',';
    elements_ += ToText(stickers[i]);
    known_.push_back(stickers[i]);
    ends_.push_back(elements_.size());
  }
}

template <class T>
std::optional<T> Decode(const std::string& text) {
  // Without exceptions, broken text parses to a discarded value. `find` gives the end for that, as
  // for anything else that is not an object, and the result is nullopt.
  const Json wrapper = Json::parse(text, nullptr, /*allow_exceptions=*/false);
  const auto stored = wrapper.find("m_Value");
  T value{};
  if (stored == wrapper.end() || !Read(*stored, value)) return std::nullopt;
  return value;
}

template <class T>
std::string Describe(const T& value) {
  // Lists are summed up by their length, such as "list of 12", and other values are written out in
  // full.
  if constexpr (requires { value.size(); }) {
    return fmt::format("list of {}", value.size());
  } else {
    return ToText(value);
  }
}

#define STORABLE(T)                                     \
  template class Encoder<T>;                            \
  template std::optional<T> Decode(const std::string&); \
  template std::string Describe(const T&)

// The templates are defined in this source file, so a type that is to be stored needs its line
// here, or its users will not link.
STORABLE(int);
STORABLE(bool);
STORABLE(Tutorial);
STORABLE(Settings);
STORABLE(FightLevel);
STORABLE(FightWarningData);
STORABLE(std::vector<NewItem>);
STORABLE(std::vector<SavedSticker>);
STORABLE(std::vector<SavedShelfKeeper>);
STORABLE(std::vector<SavedModelSet>);
STORABLE(std::vector<TeamMember>);

}  // namespace eggshelf::saved
