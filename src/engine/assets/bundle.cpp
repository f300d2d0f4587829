/*
 * Turns the bytes of a bundle file into entries that are looked up by name and type. Bundle::Read
 * checks the seal, then walks one ByteReader through the entries; they carry no lengths to skip
 * by, so the code for each kind must consume exactly what the writer put down. Meshes, texts and
 * short sounds are unpacked at once, while pictures keep their pixels packed. Given a path, long
 * sounds and models with light meshes are left in the file and fetched again through ReadSamples
 * and LaterBytes.
 */
#include "engine/assets/bundle.h"

#include <meshoptimizer.h>

#include <algorithm>
#include <cstring>
#include <utility>

#include <glm/gtc/packing.hpp>

#include "engine/assets/audio_clip.h"
#include "engine/assets/bundle_format.h"
#include "engine/assets/light_model.h"
#include "engine/core/bytes.h"
#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"

namespace eggshelf {
namespace {

using bundle_format::Kind;

// The codec spends two bits on sixteen bytes at the very least.
constexpr size_t kBestPacking = 64;
// Seven vertex channels and the indices.
constexpr int kPackedListsOfMesh = 8;

// The message is only the end of a sentence: whoever catches the error and knows the file puts its
// path in front.
void Require(bool condition, std::string_view what) {
  if (!condition) throw Error("it holds bad {}", what);
}

struct Packed {
  size_t count = 0;
  std::string_view bytes;
};

// Takes a list without unpacking it. An empty one is a zero count with no length behind it. The
// check stops a bad count before anything is allocated for it: 100 packed bytes can hold at most
// 6400, so 1600 elements of four bytes pass and 1601 do not.
Packed TakePacked(ByteReader& in, size_t elementSize) {
  const size_t count = in.Read<uint32_t>();
  if (count == 0) return {};
  const std::string_view bytes = in.Take(in.Read<uint32_t>());
  Require(count * elementSize <= bytes.size() * kBestPacking, "counts");
  return {count, bytes};
}

template <class T>
std::vector<T> ReadPacked(ByteReader& in) {
  const auto [count, packed] = TakePacked(in, sizeof(T));
  if (count == 0) return {};
  std::vector<T> values(count);
  const auto* bytes = reinterpret_cast<const unsigned char*>(packed.data());
  // Zero is the decoder's success. Count and element size must be those of the encoding, so
  // another T here needs the same change in the writer.
  Require(meshopt_decodeVertexBuffer(values.data(), count, sizeof(T), bytes, packed.size()) == 0,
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

// Ten bits a component round the length off a little, so it is brought back to one.
Vec3 WidenNormal(uint32_t bits) { return Normalized(Vec3(glm::unpackSnorm3x10_1x2(bits))); }

MeshPtr ReadMesh(ByteReader& in) {
  auto mesh = std::make_shared<Mesh>();
  mesh->positions = ReadPacked<Vec3>(in);
  mesh->normals = ReadWidened(in, WidenNormal);
  mesh->tangents = ReadPacked<Vec4>(in);
  mesh->colors = ReadPacked<PackedColor>(in);
  mesh->uvs = ReadPacked<Vec2>(in);
  mesh->uvs2 = ReadPacked<Vec2>(in);
  mesh->finish = ReadPacked<PackedColor>(in);
  mesh->indices = ReadPacked<uint32_t>(in);
  mesh->subMeshes = in.ReadList<Mesh::SubMesh>();
  for (uint32_t index : mesh->indices) Require(index < mesh->positions.size(), "indices");
  for (const Mesh::SubMesh& run : mesh->subMeshes) {
    // Added as size_t, since a 32-bit sum could wrap around to a small number and pass.
    Require(size_t{run.firstIndex} + run.indexCount <= mesh->indices.size(), "sub-meshes");
  }
  mesh->Changed();
  return mesh;
}

// Moves past what ReadMesh would read, without decoding it, so a new channel must be counted in
// kPackedListsOfMesh too. The element size of 1 loosens the check of the count; ReadPacked repeats
// it with the true size if the mesh is wanted.
void SkipMesh(ByteReader& in) {
  for (int i = 0; i < kPackedListsOfMesh; ++i) TakePacked(in, 1);
  in.ReadList<Mesh::SubMesh>();
}

/// The meshes of one model, each unpacked when a piece first wants it.
class SharedMeshes {
 public:
  SharedMeshes(bool full, bool light) : wantsFull(full), wantsLight(light) {}

  const bool wantsFull;
  const bool wantsLight;
  bool hasLight = false;

  MeshPtr ReadLight(ByteReader& in) {
    // Looks at the number through a copy of the reader, so that Read still finds it.
    hasLight |= ByteReader(in).Read<int32_t>() != bundle_format::kNoMesh;
    return Read(in, wantsLight);
  }

  MeshPtr Read(ByteReader& in, bool isWanted) {
    const int32_t number = in.Read<int32_t>();
    if (number == bundle_format::kNoMesh) return nullptr;
    // A number one past those known announces a new mesh, whose data follows: pieces that use A, B
    // and A store 0, 1 and 0, with data after the first two. Its place is noted before the skip,
    // so that it can be unpacked now or for a later piece.
    if (number == std::ssize(meshes_)) {
      meshes_.push_back({in, nullptr});
      SkipMesh(in);
    }
    Require(number >= 0 && number < std::ssize(meshes_), "mesh numbers");
    auto& [place, mesh] = meshes_[number];
    if (isWanted && !mesh) mesh = ReadMesh(place);
    return isWanted ? mesh : nullptr;
  }

 private:
  std::vector<std::pair<ByteReader, MeshPtr>> meshes_;
};

Properties ReadProperties(ByteReader& in) {
  Properties properties;
  for (uint32_t left = in.Read<uint32_t>(); left > 0; --left) {
    const std::string name = in.ReadText();
    properties.Set(name, in.ReadText());
  }
  return properties;
}

template <class M>
std::shared_ptr<const M> ReadModel(ByteReader& in, SharedMeshes& meshes) {
  auto model = std::make_shared<M>();
  model->properties = ReadProperties(in);
  const int count = in.Read<int32_t>();
  for (int i = 0; i < count; ++i) {
    ModelPiece& piece = model->pieces.emplace_back();
    piece.name = in.ReadText();
    piece.parent = in.Read<int>();
    piece.position = in.Read<Vec3>();
    piece.rotation = in.Read<Quat>();
    piece.scale = in.Read<Vec3>();
    piece.mesh = meshes.Read(in, meshes.wantsFull);
    piece.lightMesh = meshes.ReadLight(in);
    piece.neighbours = in.ReadList<int>();
    piece.hull = in.ReadList<Vec3>();
    piece.properties = ReadProperties(in);
    // A parent comes before its children, so piece 0 can only have -1 and parents cannot form a
    // loop. Neighbours may lie ahead, so they are held against the whole count.
    Require(piece.parent >= -1 && piece.parent < i, "parents");
    for (int other : piece.neighbours) Require(other >= 0 && other < count, "neighbours");
  }
  return model;
}

template <class M>
std::shared_ptr<const M> UnpackModel(std::string_view bytes) {
  ByteReader in(bytes);
  // A LightModel gets null in place of the full meshes, which stay packed; a Model gets both
  // sorts.
  SharedMeshes meshes(!std::is_same_v<M, LightModel>, true);
  return ReadModel<M>(in, meshes);
}

/// Bytes of a bundle that are wanted only later, if at all: read again from the file when there is
/// one, and checked against what they were.
class LaterBytes {
 public:
  // The bytes must lie inside `whole`, which starts where the file does, since the offset is the
  // distance between the two. The hash is taken now, to be compared in Get, and a copy is kept
  // only if there is no file.
  LaterBytes(std::string_view bytes, std::string_view whole, const FilePath& file)
      : file_(file),
        offset_(bytes.data() - whole.data()),
        size_(bytes.size()),
        hash_(bundle_format::Hash(bytes)),
        kept_(file.empty() ? std::string(bytes) : std::string()) {}

  std::string Get() const {
    if (file_.empty()) return kept_;
    std::string bytes = ReadFile(file_, offset_, size_);
    if (bundle_format::Hash(bytes) != hash_) {
      throw Error("{} has changed since it was loaded", file_.string());
    }
    return bytes;
  }

 private:
  FilePath file_;
  size_t offset_;
  size_t size_;
  uint64_t hash_;
  std::string kept_;
};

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
  const Packed pixels = TakePacked(in, 4);
  // A picture of 64 by 32 must announce 2048 pixels of four bytes each.
  Require(pixels.count == static_cast<size_t>(texture->width) * texture->height, "picture sizes");
  texture->packedPixels = pixels.bytes;
  return sprite;
}

// A tune of a minute would take eleven megabytes here and as many again in the sound library.
constexpr size_t kLongestHeldSeconds = 10;

/// Fills with silence what cannot be read, and says so once.
void ReadSamples(const FilePath& file, size_t offset, size_t first, std::span<int16_t> into) {
  try {
    // `first` counts single samples over all channels: sample 1000 lies 2000 bytes past the
    // offset, in mono and stereo alike.
    const std::string bytes = ReadFile(file, offset + first * sizeof(int16_t), into.size_bytes());
    // A short read counts as a failure, so the stretch is either all sound or all silence.
    Require(bytes.size() == into.size_bytes(), "sound lengths");
    std::memcpy(into.data(), bytes.data(), bytes.size());
  } catch (const std::exception& error) {
    std::ranges::fill(into, int16_t(0));
    // One flag serves all sounds, so a failure that repeats with every stretch does not flood the
    // log.
    static bool isLogged = false;
    if (!std::exchange(isLogged, true)) {
      LogError("A sound of {} cannot be read: {}", file.string(), error.what());
    }
  }
}

std::shared_ptr<const AudioClip> ReadSound(ByteReader& in, std::string_view whole,
                                           const FilePath& file) {
  auto sound = std::make_shared<AudioClip>();
  sound->sampleRate = in.Read<int>();
  sound->channels = in.Read<int>();
  sound->loops = in.Read<uint8_t>();
  Require(sound->sampleRate > 0 && sound->channels > 0, "sound formats");
  // Peeks through a copy, because ReadList reads the count again.
  const auto count = ByteReader(in).Read<uint32_t>();
  // At 44100 Hz in stereo up to 882000 samples are held. A longer sound is streamed, but only if
  // there is a file to stream from.
  if (count <= kLongestHeldSeconds * sound->sampleRate * sound->channels || file.empty()) {
    sound->samples = in.ReadList<int16_t>();
    return sound;
  }
  in.Read<uint32_t>();
  // Take also steps over the samples, which leaves the reader at the next entry. The offset
  // includes the file's header, as ReadFile needs it.
  const size_t offset = in.Take(count, sizeof(int16_t)).data() - whole.data();
  sound->streamedSamples = count;
  // The path is captured by value, since the clip may play long after this call.
  sound->readSamples = [file, offset](size_t first, std::span<int16_t> into) {
    ReadSamples(file, offset, first, into);
  };
  return sound;
}

}  // namespace

Bundle Bundle::Read(std::string_view bytes, const FilePath& file) {
  Bundle bundle;
  for (ByteReader in(bundle_format::Unseal(bytes)); in.Remaining() > 0;) {
    const Kind kind = in.Read<Kind>();
    const std::string& name = bundle.names_.emplace_back(in.ReadText());
    switch (kind) {
      case Kind::Mesh:
        bundle.Add(name, ReadMesh(in));
        break;
      case Kind::Model:
        bundle.AddModel(name, in, bytes, file);
        break;
      case Kind::Picture: {
        const SpritePtr sprite = ReadPicture(in, name);
        bundle.Add(name, sprite);
        bundle.Add(name, sprite->texture);
        break;
      }
      case Kind::Sound:
        bundle.Add(name, ReadSound(in, bytes, file));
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

void Bundle::AddModel(const std::string& name, ByteReader& in, std::string_view whole,
                      const FilePath& file) {
  // The survey unpacks no mesh: it checks the structure, learns whether there are light meshes and
  // finds where the model ends. If 5000 bytes remained before it and 1800 after, the model is the
  // 3200 between.
  ByteReader start = in;
  SharedMeshes survey(false, false);
  ReadModel<Model>(in, survey);
  const std::string_view bytes = start.Take(start.Remaining() - in.Remaining());
  // Such a model has no LightModel entry, and asking for one ends in Get's error.
  if (!survey.hasLight) return Add(name, UnpackModel<Model>(bytes));

  // Shared by both functions below, so that without a file the bytes are kept only once.
  const auto packed = std::make_shared<const LaterBytes>(bytes, whole, file);
  // An entry with a null value must be given its `unpack` right after, while it is still the last
  // one, because Get calls that instead.
  Add<Model>(name, nullptr);
  // Unpacked afresh, in a fraction of a millisecond, once nothing holds the last one, so that the
  // toys that have been shown do not pile up over a long game.
  entries_.back().unpack = [packed, last = std::weak_ptr<const Model>()]() mutable {
    std::shared_ptr<const Model> model = last.lock();
    // `model` holds on to the new one; `last` is weak and would lose it at once.
    if (!model) last = model = UnpackModel<Model>(packed->Get());
    return model;
  };
  Add<LightModel>(name, nullptr);
  // Nothing is remembered here: each request unpacks a new LightModel.
  entries_.back().unpack = [packed] { return UnpackModel<LightModel>(packed->Get()); };
}

// A name that exists only with another type also ends in the error, which lists the names of all
// types.
std::shared_ptr<const void> Bundle::Get(std::string_view name, std::type_index pointerType) const {
  for (const Entry& entry : entries_) {
    if (entry.pointerType == pointerType && (name.empty() || entry.name == name)) {
      return entry.value ? entry.value : entry.unpack();
    }
  }
  throw Error("the bundle has no such entry of that type; it has \"{}\"",
              fmt::join(names_, "\", \""));
}

}  // namespace eggshelf
