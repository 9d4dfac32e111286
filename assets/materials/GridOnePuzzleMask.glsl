// A background piece of the block mode: as OnePuzzleMat, with the same mask, but the colour's RGB is subtracted.
//! color #000000

vec4 Shade() {
  vec4 photo = texture(picture, uv);
  vec4 shape = texture(mask, maskUv);
  float bevel = MaskBevel(shape);
  float cover = MaskCover(shape);
  vec3 lit = clamp(photo.rgb + (bevel - color.rgb) * photo.a, 0.0, photo.a);
  return vec4(lit, photo.a) * (cover * color.a);
}
