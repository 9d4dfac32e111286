/*
 * Keeps pictures as textures, with halved copies for drawing them smaller, and lets a texture
 * serve as a drawing target or be read back. ResidentPictures uploads a picture on first use,
 * hangs the texture on the picture itself and applies pending patches at each later request.
 * Halved copies are made at upload when the need is foreseen, otherwise on the first Bind to
 * another level, which costs a read back from the card. All of it, destructors included, needs the
 * owning context to be current.
 */
#include "engine/render/gl_texture.h"

#include <algorithm>
#include <utility>

#include <GLES3/gl3.h>

namespace devava {
namespace {

/// The next level down: each pixel the mean of a square of four. Premultiplied pixels average as they are.
Bitmap Halved(const Bitmap& level) {
  // An odd side loses its last row or column: a width of 5 becomes 2 and reads columns 0 to 3. The
  // clamps below matter for a side of 1, which is averaged with itself. Adding 2 before dividing
  // by 4 rounds to nearest.
  Bitmap half(std::max(level.Width() / 2, 1), std::max(level.Height() / 2, 1));
  for (int y = 0; y < half.Height(); ++y) {
    const Pixel* low = level.Row(std::min(2 * y, level.Height() - 1));
    const Pixel* high = level.Row(std::min(2 * y + 1, level.Height() - 1));
    Pixel* target = half.Row(y);
    for (int x = 0; x < half.Width(); ++x) {
      const int left = std::min(2 * x, level.Width() - 1);
      const int right = std::min(2 * x + 1, level.Width() - 1);
      const auto mean = [&](uint8_t Pixel::*channel) {
        return static_cast<uint8_t>(
            (low[left].*channel + low[right].*channel + high[left].*channel + high[right].*channel + 2) / 4);
      };
      target[x] = {mean(&Pixel::r), mean(&Pixel::g), mean(&Pixel::b), mean(&Pixel::a)};
    }
  }
  return half;
}

}  // namespace

GlTexture::GlTexture(int width, int height, const Pixel* pixels) : width(width), height(height) {
  Begin();
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
}

GlTexture::GlTexture(Bitmap pixels) : width(pixels.Width()), height(pixels.Height()), fixedLevels(true) {
  Begin();
  // Room for every level at once, so that the driver need not move the picture as each is added.
  int levels = 1;
  while (std::max(width, height) >> levels > 0) ++levels;
  // A picture of 300x200 gets 9 levels, since 300 >> 8 is 1 and 300 >> 9 is 0. MakeLevels counts
  // by the same rule, so it fills exactly this storage.
  glTexStorage2D(GL_TEXTURE_2D, levels, GL_RGBA8, width, height);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.Data());
  MakeLevels(std::move(pixels));
}

void GlTexture::Begin() {
  glGenTextures(1, &id);
  glBindTexture(GL_TEXTURE_2D, id);
  // A filter without mipmaps samples the base level alone, so the texture is complete even before
  // it has further levels.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

GlTexture::~GlTexture() {
  // A framebuffer that was never made is 0, which OpenGL ignores.
  glDeleteFramebuffers(1, &framebuffer);
  glDeleteTextures(1, &id);
}

void GlTexture::Bind(int level) {
  glBindTexture(GL_TEXTURE_2D, id);
  if (level == baseLevel) return;
  // The base level leaves 0 only once the levels exist, so the Bind inside Read returns early here
  // and does not come back to this line.
  if (!hasLevels) MakeLevels(ReadBack());
  // A flat scene needs one level a batch, and a software rasteriser is much faster when it need not pick one a pixel.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_BASE_LEVEL, level);
  baseLevel = level;
}

void GlTexture::MakeLevels(Bitmap full) {
  // Made here rather than by the driver: a software rasteriser first compiles a program for it, which would cost
  // the first frame a tenth of a second.
  glBindTexture(GL_TEXTURE_2D, id);
  Bitmap level = std::move(full);
  for (int index = 1; std::max(width, height) >> index > 0; ++index) {
    level = Halved(level);
    if (fixedLevels) {
      glTexSubImage2D(GL_TEXTURE_2D, index, 0, 0, level.Width(), level.Height(), GL_RGBA, GL_UNSIGNED_BYTE,
                      level.Data());
    } else {
      glTexImage2D(GL_TEXTURE_2D, index, GL_RGBA8, level.Width(), level.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                   level.Data());
    }
  }
  hasLevels = true;
}

Bitmap GlTexture::ReadBack() {
  GLint target = 0;
  // Read leaves this texture as the drawing target, so the middle of a frame would otherwise go on
  // drawing into it.
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &target);
  Bitmap pixels = Read();
  glBindFramebuffer(GL_FRAMEBUFFER, target);
  glBindTexture(GL_TEXTURE_2D, id);
  return pixels;
}

