#pragma once

#include <string>
#include <string_view>

namespace eggshelf::url {

/// A well-formed http or https address.
bool IsWeb(const std::string& address);
/// An address of the device's app store.
bool IsStore(const std::string& address);
/// https, or http to this very machine: nobody on the way can read or change the traffic.
bool IsPrivate(const std::string& address);
/// The address with one more query key, whose value is escaped.
std::string WithQuery(const std::string& address, std::string_view key, const std::string& value);

}  // namespace eggshelf::url
