// A background piece of the block mode: as OnePuzzleMat, with the same mask, but the colour's RGB is subtracted.
//! color #000000

vec4 Shade() {
  vec4 photo = texture(picture, uv);
  vec4 shape = texture(mask, maskUv);
  float bevel = shape.r - shape.a * (128.0 / 255.0);
  vec3 lit = photo.rgb * shape.a + (bevel - color.rgb * shape.a) * photo.a;
  float cover = photo.a * shape.a;
  return vec4(min(lit, cover), cover) * color.a;
}
