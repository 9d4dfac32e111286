#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <tsl/ordered_map.h>

/// The catalogue as the server's replies give it.
namespace devava {

/// A group of tags.
struct newGroupinfo {
  /// The tag ids, in the order of the reply.
  std::vector<int> category;

  /// The tag's position, or -1.
  int GetOrderByid(int tagId) const;
};

/// A tag, which the game shows as a category.
struct newcategoryInfo {
  int id = 0;
  std::string name;
  /// The address of the cover.
  std::string image_url;
  /// The position in its group's reply.
  int rank = 0;
  /// The item names, in the order of first arrival; nothing until an item of the tag has arrived.
  std::optional<std::vector<std::string>> thems;

  /// The tag's name if it holds the item, or else the empty text.
  std::string GetGroupName(std::string_view itemName) const;
  /// The item's position, or -1.
  int GetInGroupOrder(std::string_view itemName) const;
  /// The item names joined by ",".
  std::string GetContent() const;
};

/// An item: one picture.
struct themes {
  std::string id;
  std::string type;
  /// Unique; the game knows the picture by it, as `PuzzleSid`.
  std::string name;
  std::string Price;
  std::string ADPrice;
  std::string GameDiff;
  std::string ShowInDay;
  /// The thumbnail, the 1024-pixel and the 2048-pixel picture.
  std::vector<std::string> preview_image_urls;
  /// Tag id, as text, to the item's position in the last reply that listed the tag; -1 for a tag unknown then.
  tsl::ordered_map<std::string, int> tags;
};

/// Each keeps the order in which its keys were first stored, and only ever grows.
using GroupRecords = tsl::ordered_map<int, newGroupinfo>;
using TagRecords = tsl::ordered_map<int, newcategoryInfo>;
using ItemRecords = tsl::ordered_map<std::string, themes>;

}  // namespace devava
