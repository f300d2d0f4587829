/*
 * Lays out the entries of a bundle one after another in `out_`, each opened by Begin with its kind
 * and name. The readers in bundle.cpp take the same fields in the same order, with no tags to
 * guide them, so a change here needs its counterpart there and a new number in the signature.
 * Vertex channels, indices and pixels go through the mesh codec.
 */
#include "engine/assets/bundle_writer.h"

#include <meshoptimizer.h>

#include <glm/gtc/packing.hpp>

#include "engine/assets/audio_clip.h"
#include "engine/assets/model.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"

namespace eggshelf {
namespace {

using bundle_format::Kind;

// The vertex codec stores differences between neighbours, which suits flat-coloured pictures as
// well as it does vertices, and unpacks at the speed of a copy.
void WritePacked(ByteWriter& out, const void* elements, size_t count, size_t elementSize) {
  out.Write(static_cast<uint32_t>(count));
  // TakePacked expects no length after a zero count.
  if (count == 0) return;
  std::vector<unsigned char> packed(meshopt_encodeVertexBufferBound(count, elementSize));
  const size_t size =
      meshopt_encodeVertexBuffer(packed.data(), packed.size(), elements, count, elementSize);
  out.WriteText({reinterpret_cast<const char*>(packed.data()), size});
}

// A channel must be empty or have one element for each position. `narrow` shrinks the elements
// before they are packed, and whoever reads them must widen them again.
template <class T, class Narrow = std::identity>
void WriteChannel(ByteWriter& out, const Mesh& mesh, const std::vector<T>& channel,
                  Narrow narrow = {}) {
  if (!channel.empty() && channel.size() != mesh.positions.size()) {
    throw Error("a mesh has {} positions but {} of another channel", mesh.positions.size(),
                channel.size());
  }
  std::vector<std::decay_t<decltype(narrow(channel[0]))>> narrowed;
  for (const T& value : channel) narrowed.push_back(narrow(value));
  WritePacked(out, narrowed.data(), narrowed.size(), sizeof narrowed[0]);
}

void WriteMesh(ByteWriter& out, const Mesh& mesh) {
  WriteChannel(out, mesh, mesh.positions);
  // Ten bits for each component make 4 bytes of a normal rather than 12.
  WriteChannel(out, mesh, mesh.normals, [](Vec3 n) { return glm::packSnorm3x10_1x2({n, 0}); });
  WriteChannel(out, mesh, mesh.tangents);
  WriteChannel(out, mesh, mesh.colors);
  WriteChannel(out, mesh, mesh.uvs);
  WriteChannel(out, mesh, mesh.uvs2);
  WriteChannel(out, mesh, mesh.finish);
  WritePacked(out, mesh.indices.data(), mesh.indices.size(), sizeof(uint32_t));
  out.WriteList(mesh.subMeshes);
}

void WriteProperties(ByteWriter& out, const Properties& properties) {
  out.Write(static_cast<uint32_t>(properties.values.size()));
  for (const auto& [name, value] : properties.values) {
    out.WriteText(name);
    out.WriteText(value);
  }
}

// A mesh follows its number the first time only, so that pieces can share one.
void WriteSharedMesh(ByteWriter& out, const Mesh* mesh, std::vector<const Mesh*>& written) {
  if (!mesh) return out.Write(bundle_format::kNoMesh);
  const auto place = std::ranges::find(written, mesh);
  // For a new mesh the search stops at the end, so its number is the count so far: the third mesh
  // gets 2, which tells the reader that data follows. Meshes are compared by address, so equal
  // copies are written twice.
  out.Write(static_cast<int32_t>(place - written.begin()));
  if (place != written.end()) return;
  written.push_back(mesh);
  WriteMesh(out, *mesh);
}

}  // namespace

void BundleWriter::Begin(Kind kind, const std::string& name) {
  // Names are unique over all kinds, so a mesh and a picture cannot share one.
  if (!names_.insert(name).second) throw Error("the name \"{}\" is used twice", name);
  out_.Write(kind);
  out_.WriteText(name);
}

void BundleWriter::AddMesh(const std::string& name, const Mesh& mesh) {
  Begin(Kind::Mesh, name);
  WriteMesh(out_, mesh);
}

void BundleWriter::AddModel(const std::string& name, const Model& model) {
  Begin(Kind::Model, name);
  WriteProperties(out_, model.properties);
  out_.Write(static_cast<uint32_t>(model.pieces.size()));
  // One list serves full and light meshes alike, and numbers start from 0 in each model.
  std::vector<const Mesh*> written;
  for (const ModelPiece& piece : model.pieces) {
    out_.WriteText(piece.name);
    out_.Write(piece.parent);
    out_.Write(piece.position);
    out_.Write(piece.rotation);
    out_.Write(piece.scale);
    WriteSharedMesh(out_, piece.mesh.get(), written);
    WriteSharedMesh(out_, piece.lightMesh.get(), written);
    out_.WriteList(piece.neighbours);
    out_.WriteList(piece.hull);
    WriteProperties(out_, piece.properties);
  }
}

void BundleWriter::AddPicture(const std::string& name, const Sprite& sprite) {
  Begin(Kind::Picture, name);
  const Texture& texture = *sprite.texture;
  out_.Write(sprite.size);
  out_.Write(sprite.border);
  out_.Write(texture.width);
  out_.Write(texture.height);
  out_.Write<uint8_t>(texture.repeats);
  out_.Write<uint8_t>(texture.mipmaps);
  // Four bytes make a pixel: 10 by 10 pixels are 400 bytes and give a count of 100, which
  // ReadPicture holds against width times height.
  WritePacked(out_, texture.pixels.data(), texture.pixels.size() / 4, 4);
}

void BundleWriter::AddSound(const std::string& name, const AudioClip& sound) {
  Begin(Kind::Sound, name);
  out_.Write(sound.sampleRate);
  out_.Write(sound.channels);
  out_.Write<uint8_t>(sound.loops);
  // Samples are not packed, so that a long sound can be read from the file in stretches, from any
  // sample on.
  out_.WriteList(sound.samples);
}

void BundleWriter::AddText(const std::string& name, std::string_view text) {
  Begin(Kind::Text, name);
  out_.WriteText(text);
}

}  // namespace eggshelf