void GlTexture::Write(const Picture::Patch& patch) {
  Bind();
  glTexSubImage2D(GL_TEXTURE_2D, 0, patch.x, patch.y, patch.pixels.Width(), patch.pixels.Height(), GL_RGBA,
                  GL_UNSIGNED_BYTE, patch.pixels.Data());
}

void GlTexture::BindAsTarget() {
  // The framebuffer is made on first use, so textures that are only sampled never own one. It is
  // attached to level 0, and the viewport is left to the caller.
  if (framebuffer) return glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glGenFramebuffers(1, &framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, id, 0);
}

void GlTexture::CopyInto(Vec2 corner) {
  if (!framebuffer) {
    GLint target = 0;
    // BindAsTarget binds for both reading and drawing, so the drawing target is saved and put
    // back, or the texture would be copied onto itself.
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &target);
    BindAsTarget();
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target);
  }
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
  glBlitFramebuffer(0, 0, width, height, corner.x, corner.y, corner.x + width, corner.y + height, GL_COLOR_BUFFER_BIT,
                    GL_NEAREST);
}

Bitmap GlTexture::Read() {
  Bind();
  BindAsTarget();
  Bitmap bitmap(width, height);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.Data());
  return bitmap;
}

class ResidentPictures::Entry : public Picture::Resident {
 public:
  // The texture is declared first and so initialised first, from the parameters and not the
  // members of the same names. Empty pixels always take the plain constructor, which leaves the
  // content undefined.
  Entry(ResidentPictures& all, Picture& picture, Bitmap pixels, bool halved)
      : texture(halved && !pixels.IsEmpty()
                    ? GlTexture(std::move(pixels))
                    : GlTexture(picture.width, picture.height, pixels.IsEmpty() ? nullptr : pixels.Data())),
        all(all),
        picture(picture) {
    all.pictures.insert(&picture);
  }
  ~Entry() override { all.pictures.erase(&picture); }

  Bitmap ReadBack() override { return texture.Read(); }

  GlTexture texture;

 private:
  ResidentPictures& all;
  Picture& picture;
};

// Resetting a resident destroys its entry, which takes itself out of the set. The loop therefore
// starts from begin each time, as the old iterator is no longer valid.
ResidentPictures::~ResidentPictures() {
  while (!pictures.empty()) (*pictures.begin())->resident.reset();
}

GlTexture& ResidentPictures::TextureOf(Picture& picture, int level, int targetSide) {
  if (!picture.resident) {
    // Opaque pixels need no premultiplying and are moved out; those of a picture that is only
    // drawn are moved out too. Any other picture keeps its own unmultiplied pixels and uploads a
    // converted copy.
    Bitmap pixels = picture.opaque      ? std::exchange(picture.pixels, {})
                    : picture.onlyDrawn ? Premultiplied(std::exchange(picture.pixels, {}))
                                        : Premultiplied(picture.pixels);
    const bool halved = level > 0 || (targetSide > 0 && std::max(picture.width, picture.height) > targetSide);
    picture.resident = std::make_unique<Entry>(*this, picture, std::move(pixels), halved);
  }
  GlTexture& texture = static_cast<Entry&>(*picture.resident).texture;
  // Patches go in the order they were added, so the later one wins where two overlap.
  for (const Picture::Patch& patch : picture.patches) texture.Write(patch);
  picture.patches.clear();
  return texture;
}

}  // namespace devava
