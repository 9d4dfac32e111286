// Reveals what lies behind the picture through a soft hole that opens from its centre. At an amount of 0.5 the picture
// is whole, and at 0 it is gone.
//! amount 0.5

const float kSoftness = 0.35;

vec4 Shade() {
  float fromCentre = length(maskUv - 0.5) * sqrt(2.0);
  float opening = (1.0 - 2.0 * amount) * (1.0 + kSoftness);
  return texture(picture, uv) * smoothstep(opening - kSoftness, opening, fromCentre);
}
