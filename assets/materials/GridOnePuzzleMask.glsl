// A background piece of the block mode: as OnePuzzleMat, with the same mask, but the colour's RGB is subtracted.
//! color #000000

vec4 Shade() {
  vec4 photo = texture(picture, uv);
  vec4 shape = texture(mask, maskUv);
  float bevel = shape.r / max(shape.a, 0.004) - 128.0 / 255.0;
  // Two half-covering edges, one drawn over the other, would let a quarter of the table show through their seam.
  float gap = 1.0 - shape.a;
  float cover = 1.0 - gap * gap * gap;
  vec3 lit = clamp(photo.rgb + (bevel - color.rgb) * photo.a, 0.0, photo.a);
  return vec4(lit, photo.a) * (cover * color.a);
}
