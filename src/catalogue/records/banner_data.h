#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/client/get_net_date_type.h"
#include "engine/core/callback.h"
#include "engine/core/routine.h"
#include "engine/render/texture.h"
#include "store/image_types.h"

namespace devava {

/// One entry of the home screen's banner strip, as the server sent it. It loads its own pictures: from memory, then the
/// picture cache, then the network. Its kinds are in banner_kinds.h.
class BannerData : public Tracked, public std::enable_shared_from_this<BannerData> {
 public:
  enum class TypeData {
    Daily,
    OneCateory_Free,
    OneCateory_Free_One,
    OneCateory_Cost,
    Activitys,
    Mystery_Category,
    Mystery_One,
    MAX,
  };
  using BannerImageTypeData = devava::BannerImageTypeData;
  using Loaded = Callback<GetNetDateType, std::shared_ptr<BannerData>>;

  /// A card that shows the record.
  struct Card {
    std::string_view templatePath;
    /// What the card's `SetEventData` is given, if it takes anything.
    std::optional<int> eventData;
  };

  explicit BannerData(TypeData type) : Data_Type(type) {}

  /// The number in a text, cut toward zero; 0 when there is none.
  static int StringFloatToInt(std::string_view text);

  /// Works out the kind's own fields from the server's texts. Call it before `CanShow` and `Cards`.
  virtual void DataChange() {}
  virtual bool CanShow() const { return true; }
  /// One card as a rule; a festival banner has one for every festival of its group id.
  virtual std::vector<Card> Cards() const { return {}; }

  /// One attempt to get the picture of that size. `canByNet` only holds back the download of a small one.
  void GetImageOneTime(const std::string& scene, BannerImageTypeData size, bool canByNet, Loaded done = {});
  /// Up to three attempts at growing intervals, each of which may call `done`.
  void GetImageUntilGet(const std::string& scene, BannerImageTypeData size, bool canByNet, Loaded done = {});
  bool HaveImage_ByDataBase(BannerImageTypeData size) const;

  /// Where the picture of that size is held; null for what is no size.
  Texture* Picture(BannerImageTypeData size);
  /// The key of its pictures in the picture cache. It changes with `Price`, which says what the banner shows.
  std::string PictureKey() const;

  const TypeData Data_Type;
  /// Identifies the record from one reply to the next.
  std::string id;
  /// The server's name of the kind, such as "Banner_A".
  std::string Net_Name;
  std::string name;
  /// Not a price: most kinds read an id from it.
  std::string Price;
  std::string ADPrice;
  /// The small, mid and big picture.
  std::vector<std::string> preview_image_urls;

  Texture smallTexture;
  Texture MidTexture;
  Texture BigTexture;

 private:
  bool NeedsPicture(BannerImageTypeData size);
  void DyncGetHttpImage(const std::string& scene, BannerImageTypeData size, Loaded done);
  Routine Retry(std::string scene, BannerImageTypeData size, bool canByNet, Loaded done);

  RoutineHandle retry;
};

}  // namespace devava
