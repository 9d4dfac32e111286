/*
 * Turns shapes, shadows and glyphs into the vertices, indices and batches of a draw list. A
 * drawing call first drops what is too faint or outside the clip, then builds its geometry, picks
 * a `Paint`, opens or joins a batch with `UseBatch` and only then adds its triangles, whose count
 * goes to the last batch. The one `mesh` is scratch space shared by shapes, shadows and masks, so
 * a shape must be added before the next one is built. Alpha and clip come from `state`, which
 * callers narrow and later restore; the clip is in target pixels, so transforms are taken to
 * pixels before they meet it.
 */
#include "engine/render/painter.h"

#include <utility>

#include "engine/render/atlas.h"
#include "engine/render/draw_list.h"
#include "engine/render/screen.h"

namespace devava {
namespace {

// Half a step of an 8-bit channel; an alpha below it counts as invisible.
constexpr float kFaintest = 0.5f / 255;
/// From this share of the screen on, a cheaper shader or no blending is worth a draw call of its own.
constexpr float kLargeShare = 1.0f / 16;
/// A box of fewer pixels across gets smooth edges, or its thickness would vary with its place.
constexpr float kThinPixels = 4;
/// Shown larger than this, a sprite is not worth its room in the atlas.
constexpr int kLongestSharedSide = 300;
/// Filtering copes with a picture that is up to 2^0.85 times too fine, and that is sharper than one too coarse.
constexpr float kLevelBias = 0.15f;
/// Flat art needs crisp edges more than a photograph does, and has no fine grain to shimmer.
constexpr float kSpriteSharpening = 0.4f;
/// How far from its ideal level a picture may be read in order to join a batch.
constexpr float kLevelSlack = 0.35f;
// A larger glyph is rasterised at this size and stretched by its transform.
constexpr float kLargestGlyphPixels = 256;

Vec2 ScaleOf(const Affine& transform) { return {glm::length(transform.x), glm::length(transform.y)}; }

// The second case admits quarter turns. The comparison is exact, so even a tiny rotation makes a
// shape count as slanted.
bool IsAlongAxes(const Affine& t) { return (t.x.y == 0 && t.y.x == 0) || (t.x.x == 0 && t.y.y == 0); }

bool Encloses(const Rect& outer, const Rect& inner) { return outer.Intersection(inner) == inner; }

Rect Widened(const Rect& rect, float margin) { return {rect.min - margin, rect.max + margin}; }

Rect Rounded(const Rect& rect) { return {glm::round(rect.min), glm::round(rect.max)}; }

Vec2 PointIn(const Rect& rect, Vec2 place) { return rect.min + place * rect.Size(); }

Color Premultiplied(const Color& color) {
  const float alpha = std::clamp(color.a, 0.0f, 1.0f);
  return {color.r * alpha, color.g * alpha, color.b * alpha, alpha};
}

// Premultiplied colour has to fade in all four channels at once, or it would grow too bright for
// its alpha.
Color Faded(const Color& premultiplied, float cover) { return premultiplied * Color{cover, cover, cover, cover}; }

// The vertical and the horizontal blend are multiplied, so at a corner two of the four colours act
// together. A `place.y` of 0 is the bottom.
Color TintAt(const Gradient& gradient, Vec2 place) {
  return Lerp(Premultiplied(gradient.bottom), Premultiplied(gradient.top), place.y) *
         Lerp(Premultiplied(gradient.left), Premultiplied(gradient.right), place.x);
}

Picture* PictureOf(const Shape& shape) { return shape.texture ? shape.texture->GetPicture().get() : nullptr; }

const Shader* ShaderOf(const Shape& shape) { return shape.material ? shape.material->shader : nullptr; }

/// Whether nothing shows through the shape's inside.
bool IsSolid(const Shape& shape, float alpha) {
  const Gradient& tints = shape.gradient;
  const Picture* picture = PictureOf(shape);
  // Tints are multiplied into the colour, so a single translucent one is enough to let the
  // background through.
  return std::min({shape.color.a * alpha, tints.top.a, tints.bottom.a, tints.left.a, tints.right.a}) >= 1 &&
         (!picture || picture->opaque) && !ShaderOf(shape) && shape.outline <= 0 &&
         (shape.fill == Shape::Fill::Whole || shape.fillAmount >= 1);
}

/// A picture, and how many times it could be halved for the size at which it is shown.
struct Reading {
  // Borrowed, not owned: the pointer it refers to must stay in place until `ToSource` has been
  // called.
  const std::shared_ptr<Picture>* picture = nullptr;
  float halvings = 0;

