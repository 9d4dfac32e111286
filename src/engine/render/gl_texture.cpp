#include "engine/render/gl_texture.h"

#include <utility>

#include <GLES3/gl3.h>

namespace devava {

GlTexture::GlTexture(int width, int height, const Pixel* pixels) : width(width), height(height) {
  glGenTextures(1, &id);
  Bind();
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
}

GlTexture::~GlTexture() {
  glDeleteFramebuffers(1, &framebuffer);
  glDeleteTextures(1, &id);
}

void GlTexture::Bind(int level) {
  glBindTexture(GL_TEXTURE_2D, id);
  if (level == baseLevel) return;
  if (!hasLevels) glGenerateMipmap(GL_TEXTURE_2D);
  hasLevels = true;
  // A flat scene needs one level a batch, and a software rasteriser is much faster when it need not pick one a pixel.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_BASE_LEVEL, level);
  baseLevel = level;
}

void GlTexture::Write(const Picture::Patch& patch) {
  Bind();
  glTexSubImage2D(GL_TEXTURE_2D, 0, patch.x, patch.y, patch.pixels.Width(), patch.pixels.Height(), GL_RGBA,
                  GL_UNSIGNED_BYTE, patch.pixels.Data());
}

void GlTexture::BindAsTarget() {
  if (framebuffer) return glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glGenFramebuffers(1, &framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, id, 0);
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
  Entry(ResidentPictures& all, Picture& picture, const Bitmap& pixels)
      : texture(picture.width, picture.height, pixels.IsEmpty() ? nullptr : pixels.Data()), all(all), picture(picture) {
    all.pictures.insert(&picture);
  }
  ~Entry() override { all.pictures.erase(&picture); }

  Bitmap ReadBack() override { return texture.Read(); }

  GlTexture texture;

 private:
  ResidentPictures& all;
  Picture& picture;
};

ResidentPictures::~ResidentPictures() {
  while (!pictures.empty()) (*pictures.begin())->resident.reset();
}

GlTexture& ResidentPictures::TextureOf(Picture& picture) {
  if (!picture.resident) {
    const Bitmap pixels = picture.opaque ? std::exchange(picture.pixels, {}) : Premultiplied(picture.pixels);
    picture.resident = std::make_unique<Entry>(*this, picture, pixels);
  }
  GlTexture& texture = static_cast<Entry&>(*picture.resident).texture;
  for (const Picture::Patch& patch : picture.patches) texture.Write(patch);
  picture.patches.clear();
  return texture;
}

}  // namespace devava
