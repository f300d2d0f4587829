/*
 * Reads the `.shader` files into `Shader` objects, once, on the first call of `All`.
 * `ShaderReader` copies lines into the code, puts included files in their place and takes out its
 * own directives, which set such things as keywords, the queue and render states. Defaults are set
 * only where none exists yet, so the first one read wins.
 */
#include "engine/render/shader.h"

#include <algorithm>
#include <cctype>
#include <iterator>
#include <sstream>
#include <utility>

#include "engine/core/error.h"
#include "engine/render/shader_files.h"

namespace eggshelf {
namespace {

constexpr std::string_view kExtension = ".shader";

// `soft_light.shader` becomes `SoftLight`. The extension is cut off by its length, so the name
// must end with it, as `Shader::All` checks.
std::string NameOf(std::string_view file) {
  std::string name;
  bool startsWord = true;
  for (const char letter : file.substr(0, file.size() - kExtension.size())) {
    if (letter != '_') name += startsWord ? static_cast<char>(std::toupper(letter)) : letter;
    startsWord = letter == '_';
  }
  return name;
}

std::vector<std::string> Rest(std::istream& words) {
  return {std::istream_iterator<std::string>(words), {}};
}

class ShaderReader {
 public:
  // A reader serves for one file, as its shader is moved out at the end.
  Shader Read(std::string_view file) {
    shader_.name = NameOf(file);
    Include(file);
    // These fallbacks must follow `Include`: set earlier, they would keep the directives from
    // taking effect.
    DefaultBlend(BlendFactor::One, BlendFactor::Zero);
    Default("_Cull", static_cast<float>(Cull::Back));
    Default("_ZWrite", 1.f);
    Default("_ZTest", 1.f);
    return std::move(shader_);
  }

 private:
  void Include(std::string_view name) {
    const auto files = ShaderFiles();
    const auto file = std::ranges::find(files, name, &ShaderFile::name);
    if (file == files.end()) {
      throw Error("the shader {} includes {}, which is missing", shader_.name, name);
    }
    std::istringstream lines{std::string(file->text)};
    for (std::string line; std::getline(lines, line);) {
      // Condition lines are noted here yet stay in the code, because `ReadDirective` returns false
      // for them.
      if (line.starts_with("#if") || line.starts_with("#elif")) ReadCondition(line);
      if (!line.starts_with('#') || !ReadDirective(line)) shader_.code += line + '\n';
    }
  }

  bool ReadDirective(const std::string& line) {
    std::istringstream words(line);
    std::string directive;
    words >> directive;
    // Handled before `Rest`, which would use up the words that `ReadProperty` takes as a type, a
    // name and numbers.
    if (directive == "#property") {
      ReadProperty(words);
      return true;
    }
    const std::vector<std::string> rest = Rest(words);
    if (directive == "#include") {
      // Drops the first and last characters, which enclose the name.
      Include(rest.at(0).substr(1, rest[0].size() - 2));
    } else if (directive == "#keywords") {
      shader_.keywords.insert(rest.begin(), rest.end());
    } else if (directive == "#feature") {
      shader_.features.push_back({rest.at(0), rest.at(1)});
    } else if (directive == "#uv-mapped") {
      for (const std::string& name : rest) shader_.uvMapped.push_back({name, name + "_ST"});
    } else if (directive == "#warm") {
      shader_.warmVariants.push_back(rest);
    } else if (directive == "#queue") {
      if (!std::exchange(hasQueue_, true)) shader_.queue = std::stoi(rest.at(0));
    } else if (directive == "#blend") {
      DefaultBlend(BlendFactor::SrcAlpha,
                   rest.at(0) == "additive" ? BlendFactor::One : BlendFactor::OneMinusSrcAlpha);
    } else if (directive == "#cull") {
      Default("_Cull", static_cast<float>(Cull::Off));
    } else if (directive == "#depth") {
      Default("_ZWrite", 0.f);
      Default("_ZTest", rest.at(0) == "off" ? 0.f : 1.f);
    } else {
      return false;
    }
    return true;
  }

  void ReadCondition(std::string line) {
    // `#if defined(FOG) && LIGHTS > 1` leaves the words if, defined, FOG, LIGHTS and 1, and all of
    // them are stored.
    std::ranges::replace_if(
        line, [](char c) { return !std::isalnum(c) && c != '_'; }, ' ');
    std::istringstream words(line);
    for (const std::string& word : Rest(words)) shader_.conditions.insert(word);
  }

  void ReadProperty(std::istream& words) {
    std::string type;
    std::string name;
    Vec4 value(0.f);
    // Numbers left out stay 0: `vec4 _Tint 1 0.5` gives (1, 0.5, 0, 0).
    words >> type >> name >> value.x >> value.y >> value.z >> value.w;
    // A property met again, as through a second include, must not declare its uniform twice.
    if (shader_.defaults.Find(name)) return;
    shader_.defaults.SetVector(name, value);
    shader_.code += "uniform " + type + " " + name + ";\n";
  }

  void Default(PropertyId id, float value) {
    if (!shader_.defaults.Find(id)) shader_.defaults.SetFloat(id, value);
  }

  void DefaultBlend(BlendFactor source, BlendFactor destination) {
    Default("_SrcBlend", static_cast<float>(source));
    Default("_DstBlend", static_cast<float>(destination));
  }

  Shader shader_;
  bool hasQueue_ = false;
};

}  // namespace

// The pointer stays valid until the program ends, since the list is not changed once built.
const Shader* Shader::Find(std::string_view name) {
  const auto shader = std::ranges::find(All(), name, &Shader::name);
  return shader == All().end() ? nullptr : &*shader;
}

const std::vector<Shader>& Shader::All() {
  static const std::vector<Shader> shaders = [] {
    std::vector<Shader> read;
    for (const ShaderFile& file : ShaderFiles()) {
      if (file.name.ends_with(kExtension)) read.push_back(ShaderReader().Read(file.name));
    }
    return read;
  }();
  return shaders;
}

}  // namespace eggshelf