  static Reading Of(const std::shared_ptr<Picture>& picture, const Rect& uv, Vec2 shownPixels) {
    // Texels per screen pixel along each axis. The smaller ratio decides, so that the axis which
    // shrinks less does not turn blurred. A picture of 512 texels shown whole on 128 pixels gives
    // 4, which is 2 halvings and 2.15 with the bias; an enlarged one is clamped to 1 and gives
    // 0.15.
    const Vec2 ratio = glm::abs(uv.Size()) * picture->Size() / shownPixels;
    const float longest = std::max({picture->width, picture->height, 1});
    return {&picture, std::log2(std::clamp(std::min(ratio.x, ratio.y), 1.0f, longest)) + kLevelBias};
  }

  int Level() const {
    // The bias can push the result past the last level. A side of 255 shrunk to one pixel gives
    // about 8.14, but 255 >> 8 is 0, so the loop goes back to 7.
    int level = static_cast<int>(halvings);
    while (level > 0 && std::max((*picture)->width, (*picture)->height) >> level == 0) --level;
    return level;
  }
  Batch::Source ToSource() const { return picture ? Batch::Source{*picture, Level()} : Batch::Source(); }
  bool CanUse(const Batch::Source& source) const {
    if (!picture) return !source.picture;
    // A level suits the halvings from its own number up to the next, and the slack widens that on
    // both sides. A reading of 2.15 prefers level 2 but joins a batch at level 1, as 1.5 is only
    // 0.65 away; level 3 is 1.35 away and refused.
    return source.picture == *picture && std::abs(source.level + 0.5f - halvings) <= 0.5f + kLevelSlack;
  }
};

/// The next size up on a coarse ladder, so that text which is growing or shrinking needs only a few sets of glyphs.
float LadderSize(float pixels) { return std::exp2(std::ceil(std::log2(pixels) * 2) / 2); }

/// Layouts scale by round factors; anything else is a moment of an animation.
bool IsRestingScale(float scale) { return std::abs(scale * 20 - std::round(scale * 20)) < 1e-3f; }

}  // namespace

/// What a shape is filled with.
struct Painter::Paint {
  Batch::Kind kind = Batch::Kind::Textured;
  const Shader* shader = nullptr;
  Reading main;
  Rect uv;
  Reading mask;
  Rect maskUv{{0, 0}, {1, 1}};
  // Turned off only for large, solid shapes without a fringe, since blending is what makes a
  // fringe smooth.
  bool blend = true;

