// Sprites that only brighten: sparks and glows.
#blend additive
#include "particle.shader"
