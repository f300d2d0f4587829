#pragma once

#include <optional>

#include "engine/core/math.h"

namespace eggshelf::modelling {

class Call;

// The statements that are draped over what is there, along their frame's z.
void MakeDot(Call& call);
void MakePatch(Call& call);
void MakeLine(Call& call);

// The frame moved along its z from in front of `at` to the surface, and turned by `lean` (0..1) to
// face out of it. A miss is an error in `field`.
Mat4 FrameOnSurface(const Call& call, const char* field, const Mat4& frame, const Vec2& at,
                    float lean);

}  // namespace eggshelf::modelling
