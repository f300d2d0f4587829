// The lit look with its highlight and rim switched on.
#keywords QK_USE_SPECULAR QK_USE_FRESNEL
#property float _UseSpecular 1
#property float _UseFresnel 1
#include "surface.glsl"
