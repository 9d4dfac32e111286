#include "engine/render/gl_device.h"

#include <GLES3/gl3.h>

namespace devava {
namespace {

constexpr Color kBarColor = Color::Hex(0x0B1B33);
constexpr Pixel kMidGrey{128, 128, 128, 255};

const void* BufferOffset(size_t bytes) { return reinterpret_cast<const void*>(bytes); }

void DescribeVertices() {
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

void Clear(const Color& color) {
  glClearColor(color.r, color.g, color.b, color.a);
  glClear(GL_COLOR_BUFFER_BIT);
}

GlTexture& Sized(std::unique_ptr<GlTexture>& texture, Vec2 size) {
  if (!texture || texture->Size() != size) texture = std::make_unique<GlTexture>(size.x, size.y);
  return *texture;
}

}  // namespace

GlDevice::GlDevice(std::unique_ptr<GlContext> context) : context(std::move(context)), neutralMask(1, 1, &kMidGrey) {
  GLuint buffers[2];
  glGenBuffers(2, buffers);
  glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
  DescribeVertices();
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDisable(GL_DITHER);
  glEnable(GL_SCISSOR_TEST);
}

int GlDevice::DrawInWindow(const DrawList& list, Vec2 corner) {
  if (const Vec2 size = context->DrawableSize(); size != list.size) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    Scissor({{0, 0}, size}, {});
    Clear(kBarColor);
  }
  const int calls = Draw(list, {nullptr, corner});
  context->Swap();
  return calls;
}

int GlDevice::DrawOffscreen(const DrawList& list) {
  const int calls = Draw(list, {&Sized(offscreen, list.size)});
  glFinish();
  return calls;
}

int GlDevice::Draw(const DrawList& list, const Target& target) {
  std::vector<GlTexture*> targets{target.texture};
  const auto aim = [&] { targets.back() ? targets.back()->BindAsTarget() : glBindFramebuffer(GL_FRAMEBUFFER, 0); };
  aim();
  glViewport(target.corner.x, target.corner.y, list.size.x, list.size.y);
  Scissor({{0, 0}, list.size}, target.corner);
  Clear(list.background);
  glBufferData(GL_ARRAY_BUFFER, list.vertices.size() * sizeof(Vertex), list.vertices.data(), GL_STREAM_DRAW);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, list.indices.size() * sizeof(uint32_t), list.indices.data(), GL_STREAM_DRAW);

  int calls = 0;
  size_t firstIndex = 0;
  for (const Batch& batch : list.batches) {
    if (batch.kind == Batch::Kind::BeginLayer) {
      // A layer is read by the pixel's place in the target, so it lies exactly as the target does.
      layers.resize(std::max(layers.size(), targets.size()));
      targets.push_back(&Sized(layers[targets.size() - 1], target.corner + list.size));
      aim();
      Scissor(batch.clip, target.corner);
      Clear(kClear);
      continue;
    }
    GlTexture* layer = nullptr;
    if (batch.kind == Batch::Kind::EndLayer) {
      layer = targets.back();
      targets.pop_back();
      aim();
    }
    programs.Use(batch, list.size);
    BindSources(batch, layer);
    SetEnabled(GL_BLEND, batch.blend);
    Scissor(batch.clip, target.corner);
    glDrawElements(GL_TRIANGLES, batch.indexCount, GL_UNSIGNED_INT, BufferOffset(firstIndex * sizeof(uint32_t)));
    firstIndex += batch.indexCount;
    ++calls;
  }
  return calls;
}

void GlDevice::BindSources(const Batch& batch, GlTexture* layer) {
  const auto bind = [&](const Batch::Source& source) {
    residents.TextureOf(*source.picture, source.level).Bind(source.level);
  };
  if (layer || batch.shader) {
    glActiveTexture(GL_TEXTURE0 + GlPrograms::kMaskUnit);
    batch.mask.picture ? bind(batch.mask) : (layer ? *layer : neutralMask).Bind();
    glActiveTexture(GL_TEXTURE0 + GlPrograms::kPictureUnit);
  }
  if (batch.main.picture) bind(batch.main);
}

}  // namespace devava
