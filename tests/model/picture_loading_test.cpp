/*
 * Follows pictures and category covers from a mounted web address through the image cache to a
 * texture, online and offline. Each load reports its outcomes to a callback made by Note, which
 * collects them in order while the tests step the engine's time. The height of a picture shows
 * which one was loaded.
 */
#include "catalogue/client/httpdata.h"
#include "catalogue/records/categorys.h"
#include "catalogue/records/puzzle_info.h"
#include "engine/net/http.h"
#include "engine/render/image_codec.h"
#include "store/devava_database.h"
#include "tests/support/engine_test.h"

namespace devava {
namespace {

using enum GetNetDateType;
using enum PuzzleImageType;
using testing::ElementsAre;
using testing::SizeIs;

std::string Jpeg(int height) { return EncodeJpeg(Bitmap(8, height, {200, 100, 50, 255})); }

class PictureLoading : public EngineTest {
 protected:
  PictureLoading() {
    Store().CreateTables(DatabaseFile::ImageCache);
    // The last part of an address is the picture's height.
    Http::Instance().Mount("https://pictures.invalid", [](const std::string& target) {
      // The target starts with a slash, so "/16" gives the text "16" and a picture 16 high.
      return HttpResponse{.code = 200, .body = Jpeg(std::stoi(target.substr(1)))};
    });
    httpdata::Instance().mImageItems["a"] = {
        .name = "a",
        .preview_image_urls = {"https://pictures.invalid/16", "https://pictures.invalid/1024",
                               "https://pictures.invalid/2048"}};
    httpdata::Instance().mCategoryInfoList[5] = {.id = 5, .image_url = "https://pictures.invalid/32"};
    puzzle->PuzzleSid = "a";
    category->categoryNetid = 5;
  }

  static DevavaDatabase& Store() { return DevavaDatabase::Instance(); }
  static void SetOnline(bool on) { Http::Instance().SetNetworkOn(on); }

  /// A callback for a picture or a cover that notes the outcome and then runs `then`.
  template <class Loaded = PuzzleInfo>
  typename Loaded::ImageCallback Note(std::function<void()> then = [] {}) {
    // The trailing auto... takes whatever else picture and cover callbacks pass. The outcome is
    // noted before `then` runs, so `then` can count the current one too.
    return {&screen, [this, then](GetNetDateType outcome, auto...) {
              outcomes.push_back(outcome);
              then();
            }};
  }

  Tracked screen;
  PuzzleInfoPtr puzzle = std::make_shared<PuzzleInfo>();
  CategorysPtr category = std::make_shared<Categorys>();
  std::vector<GetNetDateType> outcomes;
};

TEST_F(PictureLoading, AThumbnailIsDownloadedOnceAndThenComesFromTheCache) {
  puzzle->GetImageUntilGet("test", Thumbnail, true, Note());
  StepSeconds(30);
  // The first try only starts the download, the second outcome is its arrival, and the next try
  // finds the picture and ends the loop.
  EXPECT_THAT(outcomes, ElementsAre(None, GetByNet, AlreadyHave));

  const Texture shown = puzzle->thumbnail;
  // Clearing frees the texture for every handle, so the copy in `shown` goes empty too.
  puzzle->ClearImage(Thumbnail);
  EXPECT_FALSE(shown);
  SetOnline(false);
  puzzle->GetImageOneTime("test", Thumbnail, true, Note());
  EXPECT_EQ(outcomes.back(), AlreadyHave);
  EXPECT_EQ(puzzle->thumbnail.Height(), 16);
}

TEST_F(PictureLoading, TheOtherLargeSizeReplacesThePictureWithoutFreeingIt) {
  Store().SaveImageToCache("a", PuzzleImage_2048, Jpeg(2048));
  puzzle->GetImageOneTime("test", PuzzleImage_2048, false, Note());
  const Texture shown = puzzle->puzzleImage;

  // Here the record merely lets go of the old texture: `shown` still has its 2048 rows, so a
  // screen can go on drawing it.
  puzzle->GetImageOneTime("test", PuzzleImage_1024, false, Note());
  StepSeconds(1);
  EXPECT_THAT(outcomes, ElementsAre(AlreadyHave, GetByNet));
  EXPECT_EQ(puzzle->puzzleImage.Height(), 1024);
  EXPECT_EQ(shown.Height(), 2048);
}

TEST_F(PictureLoading, OfflineAPictureIsTriedFourTimesAndACoverFive) {
  SetOnline(false);
  puzzle->GetImageUntilGet("test", Thumbnail, true, Note());
  StepSeconds(2.4);
  EXPECT_THAT(outcomes, SizeIs(2));
  StepSeconds(30);
  EXPECT_THAT(std::exchange(outcomes, {}), ElementsAre(Error, Error, Error, Error));

  category->GetImageUntilGet(true, Note<Categorys>());
  // Four tries fit into 19 seconds and the fifth comes later. A failed cover try reports None,
  // where a picture reports Error.
  StepSeconds(19);
  EXPECT_THAT(outcomes, SizeIs(4));
  StepSeconds(30);
  EXPECT_THAT(outcomes, ElementsAre(None, None, None, None, None));
}

TEST_F(PictureLoading, ACoverArrivesWhenTheNetworkReturns) {
  // With false the cover is not fetched, so this gives Error although the network is on.
  category->GetImage(false, Note<Categorys>());
  SetOnline(false);
  category->GetImageUntilGet(true, Note<Categorys>());
  SetOnline(true);
  StepSeconds(6);
  EXPECT_THAT(outcomes, ElementsAre(Error, None, GetByNet));

  category->categoryTexture.Free();
  category->GetImage(true, Note<Categorys>());
  // None does not mean that there is no cover: the texture is back at once, without any time being
  // stepped.
  EXPECT_EQ(outcomes.back(), None);
  EXPECT_EQ(category->categoryTexture.Height(), 32);
}

TEST_F(PictureLoading, ACallbackMayStopTheLoadOrDropTheRecord) {
  SetOnline(false);
  // The ending that drops the record must come last, as the loop has no puzzle to load afterwards.
  // Both must stop the load at 2 outcomes instead of the usual 4.
  const std::function<void()> endings[] = {[this] { puzzle->ClearImage(Thumbnail); }, [this] { puzzle = nullptr; }};
  for (const auto& end : endings) {
    outcomes.clear();
    puzzle->GetImageUntilGet("test", Thumbnail, true, Note([&] {
                               if (outcomes.size() == 2) end();
                             }));
    StepSeconds(30);
    EXPECT_THAT(outcomes, SizeIs(2));
  }

  outcomes.clear();
  category->GetImageUntilGet(true, Note<Categorys>([this] {
                               if (outcomes.size() == 2) category = nullptr;
                             }));
  StepSeconds(30);
  EXPECT_THAT(outcomes, SizeIs(2));
}

TEST_F(PictureLoading, ACallbackMayAskAgainAfterEveryFailure) {
  SetOnline(false);
  const std::function<void()> askPicture = [&] {
    // The new load starts inside the callback of the failed one. The check on the thumbnail ends
    // the chain; without it a success would ask again as well.
    if (!puzzle->thumbnail) puzzle->GetImageUntilGet("test", Thumbnail, true, Note(askPicture));
  };
  const std::function<void()> askCover = [&] {
    if (!category->categoryTexture) category->GetImageUntilGet(true, Note<Categorys>(askCover));
  };
  askPicture();
  askCover();
  StepSeconds(2);
  SetOnline(true);
  EXPECT_TRUE(StepUntil([&] { return puzzle->thumbnail && category->categoryTexture; }));
}

}  // namespace
}  // namespace devava
