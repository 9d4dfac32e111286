/*
 * Pins down how pictures are stored, recognised, decoded, resized, merged and animated. The
 * `PictureCache` tests save encoded bytes through `Store()`, then check the result both through
 * the store's own reads and through SQL on the image tables. The `TextureFunctions` tests need no
 * table: they feed hand-written headers or small bitmaps to the texture helpers and compare sizes
 * and pixels. Solid red squares from `Jpeg` serve as pictures, told apart by their side length
 * alone.
 */
#include <climits>

#include "engine/render/image_codec.h"
#include "pictures/other_tool.h"
#include "pictures/texture_utility.h"
#include "pictures/uni_gif_manger.h"
#include "tests/store/store_test.h"

namespace devava {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using PictureCache = ReadyStoreTest;
using TextureFunctions = EngineTest;
using enum PuzzleImageType;

constexpr Pixel kRed{255, 0, 0, 255};

std::string Jpeg(int side) { return EncodeJpeg(Bitmap(side, side, kRed)); }

TEST_F(PictureCache, OneRowHoldsEverySizeOfAPicture) {
  // The quote in the key would end an SQL string early if the key were pasted into a statement as
  // it is.
  Store().SaveImageToCache("it's", Thumbnail, Jpeg(4));
  Store().SaveImageToCache("it's", PuzzleImage_1024, Jpeg(8));
  // Saved twice under one size: the height of 16 read back below shows that the later picture
  // replaces the one of 8.
  Store().SaveImageToCache("it's", PuzzleImage_1024, Jpeg(16));
  Store().SaveImageToCache("it's", BGImage, {});

  // One element in the result means one row, so the saves filled columns of the same row, and a
  // size that was not saved stays null.
  EXPECT_THAT(
      Sql("SELECT typeof(Thumbnail), typeof(PuzzleImage_1024), typeof(PuzzleImage_2048) FROM ImageCache", kImages),
      ElementsAre("blob|blob|null"));
  EXPECT_EQ(Store().ReadImage("it's", Thumbnail).Height(), 4);
  EXPECT_EQ(Store().ReadImage("it's", PuzzleImage_1024).Height(), 16);
  EXPECT_TRUE(Store().HaveImage("it's", Thumbnail));
  // Saving empty bytes does not count as having the picture.
  EXPECT_FALSE(Store().HaveImage("it's", BGImage));
  EXPECT_FALSE(Store().ReadImage("other", Thumbnail));
  // A miss, such as the read of "other", is an ordinary answer and leaves no line in the log.
  EXPECT_EQ(Logged("ReadImage"), 0);
}

TEST_F(PictureCache, ReadsFindTheirRowByAnIndex) {
  for (const auto& [table, key] :
       {std::pair{"ImageCache", "PuzzleName"}, {"CateoriesImageCache", "NetId"}, {"BannerImageCache", "BannerNetId"}}) {
    // SQLite reports how it would run the query. A full scan of the table would not mention an
    // index.
    const auto plan = Sql(fmt::format("EXPLAIN QUERY PLAN SELECT * FROM {} WHERE {} = 'x'", table, key), kImages);
    EXPECT_THAT(plan, ElementsAre(testing::HasSubstr("USING INDEX"))) << table;
  }
}

TEST_F(PictureCache, APictureThatDoesNotDecodeIsAbsent) {
  Store().SaveImageToCache("page", Thumbnail, "<html>Not found</html>");
  // The first 40 bytes keep the JPEG's opening but not its whole content, so recognising the type
  // is not enough to count as a picture.
  Store().SaveImageToCache("cut", Thumbnail, Jpeg(16).substr(0, 40));
  Store().SaveImageToCache("cut", BGImage, Jpeg(4));

  EXPECT_FALSE(Store().HaveImage("page", Thumbnail));
  EXPECT_FALSE(Store().ReadImage("cut", Thumbnail));
  EXPECT_FALSE(Store().HaveImage("cut", Thumbnail));
  // The damaged thumbnail must not take the sound picture in the same row with it.
  EXPECT_TRUE(Store().ReadImage("cut", BGImage));
}

TEST_F(PictureCache, BannersAndCoversHaveTheirOwnTables) {
  // `None` stands for no picture of the banner, so the save is refused with false and one line in
  // the log.
  EXPECT_FALSE(Store().SaveImageToCache_Banner("1_0", BannerImageTypeData::None, Jpeg(4)));
  EXPECT_EQ(Logged("SaveImageToCache_Banner:"), 1);
  Store().SaveImageToCache_Banner("1_0", BannerImageTypeData::Mid, Jpeg(4));
  EXPECT_THAT(Sql("SELECT BannerNetId FROM BannerImageCache WHERE MidTexture NOT NULL", kImages), ElementsAre("1_0"));
  for (const char* id : {"1", "2", "3"}) Store().SaveCateiorImageToCache(id, Jpeg(8));

  // With a list, only the named rows go, so "3" survives. Without one, as further down, the whole
  // table is emptied, yet the banner table keeps its row.
  Store().ClearImage(PictureTable::CateoriesImageCache, std::vector{"1"s, "2"s});
  EXPECT_FALSE(Store().ReadCateoryImage("2"));
  EXPECT_TRUE(Store().ReadCateoryImage("3"));
  Store().ClearImage(PictureTable::CateoriesImageCache);
  EXPECT_FALSE(Store().ReadCateoryImage("3"));
  EXPECT_TRUE(Store().ReadImage("1_0", BannerImageTypeData::Mid));
}

TEST_F(TextureFunctions, HeadersGiveTypeAndSizeAndMayBeCutAnywhere) {
  using Type = TextureUtility::ImageType;
  // Type and size are judged apart. A wrong version or container gives `Null`, the last row is
  // known as a JPEG although no size can be taken from it, and a bitmap's height keeps its sign,
  // as in -2.
  const std::tuple<std::string, Type, Vec2> cases[] = {
      {"\x89PNG\r\n\x1A\n........\0\0\4\0\0\0\3\0"s, Type::Png, {1024, 768}},
      {"GIF87a\x10\1\x20\0"s, Type::Gif, {272, 32}},
      {"GIF88a\x10\1\x20\0"s, Type::Null, {}},
      {"BM................\5\0\0\0\xFE\xFF\xFF\xFF"s, Type::Bmp, {5, -2}},
      {"RIFF....WEBP..............\7\0\x09\0"s, Type::WebP, {7, 9}},
      {"RIFF....WAVE"s, Type::Null, {}},
      // A segment that holds a false frame marker, a lone marker, fill bytes, then a progressive frame.
      {"\xFF\xD8\xFF\xE0\0\4\xFF\xC0\xFF\xD0\xFF\xFF\xC2\0\x11\x08\0\x30\1\0"s, Type::Jpg, {256, 48}},
      {"\xFF\xD8\xFF\xC1\0\7\x08\0\x30\1\0\xFF\xDA\xFF\xC0\0\7\x08\0\1\0\1"s, Type::Jpg, {}},
  };
  for (const auto& [bytes, type, size] : cases) {
    SCOPED_TRACE(testing::PrintToString(bytes));
    EXPECT_THAT(TextureUtility::FileInfo(bytes), testing::FieldsAre(type, size));
    // These are headers without a picture behind them, so decoding has to fail even where type and
    // size were read.
    EXPECT_FALSE(TextureUtility::DeCodeTexture(bytes));
    // Each proper prefix must give the zero size, never a size made from half a number. This works
    // because each row that has a size ends with the last byte needed for it.
    for (size_t length = 0; length < bytes.size(); ++length) {
      EXPECT_EQ(TextureUtility::FileInfo(std::string_view(bytes).substr(0, length)).size, Vec2()) << length;
    }
  }
}

TEST_F(TextureFunctions, DecodedPicturesHaveTheSizeThatTheDecoderGives) {
  // A lossless WebP, 3x2, whose bytes at the lossy header's place say something else.
  const std::string webp =
      "RIFF\x1C\0\0\0WEBPVP8L\x0F\0\0\0\x2F\x02\x40\0\0\x07\x10\xFD\x8F\xFE\x07\x22\xA2\xFF\x01\0"s;
  // The type is recognised, but the size from the header is not 3x2. The texture below must
  // therefore take its size from the decoder and not from `FileInfo`.
  ASSERT_EQ(TextureUtility::GetImageType(webp), TextureUtility::ImageType::WebP);
  EXPECT_NE(TextureUtility::FileInfo(webp).size, Vec2(3, 2));
  const std::pair<std::string, Vec2> cases[] = {
      {webp, {3, 2}}, {EncodePng(Bitmap(5, 4, kRed)), {5, 4}}, {Jpeg(6), {6, 6}}};
  for (const auto& [bytes, size] : cases) {
    const Texture texture = TextureUtility::DeCodeTexture(bytes);
    EXPECT_EQ(texture.Size(), size);
    // JPEG is lossy, so red may come back slightly below 255.
    EXPECT_GT(texture.Pixels().Get(0, 0).r, 240);
  }
}

TEST_F(TextureFunctions, ResizingKeepsTheCornersAndASourceOfTheRightSize) {
  Bitmap picture(4, 4, {0, 0, 255, 255});
  // Only this corner is red, so any mixing with its neighbours while growing would show at (0, 0).
  picture.Set(0, 0, kRed);
  const Texture source(picture);
  EXPECT_EQ(OtherTool::ResizeTexture2D(source, 4, 4), source);
  const Bitmap grown = OtherTool::ResizeTexture2D(source, 16, 8).Pixels();
  EXPECT_EQ(std::pair(grown.Width(), grown.Height()), std::pair(16, 8));
  EXPECT_EQ(grown.Get(0, 0), kRed);
  // The last pixel maps to the last pixel: (15, 7) of the 16x8 result is (3, 3) of the 4x4 source.
  EXPECT_EQ(grown.Get(15, 7), picture.Get(3, 3));
  // An empty source or a negative side gives an empty texture.
  EXPECT_FALSE(OtherTool::ResizeTexture2D({}, 4, 4));
  EXPECT_FALSE(OtherTool::ResizeTexture2D(source, -1, 4));
}

TEST_F(TextureFunctions, MergingBlendsByAlphaInsideTheBase) {
  // With a stamp alpha of 51, the stamp's share is 51 / 255 = 0.2: red 200 * 0.2 = 40, green 100 *
  // 0.8 = 80, blue 200 * 0.8 = 160. The result is opaque although the ground's alpha is 0.
  const Pixel ground{0, 100, 200, 0};
  const Texture base(Bitmap(3, 3, ground));
  const Texture stamp(Bitmap(2, 2, {200, 0, 0, 51}));
  // The stamps at (-1, -1) and (2, 2) each reach the base with one pixel. The one at `INT_MAX`
  // lies outside, and adding its width to its position would overflow an int. The stamp at (1, 1)
  // follows an empty picture and must not be drawn: otherwise (1, 1) would change and (2, 2) would
  // be blended twice.
  OtherTool::MergeTexture2D(base,
                            {{-1, -1, stamp}, {INT_MAX, INT_MIN, stamp}, {2, 2, stamp}, {0, 0, {}}, {1, 1, stamp}});
  EXPECT_EQ(base.Pixels().Get(0, 0), (Pixel{40, 80, 160, 255}));
  EXPECT_EQ(base.Pixels().Get(2, 2), (Pixel{40, 80, 160, 255}));
  EXPECT_EQ(base.Pixels().Get(1, 1), ground);
}

TEST_F(TextureFunctions, AGifIsDecodedOnceAndAFailedOneMayBeTriedAgain) {
  const std::string onePixel = "GIF89a\1\0\1\0\x80\0\0\xFF\0\0\0\0\0,\0\0\0\0\1\0\1\0\0\2\2D\1\0;"s;
  UniGifManger& gifs = UniGifManger::Instance();
  std::string calls;
  const auto decode = [&](std::string bytes, char name) {
    gifs.DeCodeGif("key", bytes, {Owner::Forever(), [&calls, name] { calls += name; }});
  };
  // The broken bytes never call back, and they leave the key free for another try.
  decode("broken", 'a');
  Step(2);
  decode(onePixel, 'b');
  // Asked for while "b" is still waiting, this request takes its place, so only "c" is called when
  // decoding ends.
  decode(onePixel, 'c');
  Step(2);
  // No `Step` follows: a decoded key calls back at once.
  decode(onePixel, 'd');
  EXPECT_EQ(calls, "cd");
  EXPECT_EQ(gifs.Find("key")->m_gifTextureList.size(), 1u);
}

}  // namespace
}  // namespace devava
