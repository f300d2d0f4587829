#pragma once

#include <memory>

namespace eggshelf {

struct GpuCopy;

/// What the renderer keeps beside a mesh's or a texture's data. A slot is emptied by copying or
/// assigning, since its owner then holds other data.
template <class T>
struct RendererSlot {
  RendererSlot() = default;
  RendererSlot(const RendererSlot&) noexcept {}
  RendererSlot& operator=(const RendererSlot&) noexcept {
    value = T();
    return *this;
  }

  mutable T value{};
};

/// Where the renderer notes its copy of a mesh or a texture; the copy is freed once the slot has
/// gone.
using GpuSlot = RendererSlot<std::shared_ptr<GpuCopy>>;

}  // namespace eggshelf
