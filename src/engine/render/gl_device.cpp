/*
 * Draws a `DrawList` with OpenGL ES, in the window or into a texture. `Draw` uploads the whole
 * list, and `DrawPart` issues the calls for a range of it, with a stack of targets for nested
 * layers. Given a `FrameHistory::Same` of enough area, `Draw` keeps the shared start in the
 * texture `kept`, copies it into the target and draws just the rest. `keptEnd` tells how far that
 * texture has got, so the two must change together.
 */
#include "engine/render/gl_device.h"

#include <GLES3/gl3.h>

namespace devava {
namespace {

constexpr Color kBarColor = Color::Hex(0x0B1B33);
constexpr Pixel kMidGrey{128, 128, 128, 255};
/// A part worth keeping covers at least this many screens: copying it costs about as much as drawing one screen of
/// plain picture.
constexpr float kKeptScreens = 1.0f;

const void* BufferOffset(size_t bytes) { return reinterpret_cast<const void*>(bytes); }

void DescribeVertices() {
  // Locations count up from 0 in the order of the calls below, and the programs must number their
  // inputs alike. Bytes are normalised to 0 to 1, floats are not.
  GLuint location = 0;
  const auto add = [&](int count, GLenum type, size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location++, count, type, type != GL_FLOAT, sizeof(Vertex), BufferOffset(offset));
  };
  add(2, GL_FLOAT, offsetof(Vertex, position));
  add(2, GL_FLOAT, offsetof(Vertex, uv));
  add(4, GL_UNSIGNED_BYTE, offsetof(Vertex, tint));
  add(4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
  add(2, GL_FLOAT, offsetof(Vertex, maskUv));
  add(1, GL_FLOAT, offsetof(Vertex, amount));
}

void SetEnabled(GLenum capability, bool on) { on ? glEnable(capability) : glDisable(capability); }

void Scissor(const Rect& area, Vec2 corner) {
  glScissor(area.min.x + corner.x, area.min.y + corner.y, area.Width(), area.Height());
}

// The scissor limits glClear too, so it has to be set before.
void Clear(const Color& color) {
  glClearColor(color.r, color.g, color.b, color.a);
  glClear(GL_COLOR_BUFFER_BIT);
}

GlTexture& Sized(std::unique_ptr<GlTexture>& texture, Vec2 size) {
  if (!texture || texture->Size() != size) texture = std::make_unique<GlTexture>(size.x, size.y);
  return *texture;
}

/// Keeps a larger one, so that targets of two sizes in turn do not make a new one each time.
GlTexture& AtLeast(std::unique_ptr<GlTexture>& texture, Vec2 size) {
  if (!texture || glm::any(glm::lessThan(texture->Size(), size))) {
    // Grows each side by itself: 800x600 followed by 600x800 gives 800x800, which then serves
    // both.
    texture = std::make_unique<GlTexture>(std::max(size.x, texture ? texture->Size().x : 0),
                                          std::max(size.y, texture ? texture->Size().y : 0));
  }
  return *texture;
}

}  // namespace

GlDevice::GlDevice(std::unique_ptr<GlContext> context) : context(std::move(context)), neutralMask(1, 1, &kMidGrey) {
  GLuint buffers[2];
  glGenBuffers(2, buffers);
  // Both buffers stay bound for all later uploads and draws. The vertex buffer has to be bound
  // before `DescribeVertices`, because glVertexAttribPointer records the buffer bound at that
  // moment.
  glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
  DescribeVertices();
  // For premultiplied colours: the source is added as it is, and the target is dimmed by the
  // source's alpha.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDisable(GL_DITHER);
  glEnable(GL_SCISSOR_TEST);
}

int GlDevice::DrawInWindow(const DrawList& list, Vec2 corner, const std::optional<FrameHistory::Same>& same) {
  if (const Vec2 size = context->DrawableSize(); size != list.size) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    Scissor({{0, 0}, size}, {});
    Clear(kBarColor);
  }
  const int calls = Draw(list, {nullptr, corner}, same);
  context->Swap();
  return calls;
}

int GlDevice::DrawOffscreen(const DrawList& list, const std::optional<FrameHistory::Same>& same) {
  const int calls = Draw(list, {&Sized(offscreen, list.size)}, same);
  glFinish();
  return calls;
}

