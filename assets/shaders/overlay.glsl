// Flat, see-through and two-sided.
#queue 3000
#blend alpha
#depth read
#cull off
// What this covers is left alone by the edge filter.
#property float _KeepSharp 1
#include "flat.glsl"
