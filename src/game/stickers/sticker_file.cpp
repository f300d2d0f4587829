/*
 * Turns a mesh into bytes and back. `Encoder` writes a header with the vertex and sub-mesh counts
 * and the positions, then a chunk for each channel that is there and each sub-mesh with triangles,
 * then an end mark. `Decoder` reads the header and takes chunks in whatever order they come.
 * Chunks carry no length of their own: the sizes of most follow from the header's vertex count, so
 * both classes must agree on every layout, and even an unwanted chunk must be read past exactly.
 */
#include "game/stickers/sticker_file.h"

#include <algorithm>
#include <span>

#include "engine/core/bytes.h"

namespace eggshelf {
namespace {

constexpr uint32_t kMagic = 0x6873654D;  // "Mesh"
constexpr uint8_t kTriangleTopology = 0;
// Four indices and four weights make 32 bytes a vertex.
constexpr size_t kBoneWeightSize = 4 * (sizeof(int32_t) + sizeof(float));
constexpr size_t kBlendDeltaSize = 3 * sizeof(Vec3);

// The values are the ids in the files, counted from 0. A new entry may only go at the end, since
// one in between would shift the ids after it and make existing files unreadable.
enum Chunk : uint8_t {
  kEnd,
  kName,
  kNormals,
  kTangents,
  kColors,
  kBoneWeights,
  kUv0,
  kUv1,
  kUv2,  // Holds a mesh's finish.
  kUv3,
  kSubMesh,
  kBindPoses,
  kBlendShape,
};

using Color32 = glm::vec<4, uint8_t>;

class Encoder {
 public:
  explicit Encoder(const Mesh& mesh) : mesh_(mesh) {}

  std::string Encode() {
    std::vector<Mesh::SubMesh> subMeshes = mesh_.subMeshes;
    // A mesh that names no sub-meshes is written as one that spans all its indices.
    if (subMeshes.empty()) subMeshes.push_back({0, static_cast<uint32_t>(mesh_.indices.size())});

    out_.Write(kMagic);
    out_.Write<int32_t>(mesh_.positions.size());
    out_.Write<int32_t>(subMeshes.size());
    WriteAll(mesh_.positions);
    if (Begin(kNormals, mesh_.normals)) WriteAll(mesh_.normals);
    if (Begin(kTangents, mesh_.tangents)) WriteAll(mesh_.tangents);
    if (Begin(kColors, mesh_.colors)) WriteColors();
    if (Begin(kUv0, mesh_.uvs)) WriteCoordinates(mesh_.uvs);
    if (Begin(kUv1, mesh_.uvs2)) WriteCoordinates(mesh_.uvs2);
    if (Begin(kUv2, mesh_.finish)) {
      WriteCoordinates(std::vector<Vec4>(mesh_.finish.begin(), mesh_.finish.end()));
    }
    for (const auto [first, count] : subMeshes) {
      // An empty sub-mesh has no largest index to pick a size by, so it shows only in the header's
      // count.
      if (count > 0) WriteSubMesh(std::span(mesh_.indices).subspan(first, count));
    }
    out_.Write(kEnd);
    return std::move(out_.bytes);
  }

 private:
  bool Begin(Chunk chunk, const auto& channel) {
    // The decoder expects one value for each vertex, so a channel of another length is left out
    // whole, id included.
    if (channel.empty() || channel.size() != mesh_.positions.size()) return false;
    out_.Write(chunk);
    return true;
  }

  void WriteAll(const auto& channel) {
    for (const auto& value : channel) out_.Write(value);
  }

  void WriteColors() {
    for (const Color color : mesh_.colors) {
      out_.Write(Color32(glm::clamp(color, 0.f, 1.f) * 255.f + 0.5f));
    }
  }

  // With as few components as hold the data, but at least two.
  template <class Vector>
  void WriteCoordinates(const std::vector<Vector>& channel) {
    // The last axis that is not 0 in some vertex decides: values such as (0.5, 0, 0.25, 0) need
    // three, and the 0 in between is stored too.
    int components = 2;
    for (const Vector& value : channel) {
      for (int i = components; i < Vector::length(); ++i) {
        if (value[i] != 0) components = i + 1;
      }
    }
    out_.Write<uint8_t>(components);
    for (const Vector& value : channel) {
      for (int i = 0; i < components; ++i) out_.Write(value[i]);
    }
  }

  void WriteSubMesh(std::span<const uint32_t> indices) {
    const uint32_t largest = std::ranges::max(indices);
    // Each sub-mesh has its own size. A largest index of 299 needs two bytes, one of 255 only one.
    const uint8_t indexSize = largest <= 0xFF ? 1 : largest <= 0xFFFF ? 2 : 4;
    out_.Write(kSubMesh);
    out_.Write(kTriangleTopology);
    out_.Write<int32_t>(indices.size());
    out_.Write(indexSize);
    for (const uint32_t& index : indices) {
      // Takes the low bytes, which come first on a little-endian machine; those cut off are 0.
      out_.bytes.append(reinterpret_cast<const char*>(&index), indexSize);
    }
  }

  const Mesh& mesh_;
  ByteWriter out_;
};

class Decoder {
 public:
  explicit Decoder(std::string_view bytes) : in_(bytes), fileSize_(bytes.size()) {}

