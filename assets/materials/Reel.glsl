// A reel's strip: the texture repeats beyond its edges, so that a window can scroll round and round it.
vec4 Shade() { return texture(picture, fract(uv)); }
