// A piece of the tutorial picture drawn in a flat colour: the silhouettes of the pieces around the open cells, and the
// flash of a piece that locks. The amount is how much of the colour covers the picture, so the picture still shows
// faintly below a dark silhouette; the bevel stays, so that the seams read.
//! color #000000
//! amount 0.78

vec4 Shade() {
  vec4 photo = texture(picture, uv);
  vec4 shape = texture(mask, maskUv);
  float bevel = MaskBevel(shape);
  float cover = MaskCover(shape);
  vec3 plain = photo.rgb / max(photo.a, 0.004);
  vec3 tone = clamp(mix(plain, color.rgb, amount) + bevel * 0.6, 0.0, 1.0);
  return vec4(tone, 1.0) * (cover * color.a);
}