  Mesh Decode() {
    if (in_.Read<uint32_t>() != kMagic) throw Error("it is no mesh file");
    vertices_ = ReadCount();
    const size_t subMeshCount = ReadCount();
    mesh_.positions = in_.ReadArray<Vec3>(vertices_);

    bool isEnded = false;
    while (!isEnded && in_.Remaining() > 0) {
      const auto chunk = in_.Read<Chunk>();
      // The end mark still goes through `ReadChunk`, which does nothing for it.
      isEnded = chunk == kEnd;
      ReadChunk(chunk);
    }
    // The end mark may be missing, but only once every triangle is there.
    if (!isEnded && mesh_.subMeshes.size() < subMeshCount) throw Error("the data is cut short");
    if (mesh_.subMeshes.size() > subMeshCount) throw Error("it has too many sub-meshes");
    // After an end mark there may be fewer sub-meshes than the header counts, since empty ones are
    // not written; this makes up the number.
    mesh_.subMeshes.resize(subMeshCount);
    mesh_.indices.shrink_to_fit();
    // Read again after a restart, a sticker is drawn as it was when it was made.
    mesh_.keepsTriangles = true;
    mesh_.Changed();
    return std::move(mesh_);
  }

 private:
  // A negative count reads as a huge one.
  size_t ReadCount() {
    const auto count = in_.Read<uint32_t>();
    // Whatever is counted takes at least a byte, so a count above the file's size must be wrong.
    // The check comes before memory is set aside for it: -1 would read as 4294967295.
    if (count > fileSize_) throw Error("it counts more than it holds");
    return count;
  }

  void ReadChunk(Chunk chunk) {
    switch (chunk) {
      case kName:
        SkipText();
        break;
      case kNormals:
        mesh_.normals = in_.ReadArray<Vec3>(vertices_);
        break;
      case kTangents:
        mesh_.tangents = in_.ReadArray<Vec4>(vertices_);
        break;
      case kColors:
        ReadColors();
        break;
      case kBoneWeights:
        in_.Take(vertices_, kBoneWeightSize);
        break;
      case kUv0:
        mesh_.uvs = ReadCoordinates<Vec2>();
        break;
      case kUv1:
        mesh_.uvs2 = ReadCoordinates<Vec2>();
        break;
      case kUv2: {
        const std::vector<Vec4> finish = ReadCoordinates<Vec4>();
        mesh_.finish.assign(finish.begin(), finish.end());
        break;
      }
      case kUv3:
        // Read only to get past it, since its size depends on the number of axes stored in it.
        ReadCoordinates<Vec4>();
        break;
      case kSubMesh:
        ReadSubMesh();
        break;
      case kBindPoses:
        in_.Take(ReadCount(), sizeof(Mat4));
        break;
      case kBlendShape:
        SkipBlendShape();
        break;
      default:
        break;  // An unknown id has no content.
    }
  }

  // A text's length comes seven bits to a byte, the lowest first.
  void SkipText() {
    size_t length = 0;
    // Five bytes at most, with shifts from 0 to 28. The bytes 172 and 2 give 44 + 2 * 128 = 300; a
    // byte below 128 is the last.
    for (int shift = 0; shift < 32; shift += 7) {
      const auto group = in_.Read<uint8_t>();
      length |= static_cast<size_t>(group & 0x7F) << shift;
      if (group < 0x80) {
        in_.Take(length);
        return;
      }
    }
    throw Error("a name's length does not end");
  }

  void SkipBlendShape() {
    SkipText();
    // Behind the name comes a count of entries, each a float and three vectors for every vertex.
    in_.Take(ReadCount(), sizeof(float) + vertices_ * kBlendDeltaSize);
  }

  void ReadColors() {
    mesh_.colors.clear();
    for (const Color32& color : in_.ReadArray<Color32>(vertices_)) {
      mesh_.colors.push_back(Color(color) / 255.f);
    }
  }

  template <class Vector>
  std::vector<Vector> ReadCoordinates() {
    const int components = in_.Read<uint8_t>();
    if (components < 2 || components > 4) throw Error("it has {} texture axes", components);
    std::vector<Vector> channel(vertices_);
    for (Vector& value : channel) {
      // Axes that are not stored stay 0, and those that `Vector` lacks are read but dropped, so
      // that the next vertex starts at the right byte.
      Vec4 stored(0);
      for (int i = 0; i < components; ++i) stored[i] = in_.Read<float>();
      value = Vector(stored);
    }
    return channel;
  }

  void ReadSubMesh() {
    const auto topology = in_.Read<uint8_t>();
    const size_t count = ReadCount();
    const auto indexSize = in_.Read<uint8_t>();
    if (topology != kTriangleTopology || count % 3 != 0) throw Error("it holds no triangles");
    // Limits the indices of all sub-meshes together. `ReadIndex` takes no bytes for a size it does
    // not know, so running out of data would not stop the loop below.
    if (mesh_.indices.size() + count > fileSize_) throw Error("it counts more than it holds");
    // Noted before the indices are added, while their number is still this sub-mesh's start.
    mesh_.subMeshes.push_back(
        {static_cast<uint32_t>(mesh_.indices.size()), static_cast<uint32_t>(count)});
    for (size_t i = 0; i < count; ++i) {
      const uint32_t index = ReadIndex(indexSize);
      // Code that gets the mesh looks up vertices by these indices without a check of its own.
      if (index >= vertices_) throw Error("index {} is beyond its vertices", index);
      mesh_.indices.push_back(index);
    }
  }

  uint32_t ReadIndex(uint8_t size) {
    if (size == 1) return in_.Read<uint8_t>();
    if (size == 2) return in_.Read<uint16_t>();
    return size == 4 ? in_.Read<uint32_t>() : 0;
  }

  ByteReader in_;
  size_t fileSize_ = 0;
  size_t vertices_ = 0;
  Mesh mesh_;
};

}  // namespace

std::string EncodeStickerFile(const Mesh& mesh) { return Encoder(mesh).Encode(); }

Mesh DecodeStickerFile(std::string_view bytes) { return Decoder(bytes).Decode(); }

}  // namespace eggshelf
