// A puzzle piece. The colour's RGB is added to the picture and its alpha fades it, so opaque black is the normal look.
//
// The mask is the piece's cell of an atlas of piece shapes. Its alpha is the cover. Its red is the bevel: 128 leaves the
// picture as it is, and whatever it lies above or below 128 is added to or taken from all three channels. Make it as
// any bitmap, not premultiplied, with cells of a power-of-two size that have a clear margin.
//! color #000000

vec4 Shade() {
  vec4 photo = texture(picture, uv);
  vec4 shape = texture(mask, maskUv);
  float bevel = MaskBevel(shape);
  float cover = MaskCover(shape);
  vec3 lit = clamp(photo.rgb + (bevel + color.rgb) * photo.a, 0.0, photo.a);
  return vec4(lit, photo.a) * (cover * color.a);
}
