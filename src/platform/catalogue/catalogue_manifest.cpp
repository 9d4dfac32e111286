/*
 * Reads the catalogue's three files into one manifest and answers lookups in it. Load takes
 * pictures first, then listings, then items, because each file names things that the earlier ones
 * define and is checked against them at once. Any fault throws through ReadFile, so a caller of
 * Load never receives a partly filled manifest. Other code dereferences lookups on the strength of
 * these checks, so loosening one here can break it there.
 */
#include "platform/catalogue/catalogue_manifest.h"

#include <algorithm>
#include <set>
#include <stdexcept>

#include "engine/core/json.h"
#include "engine/core/strings.h"
#include "engine/storage/files.h"

namespace devava::platform {
namespace {

using Row = std::vector<std::string>;

constexpr double kWideAspect = 2.2;
constexpr size_t kLongestMonth = 31;

// The arguments are evaluated even when the condition holds, so they must not dereference the very
// thing that is being tested.
template <class... Args>
void Require(bool holds, fmt::format_string<Args...> fault, Args&&... args) {
  if (!holds) throw std::runtime_error(fmt::format(fault, std::forward<Args>(args)...));
}

// Searches from the front and returns the first match, or null. The pointer leads into the list
// itself, so it is good only until the list grows or is moved from.
template <class List, class Key, class Field>
const typename List::value_type* Find(const List& list, const Key& key, Field field) {
  const auto found = std::ranges::find(list, key, field);
  return found == list.end() ? nullptr : &*found;
}

/// Hands a file's text to `read`, and puts the file's name before whatever goes wrong.
void ReadFile(const std::filesystem::path& file, const auto& read) {
  // JSON errors are caught here as well as failed requirements, and all leave as a runtime_error
  // such as "items.txt: there is no tag 7", with the file's path in front.
  try {
    const auto text = files::Read(file);
    Require(text.has_value(), "cannot be read");
    read(*text);
  } catch (const std::exception& fault) {
    throw std::runtime_error(fmt::format("{}: {}", file.string(), fault.what()));
  }
}

/// The lines of a table as words, without blank lines and comments.
std::vector<Row> Rows(std::string_view text, size_t columns) {
  std::vector<Row> rows;
  for (const auto& line : strings::Lines(text)) {
    auto row = strings::Words(line);
    // The test for an empty row must come first, since front needs an element. Only a "#" that
    // starts the first word makes a comment; further on it is part of a column.
    if (row.empty() || row.front().starts_with('#')) continue;
    Require(row.size() == columns, "\"{}\" should have {} columns", line, columns);
    rows.push_back(std::move(row));
  }
  return rows;
}

// Both bounds are included, and the default range refuses negative numbers. With 0 and 100, "100"
// passes and "101" throws.
int Number(std::string_view text, int min = 0, int max = std::numeric_limits<int>::max()) {
  const auto number = strings::Parse<int>(text);
  Require(number && *number >= min && *number <= max, "\"{}\" is no number from {} to {}", text, min, max);
  return *number;
}

/// Names become parts of file names, addresses and the game's stored keys, in which "_" and "|" separate.
std::string Name(const std::string& text) {
  Require(text.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789-") == text.npos,
          "the name \"{}\" may hold only a-z, 0-9 and \"-\"", text);
  return text;
}

// Returns the name it has checked, so that a field can be filled and verified in one expression.
std::string KnownPicture(const CatalogueManifest& manifest, const std::string& name) {
  Require(manifest.FindPicture(name), "there is no picture \"{}\"", name);
  return name;
}

void ReadPictures(CatalogueManifest& manifest, std::string_view text) {
  for (const Row& row : Rows(text, 6)) {
    // Checked before the row is added, so that a picture does not find itself.
    Require(!manifest.FindPicture(row[0]), "\"{}\" is there twice", row[0]);
    Require(row[1] == "square" || row[1] == "wide", "\"{}\" is neither square nor wide", row[0]);
    manifest.pictures.push_back({.name = Name(row[0]),
                                 .aspect = row[1] == "wide" ? kWideAspect : 1,
                                 .x = Number(row[2], 0, 100),
                                 .y = Number(row[3], 0, 100),
                                 .size = Number(row[4], 1, 100),
                                 .source = row[5]});
  }
}

void ReadListings(CatalogueManifest& manifest, std::string_view text) {
  const Json listings = Json::parse(text);
  for (const Json& tag : listings.at("tags")) {
    const int id = tag.at("id");
    const std::string name = tag.at("name");
    // The game merges tags of one name.
    Require(!manifest.FindTag(id) && !Find(manifest.tags, name, &CatalogueManifest::Tag::name),
            "the id or the name of tag {} is there twice", id);
    manifest.tags.push_back({id, name, KnownPicture(manifest, tag.at("cover"))});
  }
  // Groups come after the tags because each tag they name must already be known.
  for (const Json& group : listings.at("groups")) {
    manifest.groups.push_back({group.at("id"), group.at("tags")});
    for (int tag : manifest.groups.back().tags) Require(manifest.FindTag(tag), "there is no tag {}", tag);
  }

  const Json& banners = listings.at("banners");
  manifest.bannerTag = banners.at("tag");
  for (const Json& banner : banners.at("list")) {
    // Only "target" may be left out, and is then 0; any other missing field throws.
    manifest.banners.push_back(
        {banner.at("id"), banner.at("kind"), banner.value("target", 0), KnownPicture(manifest, banner.at("picture"))});
  }

  const Json& daily = listings.at("daily");
  manifest.dailyGroup = daily.at("group");
  for (const Json& name : daily.at("pictures")) manifest.dailyPictures.push_back(KnownPicture(manifest, name));
  // The calendar steps through this list by one entry a day, so with at least 31 entries no
  // position comes up twice within a month.
  Require(manifest.dailyPictures.size() >= kLongestMonth, "there are too few daily pictures to fill a month");
}

void ReadItems(CatalogueManifest& manifest, std::string_view text) {
  // The pairs of tag and picture seen so far. Two items with one picture may stand under different
  // tags, but not under the same one; an item that lists a tag twice, as in "3,3", is refused too.
  std::set<std::pair<int, std::string>> tagPictures;
  for (const Row& row : Rows(text, 6)) {
    CatalogueManifest::Item item{.name = Name(row[0]),
                                 .picture = KnownPicture(manifest, row[1]),
                                 .price = Number(row[2]),
                                 .adPrice = Number(row[3]),
                                 .fewestPieces = Number(row[4])};
    Require(!manifest.FindItem(item.name), "\"{}\" is there twice", item.name);
    // KnownPicture has already proved that the picture exists. The exact comparison works because
    // ReadPictures stores precisely 1 for a square.
    Require(manifest.FindPicture(item.picture)->aspect == 1, "the picture of \"{}\" is not square", item.name);
    // A price of 10 allows an ad price of up to 9. For a free item the limit becomes 1, so that an
    // ad price of 0 still passes.
    Require(item.adPrice < std::max(item.price, 1), "the ad price of \"{}\" is not below its price", item.name);
    // The tags form a single column, so they are separated by commas without spaces, as in "3,7".
    for (const auto& word : strings::Split(row[5], ',')) {
      const int tag = Number(word);
      Require(manifest.FindTag(tag), "there is no tag {}", tag);
      Require(tagPictures.emplace(tag, item.picture).second, "tag {} holds \"{}\" twice", tag, item.picture);
      item.tags.push_back(tag);
    }
    manifest.items.push_back(std::move(item));
  }
}

}  // namespace

CatalogueManifest CatalogueManifest::Load(const std::filesystem::path& folder) {
  CatalogueManifest manifest;
  ReadFile(folder / "pictures.txt", [&](std::string_view text) { ReadPictures(manifest, text); });
  ReadFile(folder / "listings.json", [&](std::string_view text) { ReadListings(manifest, text); });
  ReadFile(folder / "items.txt", [&](std::string_view text) { ReadItems(manifest, text); });
  return manifest;
}

// The picture "cat" at width 512 gives "pictures/cat-512.jpg". The host uses this both to write
// addresses and to recognise them, so the two cannot drift apart.
std::string CatalogueManifest::PictureFile(std::string_view name, int width) {
  return fmt::format("pictures/{}-{}.jpg", name, width);
}

const CatalogueManifest::Picture* CatalogueManifest::FindPicture(std::string_view name) const {
  return Find(pictures, name, &Picture::name);
}

const CatalogueManifest::Item* CatalogueManifest::FindItem(std::string_view name) const {
  return Find(items, name, &Item::name);
}

const CatalogueManifest::Tag* CatalogueManifest::FindTag(int id) const { return Find(tags, id, &Tag::id); }

const CatalogueManifest::Group* CatalogueManifest::FindGroup(int id) const { return Find(groups, id, &Group::id); }

}  // namespace devava::platform
