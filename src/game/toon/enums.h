// Lists an enumeration's values the way an authoring tool offers them.
#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/error.h"
#include "engine/core/log.h"

namespace eggshelf::UltimateQKToon::Enums {

template <class T>
struct Attributes {
  T value{};
  std::string name{};
  std::optional<int> Order{};
  std::optional<std::string> Label{};
};

/// Specialise it to describe an enumeration's values.
template <class T>
std::vector<Attributes<T>> AttributesOf() {
  return {};
}

template <class T>
struct OrderedEnum {
  T value{};
  std::string displayName{};
  int order = 0;
};

/// The values that have an order, by rising order; none for a type that is no enumeration.
template <class T>
std::optional<std::vector<OrderedEnum<T>>> GetOrderedEnumValues() {
  if (!std::is_enum_v<T>) {
    LogError("Not an enum type: {}", TypeName(typeid(T)));
    return {};
  }
  std::vector<OrderedEnum<T>> values;
  for (const Attributes<T>& entry : AttributesOf<T>()) {
    if (entry.Order)
      values.push_back({entry.value, entry.Label.value_or(entry.name), *entry.Order});
  }
  std::ranges::sort(values, {}, &OrderedEnum<T>::order);
  return values;
}

}  // namespace eggshelf::UltimateQKToon::Enums