int GlDevice::Draw(const DrawList& list, const Target& target, const std::optional<FrameHistory::Same>& same) {
  // Uploads everything even if only a part is drawn, since `DrawPart` counts its index offsets
  // from the start of the list.
  glBufferData(GL_ARRAY_BUFFER, list.vertices.size() * sizeof(Vertex), list.vertices.data(), GL_STREAM_DRAW);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, list.indices.size() * sizeof(uint32_t), list.indices.data(), GL_STREAM_DRAW);
  if (!same) {
    Begin(list, target);
    return DrawPart(list, target, {}, list.End());
  }

  const bool worthKeeping = same->area >= kKeptScreens * list.size.x * list.size.y;
  // What is kept was drawn from lists that began like this one up to `same->end`, and no further.
  if (!worthKeeping || same->end < keptEnd) keptEnd = {};
  if (!worthKeeping) {
    kept.reset();
    Begin(list, target);
    return DrawPart(list, target, {}, list.End());
  }

  int calls = 0;
  const Target keeping{&Sized(kept, list.size)};
  // With `keptEnd` at {3, 0} and `same->end` at {5, 30}, this adds batches 3 and 4 and the first
  // 30 indices of batch 5. Only a fresh start clears, or the earlier part would be lost.
  if (keptEnd < same->end) {
    Aim(list, keeping);
    if (keptEnd == ListPlace()) Clear(list.background);
    calls += DrawPart(list, keeping, keptEnd, same->end);
    keptEnd = same->end;
  }
  Aim(list, target);
  // `CopyInto` is given a corner but no target, so `Aim` has to come before it.
  kept->CopyInto(target.corner);
  return calls + DrawPart(list, target, keptEnd, list.End());
}

void GlDevice::Aim(const DrawList& list, const Target& target) {
  target.texture ? target.texture->BindAsTarget() : glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(target.corner.x, target.corner.y, list.size.x, list.size.y);
  Scissor({{0, 0}, list.size}, target.corner);
}

void GlDevice::Begin(const DrawList& list, const Target& target) {
  Aim(list, target);
  Clear(list.background);
}

int GlDevice::DrawPart(const DrawList& list, const Target& target, ListPlace from, ListPlace to) {
  // The last one is drawn to; null stands for the window. `from` must lie outside layers, since
  // the stack starts with the target alone and skipped batches do not change it.
  std::vector<GlTexture*> targets{target.texture};
  const auto aim = [&] { targets.back() ? targets.back()->BindAsTarget() : glBindFramebuffer(GL_FRAMEBUFFER, 0); };

  int calls = 0;
  size_t firstIndex = 0;
  // A `to` of {5, 0} ends after batch 4, while {5, 30} lets batch 5 in for 30 indices.
  for (size_t index = 0; index < list.batches.size() && ListPlace{index, 0} < to; ++index) {
    const Batch& batch = list.batches[index];
    const size_t batchStart = firstIndex;
    firstIndex += batch.indexCount;
    if (index < from.batch) continue;
    const uint32_t begin = index == from.batch ? std::min(from.indices, batch.indexCount) : 0;
    const uint32_t end = index == to.batch ? std::min(to.indices, batch.indexCount) : batch.indexCount;
    if (batch.kind == Batch::Kind::BeginLayer) {
      // A layer is read by the pixel's place in the target, so it lies exactly as the target does.
      layers.resize(std::max(layers.size(), targets.size()));
      // The first layer uses layers[0], a nested one layers[1]. The corner is added to the size
      // because the layer keeps the target's offset.
      targets.push_back(&AtLeast(layers[targets.size() - 1], target.corner + list.size));
      aim();
      Scissor(batch.clip, target.corner);
      // Layers are reused and may hold older drawing, so the clip's area is wiped first.
      Clear(kClear);
      continue;
    }
    GlTexture* layer = nullptr;
    if (batch.kind == Batch::Kind::EndLayer) {
      // Popped before `aim`, so that the layer becomes a source and drawing returns to what lies
      // below. Each EndLayer needs its BeginLayer in the same part.
      layer = targets.back();
      targets.pop_back();
      aim();
    }
    // Comes after the layer handling, so that an EndLayer without triangles still pops its layer.
    if (end <= begin) continue;
    programs.Use(batch, list.size);
    BindSources(batch, layer, list.size);
    SetEnabled(GL_BLEND, batch.blend);
    Scissor(batch.clip, target.corner);
    // The offset is in bytes: a batch that starts at index 300 and is drawn from its 30th begins
    // at 330 * 4 = 1320.
    glDrawElements(GL_TRIANGLES, end - begin, GL_UNSIGNED_INT, BufferOffset((batchStart + begin) * sizeof(uint32_t)));
    ++calls;
  }
  return calls;
}

void GlDevice::BindSources(const Batch& batch, GlTexture* layer, Vec2 targetSize) {
  const int side = std::max(targetSize.x, targetSize.y);
  const auto bind = [&](const Batch::Source& source) {
    residents.TextureOf(*source.picture, source.level, side).Bind(source.level);
  };
  if (layer || batch.shader) {
    glActiveTexture(GL_TEXTURE0 + GlPrograms::kMaskUnit);
    // The mask's own picture goes first, then the layer, then the grey pixel, so a material has a
    // mask texture in every case.
    batch.mask.picture ? bind(batch.mask) : (layer ? *layer : neutralMask).Bind();
    // Leaves the picture unit active, because `bind` works on whichever unit is current, also for
    // later batches that skip this block.
    glActiveTexture(GL_TEXTURE0 + GlPrograms::kPictureUnit);
  }
  if (batch.main.picture) bind(batch.main);
}

}  // namespace devava
