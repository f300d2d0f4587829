// Toys, tools, chocolate: everything glossy.
#include "glossy.glsl"
#warm BASE_MAP
#warm RECEIVES_SHADOWS
#warm DISSOLVE
