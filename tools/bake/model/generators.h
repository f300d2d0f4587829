#pragma once

#include <string_view>

namespace eggshelf::modelling {

class Call;

// A statement that makes geometry.
struct Generator {
  std::string_view word;
  void (*make)(Call&) = nullptr;
  // Its first value is its centre, about which `rot` and `scale` act.
  bool isCentred = true;
};

const Generator* FindGenerator(std::string_view word);

}  // namespace eggshelf::modelling
