/*
 * Publishes the bending vectors as shader globals, each with a w of 0, so one call affects every
 * shader that reads them and the last caller wins.
 */
#include "game/toon/qk_toon_curved_control.h"

#include "engine/render/shader_properties.h"
#include "engine/scene/world.h"

namespace eggshelf::UltimateQKToon {

void QKToonCurvedControl::OnValidate() const {
  UpdateNow();
  Service<ShaderGlobals>().SetVector("_V_CW_Offset", {Offset, 0});
}

void QKToonCurvedControl::UpdateNow() const {
  Service<ShaderGlobals>().SetVector("_V_CW_Bend", {Blend, 0});
  Service<ShaderGlobals>().SetVector("_V_CW_Bias", {Bias, 0});
}

}  // namespace eggshelf::UltimateQKToon
