#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/client/get_net_date_type.h"
#include "engine/core/callback.h"
#include "engine/core/routine.h"
#include "engine/render/texture.h"

namespace devava {

/// One picture's place in a category.
struct OneCategory {
  std::string categoryName;
  std::string PuzzleSid;
  /// The picture's index in the server's list.
  int PuzzleScoreInCategory = 0;

  /// Negative when this sorts first: the higher score does.
  int CompareTo(const OneCategory& other) const;
  bool SamePuzzleSid(const OneCategory& other) const { return PuzzleSid == other.PuzzleSid; }
};

class Categorys;
using CategorysPtr = std::shared_ptr<Categorys>;
using CategorysList = std::vector<CategorysPtr>;

/// One category of the catalogue, with its pictures in order; always made with `std::make_shared`. It loads its own
/// cover: from memory, then the picture cache, then the server.
class Categorys : public Tracked, public std::enable_shared_from_this<Categorys> {
 public:
  using ImageCallback = Callback<GetNetDateType>;

  /// One attempt at the cover. Look at `categoryTexture` in the callback: a cover from the cache reports `None`.
  void GetImage(bool canByNet, ImageCallback callback = {});
  /// Up to five attempts, 5 s apart, each of which reports. It replaces the attempts of an earlier call.
  void GetImageUntilGet(bool canByNet, ImageCallback callback = {});
  /// The attempts of `GetImageUntilGet`.
  Routine GetImageOneTime_ByCoroutine(bool canByNet, ImageCallback callback);
  bool HaveImage_ByCache() const { return static_cast<bool>(categoryTexture); }

  /// Whether one of the entries is that picture.
  bool Holds(std::string_view puzzleSid) const;
  /// Takes over the id, name and rank of a newer record, and its cover and entries if it has them.
  void CopyItem(const Categorys& other);
  /// Negative when this sorts first: the lower rank does.
  int CompareTo(const Categorys& other) const;

  /// The server's tag id.
  int categoryNetid = 0;
  std::string categoryName;
  /// Its position in its group.
  int categoryRank = 0;
  Texture categoryTexture;
  /// The cover as it was downloaded.
  std::string categoryTextureData;
  std::vector<OneCategory> oneCategorys;

 private:
  void DyncGetHttpImage(ImageCallback callback);

  RoutineHandle mCoroutine_UntilGet;
  bool isAttempting = false;
};

}  // namespace devava
