// The bundle file, as its writer and its reader share it: a signature, a hash of all that follows,
// and then entries of a kind, a name and the kind's own data.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace eggshelf::bundle_format {

inline constexpr char kExtension[] = ".bundle";
/// Count the number up when the layout changes.
inline constexpr std::string_view kSignature = "EGGBND01";
inline constexpr int32_t kNoMesh = -1;

enum class Kind : uint8_t { Mesh, Picture, Sound, Model, Text };

/// Tells contents apart and notices damage; no defence against malice.
uint64_t Hash(std::string_view bytes);
/// Puts the signature and the hash in front of the entries.
std::string Seal(std::string_view entries);
bool IsIntact(std::string_view file);
/// The entries of a file; an error unless it is intact.
std::string_view Unseal(std::string_view file);

}  // namespace eggshelf::bundle_format
