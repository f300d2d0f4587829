#include "engine/assets/bundle.h"

#include <meshoptimizer.h>

#include <glm/gtc/packing.hpp>

#include "engine/assets/audio_clip.h"
#include "engine/assets/bundle_format.h"
#include "engine/assets/model.h"
#include "engine/core/bytes.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"

namespace eggshelf {
namespace {

using bundle_format::Kind;

// The codec spends two bits on sixteen bytes at the very least.
constexpr size_t kBestPacking = 64;

void Require(bool condition, std::string_view what) {
  if (!condition) throw Error("it holds bad {}", what);
}

template <class T, size_t kElementSize = sizeof(T)>
std::vector<T> ReadPacked(ByteReader& in) {
  const size_t count = in.Read<uint32_t>();
  if (count == 0) return {};
  const std::string_view packed = in.Take(in.Read<uint32_t>());
  Require(count * kElementSize <= packed.size() * kBestPacking, "counts");
  std::vector<T> values(count * kElementSize / sizeof(T));
  const auto* bytes = reinterpret_cast<const unsigned char*>(packed.data());
  Require(meshopt_decodeVertexBuffer(values.data(), count, kElementSize, bytes, packed.size()) == 0,
          "packed data");
  return values;
}

template <class T>
std::vector<T> ReadWidened(ByteReader& in, T (*widen)(uint32_t)) {
  const std::vector<uint32_t> narrow = ReadPacked<uint32_t>(in);
  std::vector<T> values(narrow.size());
  std::ranges::transform(narrow, values.begin(), widen);
  return values;
}

Vec3 WidenNormal(uint32_t bits) { return Normalized(Vec3(glm::unpackSnorm3x10_1x2(bits))); }
Vec4 WidenBytes(uint32_t bits) { return glm::unpackUnorm4x8(bits); }

MeshPtr ReadMesh(ByteReader& in) {
  auto mesh = std::make_shared<Mesh>();
  mesh->positions = ReadPacked<Vec3>(in);
  mesh->normals = ReadWidened(in, WidenNormal);
  mesh->tangents = ReadPacked<Vec4>(in);
  mesh->colors = ReadWidened(in, WidenBytes);
  mesh->uvs = ReadPacked<Vec2>(in);
  mesh->uvs2 = ReadPacked<Vec2>(in);
  mesh->finish = ReadWidened(in, WidenBytes);
  mesh->indices = ReadPacked<uint32_t>(in);
  mesh->subMeshes = in.ReadList<Mesh::SubMesh>();
  for (uint32_t index : mesh->indices) Require(index < mesh->positions.size(), "indices");
  for (const Mesh::SubMesh& run : mesh->subMeshes) {
    Require(size_t{run.firstIndex} + run.indexCount <= mesh->indices.size(), "sub-meshes");
  }
  mesh->Changed();
  return mesh;
}

MeshPtr ReadSharedMesh(ByteReader& in, std::vector<MeshPtr>& earlier) {
  const int32_t number = in.Read<int32_t>();
  if (number == bundle_format::kNoMesh) return nullptr;
  if (number == std::ssize(earlier)) earlier.push_back(ReadMesh(in));
  Require(number >= 0 && number < std::ssize(earlier), "mesh numbers");
  return earlier[number];
}

Properties ReadProperties(ByteReader& in) {
  Properties properties;
  for (uint32_t left = in.Read<uint32_t>(); left > 0; --left) {
    const std::string name = in.ReadText();
    properties.Set(name, in.ReadText());
  }
  return properties;
}

std::shared_ptr<const Model> ReadModel(ByteReader& in) {
  auto model = std::make_shared<Model>();
  model->properties = ReadProperties(in);
  const int count = in.Read<int32_t>();
  std::vector<MeshPtr> meshes;
  for (int i = 0; i < count; ++i) {
    ModelPiece& piece = model->pieces.emplace_back();
    piece.name = in.ReadText();
    piece.parent = in.Read<int>();
    piece.position = in.Read<Vec3>();
    piece.rotation = in.Read<Quat>();
    piece.scale = in.Read<Vec3>();
    piece.mesh = ReadSharedMesh(in, meshes);
    piece.lightMesh = ReadSharedMesh(in, meshes);
    piece.neighbours = in.ReadList<int>();
    piece.hull = in.ReadList<Vec3>();
    piece.properties = ReadProperties(in);
    Require(piece.parent >= -1 && piece.parent < i, "parents");
    for (int other : piece.neighbours) Require(other >= 0 && other < count, "neighbours");
  }
  return model;
}

SpritePtr ReadPicture(ByteReader& in, const std::string& name) {
  auto sprite = std::make_shared<Sprite>();
  auto texture = std::make_shared<Texture>();
  sprite->name = name;
  sprite->texture = texture;
  sprite->size = in.Read<Vec2>();
  sprite->border = in.Read<Vec4>();
  texture->width = in.Read<int>();
  texture->height = in.Read<int>();
  texture->repeats = in.Read<uint8_t>();
  texture->mipmaps = in.Read<uint8_t>();
  texture->pixels = ReadPacked<uint8_t, 4>(in);
  Require(texture->pixels.size() == size_t{4} * texture->width * texture->height, "picture sizes");
  return sprite;
}

std::shared_ptr<const AudioClip> ReadSound(ByteReader& in) {
  auto sound = std::make_shared<AudioClip>();
  sound->sampleRate = in.Read<int>();
  sound->channels = in.Read<int>();
  sound->loops = in.Read<uint8_t>();
  sound->samples = in.ReadList<int16_t>();
  Require(sound->sampleRate > 0 && sound->channels > 0, "sound formats");
  return sound;
}

}  // namespace

Bundle Bundle::Read(std::string_view bytes) {
  Bundle bundle;
  for (ByteReader in(bundle_format::Unseal(bytes)); in.Remaining() > 0;) {
    const Kind kind = in.Read<Kind>();
    const std::string& name = bundle.names_.emplace_back(in.ReadText());
    switch (kind) {
      case Kind::Mesh:
        bundle.Add(name, ReadMesh(in));
        break;
      case Kind::Model:
        bundle.Add(name, ReadModel(in));
        break;
      case Kind::Picture: {
        const SpritePtr sprite = ReadPicture(in, name);
        bundle.Add(name, sprite);
        bundle.Add(name, sprite->texture);
        break;
      }
      case Kind::Sound:
        bundle.Add(name, ReadSound(in));
        break;
      case Kind::Text:
        bundle.Add(name, std::make_shared<const std::string>(in.ReadText()));
        break;
      default:
        Require(false, "kinds of entry");
    }
  }
  return bundle;
}

std::shared_ptr<const void> Bundle::Get(std::string_view name, std::type_index pointerType) const {
  for (const Entry& entry : entries_) {
    if (entry.pointerType == pointerType && (name.empty() || entry.name == name)) {
      return entry.value;
    }
  }
  throw Error("the bundle has no such entry of that type; it has \"{}\"",
              fmt::join(names_, "\", \""));
}

}  // namespace eggshelf
