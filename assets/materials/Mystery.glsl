// Blurs the picture beyond recognition: a smooth spline through a copy that is only a few pixels across.
//! resolution 4

vec4 Shade() {
  vec2 size = vec2(textureSize(picture, 0));
  vec2 at = uv * size - 0.5;
  vec2 t = fract(at);
  vec2 s = 1.0 - t;

  // The four weights of a cubic B-spline along each axis, folded into two filtered reads.
  vec2 second = (4.0 + t * t * (3.0 * t - 6.0)) / 6.0;
  vec2 fourth = t * t * t / 6.0;
  vec2 lowWeight = s * s * s / 6.0 + second;
  vec2 low = (floor(at) - 0.5 + second / lowWeight) / size;
  vec2 high = (floor(at) + 1.5 + fourth / (1.0 - lowWeight)) / size;

  vec4 below = mix(texture(picture, vec2(high.x, low.y)), texture(picture, low), lowWeight.x);
  vec4 above = mix(texture(picture, high), texture(picture, vec2(low.x, high.y)), lowWeight.x);
  return mix(above, below, lowWeight.y);
}