  // With no halvings, an atlas page is read at level 0; any shrinking was settled when the entry
  // was chosen.
  static Paint Of(const Atlas::Entry& entry) { return {.main = {&entry.page}, .uv = entry.uv}; }
};

// The list's size must be set beforehand, as both the scale and the first clip are taken from it.
Painter::Painter(DrawList& list, Atlas& atlas)
    : list(list), atlas(atlas), pixelsPerUnit(list.size / Screen::Size()), state{.clip = {{0, 0}, list.size}} {}

Affine Painter::ToPixels(const Affine& transform) const {
  // Scaling the axes and the origin component by component is the same as applying the scale after
  // the transform.
  return {transform.x * pixelsPerUnit, transform.y * pixelsPerUnit, transform.origin * pixelsPerUnit};
}

bool Painter::Shows(const Affine& transform, const Rect& rect) const {
  const Rect bounds = transform.Bounds(rect);
  // A transform that is not invertible squeezes the rectangle to a line or a point, so nothing of
  // it would show.
  return state.clip.Overlaps({bounds.min * pixelsPerUnit, bounds.max * pixelsPerUnit}) && transform.IsInvertible();
}

void Painter::Clip(const Rect& screenArea) {
  // Edges snap to whole pixels. The area can only shrink here; `Restore` brings back the earlier
  // one.
  state.clip = state.clip.Intersection(Rounded({screenArea.min * pixelsPerUnit, screenArea.max * pixelsPerUnit}));
}

bool Painter::IsBlind() const { return state.alpha < kFaintest || state.clip.IsEmpty(); }

void Painter::DrawSprite(const Affine& transform, const Rect& rect, const Color& color, const Sprite& sprite) {
  // Without a texture the shape falls back to the atlas's white entry, so plain rectangles can
  // join the batches of sprites.
  DrawShape(transform, {.rect = rect, .color = color, .texture = &sprite.texture, .uv = sprite.uv, .shareAtlas = true});
}

void Painter::DrawShape(const Affine& transform, const Shape& shape) {
  if (shape.rect.IsEmpty() || shape.color.a * state.alpha < kFaintest || shape.fillAmount <= 0) return;
  // The same reach is used on every side, whichever way the offset points: an offset of (3, 4) and
  // a blur of 10 give 15.
  const float shadowReach = shape.shadow.color.a > 0 ? shape.shadow.blur + glm::length(shape.shadow.offset) : 0;
  if (!Shows(transform, Widened(shape.rect, shadowReach))) return;
  const Affine toPixels = ToPixels(transform);
  // The shadow goes first because later triangles cover earlier ones, and because it overwrites
  // `mesh`.
  if (shape.shadow.color.a > 0) DrawShadow(toPixels, shape);

  const bool hardEdged = BuildMesh(toPixels, shape);
  Paint paint = PaintOf(toPixels, shape);
  const Rect bounds = toPixels.Bounds(shape.rect);
  const Rect seen = bounds.Intersection(state.clip);
  // On a target of 1920 by 1080 this takes more than 129600 visible pixels, such as a square of
  // over 360 a side.
  if (!seen.IsEmpty() && seen.Width() * seen.Height() > kLargeShare * list.size.x * list.size.y) {
    const bool flat = !PictureOf(shape) && !paint.shader;
    if (flat) paint = {.kind = Batch::Kind::Flat};
    paint.blend = !hardEdged || !IsSolid(shape, state.alpha);
    // A solid shape over the whole target hides all that was painted before, so the list starts
    // afresh. Within a mask that would throw away the batch which began the layer.
    if (!paint.blend && openMasks == 0 && Rounded(seen).Size() == list.size) {
      list.Clear(flat ? shape.color : kBlack);
      // The clear colour alone already shows a plain shape; a gradient still has to be drawn over
      // it.
      if (flat && shape.gradient == Gradient()) return;
    }
  }
  UseBatch(paint, bounds);
  AddMesh(toPixels, shape, paint);
}

void Painter::DrawShadow(const Affine& toPixels, const Shape& shape) {
  const Shadow& shadow = shape.shadow;
  // Only the shape's own alpha is multiplied in here. The inherited one follows in `AddMesh` and
  // would otherwise count twice.
  const Shape soft{.rect = {shape.rect.min + shadow.offset, shape.rect.max + shadow.offset},
                   .color = shadow.color.WithAlpha(shadow.color.a * shape.color.a)};
  const Vec2 pixel = 1.0f / ScaleOf(toPixels);
  std::optional<float> hiddenFrom;
  // A solid shape covers the middle of its shadow, so that part need not be drawn. The offset is
  // added because the shadow's rectangle is shifted against the shape's, and two pixels keep the
  // gap from showing: an offset of (3, 4) at half a unit per pixel gives 6.
  if (IsSolid(shape, state.alpha)) hiddenFrom = glm::length(shadow.offset) + 2 * std::max(pixel.x, pixel.y);
  mesh.Begin(soft.rect, pixel);
  mesh.AddShadow(shape.radius, shadow.blur, hiddenFrom);
  const Paint paint = Paint::Of(atlas.ShadowRamp());
  UseBatch(paint, toPixels.Bounds(Widened(soft.rect, shadow.blur)));
  AddMesh(toPixels, soft, paint);
}

/// True when the mesh is upright and fills its rectangle without a fringe.
bool Painter::BuildMesh(const Affine& toPixels, const Shape& shape) {
  const Vec2 scale = ScaleOf(toPixels);
  const Vec2 pixels = shape.rect.Size() * scale;
  const bool upright = IsAlongAxes(toPixels);
  // Such a shape gets its outline from a picture, well inside its rectangle.
  const Picture* picture = PictureOf(shape);
  const bool cutOut = (picture && !picture->opaque) || (ShaderOf(shape) && shape.material->mask);
  const bool square = shape.radius <= 0 && shape.outline <= 0;
  // Rounded or outlined shapes need the fringe in any case. Others need it when slanted or thin,
  // such as a line one unit high at two pixels per unit.
  const bool smooth = !square || (!cutOut && (!upright || std::min(pixels.x, pixels.y) < kThinPixels));

  mesh.Begin(shape.rect, 1.0f / scale);
  if (shape.slices) {
    mesh.AddSlices(*shape.slices);
  } else if (smooth) {
    mesh.AddSmoothBox(shape.radius, shape.outline);
  } else {
    mesh.AddQuad();
  }
  // Cutting works on triangles that exist, so it has to come after the mesh is filled.
  mesh.Keep(shape.fill, shape.fillAmount);
  return upright && !smooth;
}

Painter::Paint Painter::PaintOf(const Affine& toPixels, const Shape& shape) {
  Paint paint = Paint::Of(atlas.White());
  Vec2 pixels = shape.rect.Size() * ScaleOf(toPixels);
  const Shader* shader = ShaderOf(shape);
  if (shader) {
    paint.kind = Batch::Kind::Material;
    paint.shader = shader;
    if (const Sprite& mask = shape.material->mask) {
      paint.mask = Reading::Of(mask.texture.GetPicture(), mask.uv, pixels);
      paint.maskUv = mask.uv;
    }
    // The picture's level then depends on the shader's resolution rather than on the size shown:
    // 512 texels at a resolution of 64 are read at level 3.
    if (shader->resolution > 0) pixels = Vec2(shader->resolution);
  }

  const Picture* picture = PictureOf(shape);
  if (!picture) return paint;
  if (const auto& slices = shape.slices) {
    const auto sum = [](const Insets& i) { return i.left + i.right + i.bottom + i.top; };
    // The borders of a sliced picture do not stretch with the rectangle, so they set the scale.
    // Insets of 40 units in the box that take up 0.5 of the window mean a whole window of 80
    // units, or 160 pixels at two pixels per unit.
    pixels = ScaleOf(toPixels) * sum(slices->inBox) / sum(slices->inWindow);
  }
  paint.main = Reading::Of(shape.texture->GetPicture(), shape.uv, pixels);
  paint.uv = shape.uv;

  const int side = std::max(picture->width, picture->height);
  // Sharpening picks a finer level: 2.15 halvings become 1.75 and so level 1. A side of 512 then
  // takes 256 in the atlas, within the limit for sharing.
  const int level = static_cast<int>(std::max(paint.main.halvings - kSpriteSharpening, 0.0f));
  if (shape.shareAtlas && !shader && side <= Atlas::kLongestSide && side >> level <= kLongestSharedSide) {
    const Atlas::Entry& entry = atlas.Of(shape.texture->GetPicture(), level);
    paint = Paint::Of(entry);
    // The sprite's window is a part of its picture, and the picture is now a part of the page, so
    // one is placed inside the other.
    paint.uv = {PointIn(entry.uv, shape.uv.min), PointIn(entry.uv, shape.uv.max)};
  }
  return paint;
}

void Painter::UseBatch(const Paint& paint, const Rect& bounds) {
  // Only the last batch can be joined, as adding to an earlier one would change what covers what.
  // The end of a layer gets a batch of its own.
  if (!list.batches.empty() && paint.kind != Batch::Kind::EndLayer) {
    const Batch& last = list.batches.back();
    // Different clips do no harm when the shape lies inside both, with a pixel to spare for its
    // fringe, since neither would cut it.
    const bool sameClip = last.clip == state.clip || Encloses(last.clip.Intersection(state.clip), Widened(bounds, 1));
    if (sameClip && last.kind == paint.kind && last.shader == paint.shader && last.blend == paint.blend &&
        paint.main.CanUse(last.main) && paint.mask.CanUse(last.mask)) {
      return;
    }
  }
  list.batches.push_back(
      {paint.kind, paint.shader, paint.main.ToSource(), paint.mask.ToSource(), paint.blend, state.clip});
}

void Painter::AddMesh(const Affine& toPixels, const Shape& shape, const Paint& paint) {
  const Color color = Faded(Premultiplied(shape.color), state.alpha);
  const Pixel covered = Pixel::From(color);
  const bool graded = shape.gradient != Gradient();
  Vertex vertex;
  if (paint.shader) {
    vertex.color = Pixel::From(shape.material->color);
    vertex.amount = shape.material->amount;
  }

  // Mesh indices start at 0 for each mesh, so they are shifted by the number of vertices already
  // in the list.
  const auto first = static_cast<uint32_t>(list.vertices.size());
  for (const Mesh::Point& point : mesh.points) {
    vertex.position = toPixels.Apply(point.at);
    vertex.uv = PointIn(paint.uv, point.place);
    vertex.maskUv = PointIn(paint.maskUv, point.place);
    if (point.cover == 0) {
      vertex.tint = {};
    } else if (graded) {
      // The gradient follows the place in the rectangle and not `point.place`, which belongs to
      // the texture and is uneven in a sliced shape.
      const Color tint = TintAt(shape.gradient, (point.at - shape.rect.min) / shape.rect.Size());
      vertex.tint = Pixel::From(Faded(color * tint, point.cover));
    } else {
      vertex.tint = point.cover == 1 ? covered : Pixel::From(Faded(color, point.cover));
    }
    list.vertices.push_back(vertex);
  }
  for (const uint32_t index : mesh.indices) list.indices.push_back(first + index);
  // Credits the triangles to the newest batch, which is why `UseBatch` must come first.
  list.batches.back().indexCount += mesh.indices.size();
}

void Painter::DrawGlyphs(const Affine& transform, std::span<const PlacedGlyph> glyphs, const Color& color,
                         bool ownColors) {
  if (color.a * state.alpha < kFaintest) return;
  const Affine toPixels = ToPixels(transform);
  const Vec2 scales = ScaleOf(transform);
  const float scale = std::max(scales.x, scales.y) * pixelsPerUnit.x;
  // At rest means upright, not mirrored, equally scaled on both axes and at a multiple of 1/20 of
  // the canvas scale: 1.25 qualifies, 1.03 does not.
  const bool resting = transform.x.x > 0 && transform.x == Vec2(transform.y.y, 0) && transform.y.x == 0 &&
                       IsRestingScale(scales.x / canvasScale);
  const Pixel tint = Pixel::From(Faded(Premultiplied(color), state.alpha));

  for (const PlacedGlyph& glyph : glyphs) {
    const float pixels = glyph.size * scale;
    const Vec2 pen = toPixels.Apply(glyph.pen);
    // The ink's bounds are unknown before the atlas is asked, so a margin of twice the glyph's
    // size around the pen stands in for them.
    if (pixels < 1 || !Widened(state.clip, 2 * pixels).Contains(pen)) continue;

    // At rest a glyph is rasterised for its very size and place, and copied pixel for pixel.
    const bool exact = resting && pixels <= kLargestGlyphPixels;
    // Sizes are whole quarters of a pixel, so that near-equal ones share an entry. A moving glyph
    // of 20 pixels climbs the ladder to 22.6, which is 91 quarters.
    const int quarters = std::lround(4 * (exact ? pixels : std::min(LadderSize(pixels), kLargestGlyphPixels)));
    // The low two bits are the quarter within a pixel, the rest is the whole pixel. A pen at 10.6
    // becomes 42: pixel 10 and a shift of two quarters. It holds left of zero too: -0.3 becomes
    // -1, which is pixel -1 and three quarters.
    const long quarterX = std::lround(4 * pen.x);
    const Atlas::Entry& entry = atlas.Of(glyph.id, quarters, exact ? quarterX & 3 : 0);
    if (!entry.page) continue;
    // Glyph units to one pixel of the entry. It undoes the rounding up of the size, so the text
    // keeps its true scale.
    const float unit = 4 * glyph.size / quarters;
    const Affine place = exact ? Affine{.origin = Vec2(quarterX >> 2, std::round(pen.y))}
                               : Affine{toPixels.x * unit, toPixels.y * unit, pen};

    UseBatch(Paint::Of(entry), place.Bounds(entry.ink));
    Vertex vertex{.tint = tint};
    // A glyph's own colour replaces the given one, of which only the alpha still counts.
    if (ownColors && glyph.color) vertex.tint = Pixel::From(Faded(Premultiplied(*glyph.color), color.a * state.alpha));
    const auto first = static_cast<uint32_t>(list.vertices.size());
    for (const Vec2& corner : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
      vertex.position = place.Apply(PointIn(entry.ink, corner));
      vertex.uv = PointIn(entry.uv, corner);
      list.vertices.push_back(vertex);
    }
    // Two triangles that share the edge between the second and the third corner.
    list.indices.insert(list.indices.end(), {first, first + 1, first + 2, first + 2, first + 1, first + 3});
    list.batches.back().indexCount += 6;
  }
}

void Painter::BeginMask() {
  ++openMasks;
  // Pushed directly, as a layer must begin a batch even when nothing is drawn in it. Each call
  // needs its `EndMask`.
  list.batches.push_back({.kind = Batch::Kind::BeginLayer, .clip = state.clip});
}

void Painter::EndMask(const Affine& transform, const Shape& shape) {
  --openMasks;
  const Affine toPixels = ToPixels(transform);
  BuildMesh(toPixels, shape);
  Paint paint = PaintOf(toPixels, shape);
  paint.kind = Batch::Kind::EndLayer;
  // The end of a layer never joins a batch, so its bounds do not matter.
  UseBatch(paint, {});
  // The layer has been faded already, and the image's own alpha only says how the image itself shows.
  const State outer = std::exchange(state, {.clip = state.clip});
  AddMesh(toPixels, {.rect = shape.rect, .gradient = shape.gradient}, paint);
  // Brings back the inherited alpha, which was 1 just for this mesh.
  state = outer;
}

}  // namespace devava
