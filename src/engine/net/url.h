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
/// Percent-encodes everything but letters, digits and "-._~".
std::string Escape(std::string_view text);

}  // namespace eggshelf::url
