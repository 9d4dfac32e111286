/*
 * Every reference made by copying a Texture points at one Shared, which in turn points at the
 * picture. SetPixels and Free change that inner pointer, which is how all holders see the change
 * at once.
 */
#include "engine/render/texture.h"

#include "engine/render/picture.h"

namespace devava {

struct Texture::Shared {
  /// Null once freed.
  std::shared_ptr<Picture> picture;
  std::string name;
};

Texture::Texture(Bitmap pixels, std::string name)
    : shared(std::make_shared<Shared>(Shared{std::make_shared<Picture>(std::move(pixels)), std::move(name)})) {}

Texture::operator bool() const { return shared && shared->picture; }

bool Texture::operator==(const Texture& other) const { return *this ? shared == other.shared : !other; }

int Texture::Width() const { return *this ? shared->picture->width : 0; }

int Texture::Height() const { return *this ? shared->picture->height : 0; }

std::string Texture::Name() const { return *this ? shared->name : ""; }

Bitmap Texture::Pixels() const { return *this ? shared->picture->Pixels() : Bitmap(); }

void Texture::SetPixels(Bitmap pixels) const {
  if (!*this) return;
  // The mark sits on the picture, so a new picture has to be given it again.
  const bool onlyDrawn = shared->picture->onlyDrawn;
  shared->picture = std::make_shared<Picture>(std::move(pixels));
  shared->picture->onlyDrawn = onlyDrawn;
}

Texture Texture::Copy() const {
  Texture copy;
  // Copies the Shared but not the Picture: both textures draw the same one until SetPixels or Free
  // changes the pointer of either.
  if (*this) copy.shared = std::make_shared<Shared>(*shared);
  return copy;
}

void Texture::OnlyDraw() const {
  if (*this) shared->picture->onlyDrawn = true;
}

void Texture::Free() const {
  if (shared) shared->picture = nullptr;
}

// Counts holders of this Shared; a texture made by Copy has its own and does not count.
bool Texture::IsShared() const { return shared && shared.use_count() > 1; }

const std::shared_ptr<Picture>& Texture::GetPicture() const {
  // Static, because a reference to it is returned.
  static const std::shared_ptr<Picture> kNone;
  return shared ? shared->picture : kNone;
}

}  // namespace devava
