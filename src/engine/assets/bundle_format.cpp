/*
 * Frames a bundle's entries with 16 bytes, the signature and a hash, and checks both before
 * handing the entries back as a view into the caller's bytes.
 */
#include "engine/assets/bundle_format.h"

#include "engine/core/bytes.h"

namespace eggshelf::bundle_format {
namespace {

constexpr size_t kHeaderSize = kSignature.size() + sizeof(uint64_t);

// Each step can be undone, so from the same hash two different words never lead to the same
// result.
uint64_t Stir(uint64_t hash, uint64_t word) {
  constexpr uint64_t kOddMultiplier = 0x9e3779b97f4a7c15;
  hash = (hash ^ word) * kOddMultiplier;
  hash = (hash ^ hash >> 32) * kOddMultiplier;
  return hash ^ hash >> 29;
}

}  // namespace

uint64_t Hash(std::string_view bytes) {
  // Starting from the length tells a single byte from an eight-byte word of equal value. 19 bytes
  // are stirred as two words and three single bytes.
  uint64_t hash = Stir(1, bytes.size());
  ByteReader reader(bytes);
  while (reader.Remaining() >= sizeof hash) hash = Stir(hash, reader.Read<uint64_t>());
  while (reader.Remaining()) hash = Stir(hash, reader.Read<uint8_t>());
  return hash;
}

std::string Seal(std::string_view entries) {
  ByteWriter file{std::string(kSignature)};
  file.Write(Hash(entries));
  return std::move(file.bytes.append(entries));
}

bool IsIntact(std::string_view file) {
  return file.size() >= kHeaderSize && file.starts_with(kSignature) &&
         ByteReader(file.substr(kSignature.size())).Read<uint64_t>() ==
             Hash(file.substr(kHeaderSize));
}

std::string_view Unseal(std::string_view file) {
  if (!IsIntact(file)) throw Error("it is damaged, or was baked by another version");
  return file.substr(kHeaderSize);
}

}  // namespace eggshelf::bundle_format
