#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace devava::platform {

/// What the packaged catalogue holds: the three files of assets/catalogue, which docs/pictures.md describes.
struct CatalogueManifest {
  /// A crop of a source file.
  struct Picture {
    /// The widths to which every picture is cut.
    static constexpr std::array kWidths{512, 1024, 2048};

    std::string name;
    /// Width over height.
    double aspect = 1;
    /// The centre, in percent of the source from its top left.
    int x = 50;
    int y = 50;
    /// In percent of the largest crop of this aspect that the source holds.
    int size = 100;
    std::filesystem::path source;
  };

  /// A puzzle. Saved games know it by its name.
  struct Item {
    std::string name;
    std::string picture;
    int price = 0;
    /// The price after watching an ad.
    int adPrice = 0;
    /// The number of pieces of the smallest board on offer.
    int fewestPieces = 9;
    std::vector<int> tags;
  };

  struct Tag {
    int id = 0;
    std::string name;
    std::string cover;
  };

  struct Group {
    int id = 0;
    std::vector<int> tags;
  };

  struct Banner {
    int id = 0;
    /// Such as "Banner_A".
    std::string kind;
    /// The tag or group that it leads to, or 0.
    int target = 0;
    std::string picture;
  };

  /// Throws `std::runtime_error`, naming the file and the fault, for a manifest that is unreadable or inconsistent.
  static CatalogueManifest Load(const std::filesystem::path& folder);
  /// Where a cut picture lies, relative to the catalogue's folder and to its base URL alike.
  static std::string PictureFile(std::string_view name, int width);

  /// Null when there is none.
  const Picture* FindPicture(std::string_view name) const;
  const Item* FindItem(std::string_view name) const;
  const Tag* FindTag(int id) const;
  const Group* FindGroup(int id) const;

  std::vector<Picture> pictures;
  /// A tag lists its items in this order.
  std::vector<Item> items;
  std::vector<Tag> tags;
  std::vector<Group> groups;

  /// The tag that lists the banners instead of items.
  int bannerTag = 0;
  std::vector<Banner> banners;

  /// The group that is made from the calendar, a tag a month. The days take their pictures in turn.
  int dailyGroup = 0;
  std::vector<std::string> dailyPictures;
};

}  // namespace devava::platform
