/*
 * Loads pictures and materials by resource path and keeps them, so that a second request costs a
 * lookup instead of a file read. The Load functions go through LoadOrLog, which turns a failure
 * into a logged fault and an empty value, while the ParseValue overloads let the exception reach
 * whoever parses the text. Materials draw on ParseValue for the defaults written in their own
 * shader source. ForgetUnused empties the two picture caches only; materials and shaders stay.
 */
#include "engine/core/log.h"
#include "engine/core/singleton.h"
#include "engine/render/image_codec.h"
#include "engine/render/shader.h"
#include "engine/scene/properties.h"
#include "engine/storage/files.h"
#include "engine/storage/folders.h"
#include "engine/storage/resources.h"

namespace devava {
namespace {

std::filesystem::path PictureFile(std::string_view path) { return Folders::Assets() / fmt::format("art/{}.png", path); }

/// Its loaders throw `std::invalid_argument` with the reason.
class Library : public Singleton<Library> {
 public:
  Texture GetTexture(std::string_view path) { return Cached(textures, path); }
  /// A sprite has a texture of its own, so that freeing the loaded texture does not blank every image.
  Sprite GetSprite(std::string_view path) { return Sprite::Of(Cached(spriteTextures, path)); }

  void ForgetUnused() {
    for (ByPath<Texture>* cache : {&textures, &spriteTextures}) {
      std::erase_if(*cache, [](const auto& entry) { return !entry.second.IsShared(); });
    }
  }

  Material GetMaterial(std::string_view path) {
    if (const auto found = materials.find(path); found != materials.end()) return found->second;
    const auto source = files::Read(Folders::Assets() / fmt::format("materials/{}.glsl", path));
    if (!source) throw std::invalid_argument(fmt::format("there is no material \"{}\"", path));
    // The material points at its shader, so shaders live in a deque, where adding one at the end
    // leaves the addresses of the others valid.
    Shader& shader = shaders.emplace_back(Shader{std::string(path), *source});
    Material material{.shader = &shader};
    for (const std::string& line : strings::Lines(*source)) {
      // A line "//! amount 0.5" sets the input "amount" from the text "0.5". Lines that do not
      // start with the mark are passed over here, though they remain in the shader's source.
      if (line.starts_with(kDefaultMark))
        ReadDefault(std::string_view(line).substr(kDefaultMark.size()), material, shader);
    }
    // Stored only once every default has been read, so a material with a bad default throws again
    // at the next request instead of being served half filled.
    return materials[std::string(path)] = material;
  }

 private:
  template <class T>
  using ByPath = std::map<std::string, T, std::less<>>;

  static constexpr std::string_view kDefaultMark = "//! ";

  static Texture Cached(ByPath<Texture>& cache, std::string_view path) {
    // An entry whose texture tests false counts as absent, and the load below overwrites it.
    if (const auto found = cache.find(path); found != cache.end() && found->second) return found->second;
    const auto bytes = files::Read(PictureFile(path));
    if (!bytes) throw std::invalid_argument(fmt::format("there is no picture \"{}\"", path));
    try {
      // The right side is evaluated first, so a picture that fails to decode leaves no empty entry
      // in the cache.
      return cache[std::string(path)] = Texture(DecodeImage(*bytes), std::string(path));
    } catch (const ImageError& error) {
      throw std::invalid_argument(fmt::format("\"{}\" cannot be read: {}", path, error.what()));
    }
  }

  static void ReadDefault(std::string_view line, Material& material, Shader& shader) {
    const std::string_view input = line.substr(0, line.find(' '));
    const std::string_view value = strings::Trim(line.substr(input.size()));
    if (input == "color") return ParseValue(value, material.color);
    if (input == "amount") return ParseValue(value, material.amount);
    if (input == "mask") return ParseValue(value, material.mask);
    // The resolution goes to the shader, which all copies of the material share; the inputs above
    // belong to each copy.
    if (input == "resolution") return ParseValue(value, shader.resolution);
    throw std::invalid_argument(fmt::format("material \"{}\" has no input \"{}\"", shader.name, input));
  }

  ByPath<Texture> textures;
  ByPath<Texture> spriteTextures;
  ByPath<Material> materials;
  std::deque<Shader> shaders;
};

// Catches std::invalid_argument alone; any other exception passes through to the caller.
template <class T>
T LoadOrLog(T (Library::*get)(std::string_view), std::string_view path) {
  try {
    return (Library::Instance().*get)(path);
  } catch (const std::invalid_argument& error) {
    logging::Fault(fmt::format("Missing resource: {}", error.what()));
    return {};
  }
}

}  // namespace

Texture resources::LoadTexture(std::string_view path) { return LoadOrLog(&Library::GetTexture, path); }

Sprite resources::LoadSprite(std::string_view path) { return LoadOrLog(&Library::GetSprite, path); }

// Looks for the file without decoding it, so a damaged picture still counts as present.
bool resources::HasPicture(std::string_view path) { return files::Exists(PictureFile(path)); }

void resources::UnloadUnused() { Library::Instance().ForgetUnused(); }

Material resources::LoadMaterial(std::string_view path) { return LoadOrLog(&Library::GetMaterial, path); }

// An empty text means no texture and is not an error.
void ParseValue(std::string_view text, Texture& value) {
  value = text.empty() ? Texture() : Library::Instance().GetTexture(text);
}

void ParseValue(std::string_view text, Sprite& value) {
  value = text.empty() ? Sprite() : Library::Instance().GetSprite(text);
}

void ParseValue(std::string_view text, Material& value) {
  value = text.empty() ? Material() : Library::Instance().GetMaterial(text);
}

}  // namespace devava
