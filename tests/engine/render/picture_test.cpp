/*
 * Checks the path of a picture from encoded bytes to bitmap, to shared texture, to a place on an
 * atlas page. The codec tests use encoded files made here or spelled out as bytes, and then
 * shorten or alter them to see them refused with an error. The texture and atlas tests are about
 * sharing: who sees a change, and when a page gives up the room of pictures that are gone.
 */
#include "engine/render/picture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/render/atlas.h"
#include "engine/render/image_codec.h"
#include "engine/render/texture.h"

namespace devava {
namespace {

using namespace std::string_view_literals;

constexpr Pixel kRed{255, 0, 0, 255};
constexpr Pixel kBlue{0, 0, 255, 255};

// 2x1: red, then blue, 0.2 s each, repeated twice.
constexpr auto kGif =
    "\x47\x49\x46\x38\x39\x61\x02\x00\x01\x00\xF0\x00\x00\xFF\x00\x00\x00\x00\x00\x21\xF9\x04\x00\x14\x00\x00\x00"
    "\x21\xFF\x0B\x4E\x45\x54\x53\x43\x41\x50\x45\x32\x2E\x30\x03\x01\x02\x00\x00\x2C\x00\x00\x00\x00\x02\x00\x01"
    "\x00\x00\x02\x02\x04\x0A\x00\x21\xF9\x04\x00\x14\x00\x00\x00\x2C\x00\x00\x00\x00\x02\x00\x01\x00\x80\x00\x00"
    "\xFF\x00\x00\x00\x02\x02\x04\x0A\x00\x3B"sv;
// 3x2, red.
constexpr auto kWebp =
    "\x52\x49\x46\x46\x1C\x00\x00\x00\x57\x45\x42\x50\x56\x50\x38\x4C\x0F\x00\x00\x00\x2F\x02\x40\x00\x00\x07\x10"
    "\xFD\x8F\xFE\x07\x22\xA2\xFF\x01\x00"sv;

// Row 0 is the lowest, so the blue rows 16 to 31 are the upper half. Row(32) is only the end of
// the range, one past the last row.
Bitmap BlueOverRed() {
  Bitmap bitmap(33, 32, kRed);
  std::fill(bitmap.Row(16), bitmap.Row(32), kBlue);
  return bitmap;
}

TEST(ImageCodec, RoundTripsKeepTheLowestRowFirst) {
  Bitmap bitmap = BlueOverRed();
  const Bitmap jpeg = DecodeImage(EncodeJpeg(bitmap));
  // JPEG is lossy, so the colours are compared loosely and at corners far from the edge between
  // them.
  EXPECT_GT(jpeg.Get(32, 0).r, 240);
  EXPECT_GT(jpeg.Get(0, 31).b, 240);

  // PNG must return this pixel exactly. Its colour would not survive being multiplied by so low an
  // alpha and divided again.
  bitmap.Set(1, 2, {10, 20, 30, 4});
  const Bitmap png = DecodeImage(EncodePng(bitmap));
  ASSERT_EQ(png.Width(), 33);
  EXPECT_TRUE(std::equal(png.Row(0), png.Row(32), bitmap.Row(0)));
}

TEST(ImageCodec, ReadsWebpAndAnimatedGif) {
  EXPECT_EQ(DecodeImage(kWebp).Get(2, 1), kRed);
  const AnimatedImage animation = DecodeGif(kGif);
  ASSERT_EQ(animation.frames.size(), 2u);
  EXPECT_EQ(animation.frames[1].bitmap.Get(0, 0), kBlue);
  EXPECT_FLOAT_EQ(animation.frames[1].seconds, 0.2f);
  EXPECT_EQ(animation.loopCount, 2);
}

TEST(ImageCodec, RefusesEveryShortenedFile) {
  const std::string png = EncodePng(BlueOverRed());
  const std::string jpeg = EncodeJpeg(BlueOverRed());
  for (const std::string_view file : {std::string_view(png), std::string_view(jpeg), kGif, kWebp}) {
    // The loop covers the lengths from empty up to one byte short of the whole file.
    for (size_t length = 0; length < file.size(); ++length) {
      EXPECT_THROW(DecodeImage(file.substr(0, length)), ImageError) << length << " of " << file.size();
    }
  }
}

TEST(ImageCodec, RefusesAPictureOverTheLongestSideBeforeDecodingIt) {
  std::string jpeg = EncodeJpeg(BlueOverRed());
  // The width stands seven bytes after the start of this frame marker, behind the segment length,
  // the precision and the height. The bytes 20 01 read as 0x2001, which is 8193.
  jpeg.replace(jpeg.find("\xFF\xC0") + 7, 2, "\x20\x01");
  std::string png = EncodePng(BlueOverRed());
  // A PNG's width is the four bytes at 16. The view literal carries its length, so the leading
  // zero bytes are not taken for the end of the text.
  png.replace(16, 4, "\x00\x00\x20\x01"sv);
  std::string gif(kGif);
  // GIF stores the width at 6 with the low byte first, hence the swapped bytes for the same 8193.
  gif.replace(6, 2, "\x01\x20");
  for (const std::string& file : {jpeg, png, gif}) {
    EXPECT_THAT([&] { DecodeImage(file); }, testing::ThrowsMessage<ImageError>(testing::HasSubstr("8193")));
  }
}

TEST(ImageCodec, ADamagedGifIsRefusedWithoutAHugeAllocation) {
  // Its frames lie about their sizes and its blocks run past each other.
  constexpr auto damaged =
      "\x47\x49\x46\x38\x39\x61\x01\x00\x01\x00\x80\x00\x00\xFF\xFF\xFF\x00\x00\x00\x21\xFF\x0B\x2E\x30\x03\x01\x00"
      "\x00\x00\x21\xF9\x04\x01\x0A\x00\x00\x00\x2C\x00\x00\x00\x00\x01\x00\x01\x0A\x0A\x00\x00\x02\x02\x44\x01\x00"
      "\x21\xF9\x04\x01\x0A\x00\x00\x00\x2C\x00\x00\x00\x00\x00\xFF\xFF\xFF\x00\x00\x00\x21\xFF\x0B\x2E\x30\x03\x01"
      "\x00\x00\x00\x21\xF9\x04\x01\x0A\x00\x00\x00\x2C\x00\x00\x00\x00\x01\x00\x01\x0A\x0A\x00\x00\x02\x02\x44\x01"
      "\x00\x21\xF9\x04\x01\x0A\x00\x00\x00\x2C\x00\x00\x00\x00\x01\x00\x01\x00\x00\x02\x02\x44\x01\x00\x3B\x00\x01"
      "\x00\x01\x00\x00\x02\x02\x44\x01\x00\x3B"sv;
  // As the codec reads it, it holds frames of 65535 by 65535 that its outline never shows. Each frame that the codec
  // could not make room for is left out.
  EXPECT_EQ(DecodeImage(damaged).Width(), 1);
  for (const auto& frame : DecodeGif(damaged).frames) EXPECT_EQ(frame.bitmap.Width() * frame.bitmap.Height(), 1);
}

TEST(Bitmap, ResizingAveragesAndIgnoresTheColourOfClearPixels) {
  EXPECT_NEAR(BlueOverRed().Resized(1, 1).Get(0, 0).b, 128, 1);
  Bitmap half(2, 1, {0, 255, 0, 0});
  half.Set(0, 0, kRed);
  // The clear pixel is green, but it has no weight in the colour: the mean stays pure red and only
  // the alpha halves, 127.5 rounding to 128.
  EXPECT_EQ(half.Resized(1, 1).Get(0, 0), (Pixel{255, 0, 0, 128}));
  // Pixel 1 of 4 has its centre at 0.75 in the source, a quarter of the way from the red pixel's
  // centre at 0.5 to the clear one's at 1.5. So the alpha is 255 * 0.75, about 191.
  EXPECT_EQ(half.Resized(4, 1).Get(1, 0), (Pixel{255, 0, 0, 191}));
}

// Copying a Texture shares one picture, so new pixels and freeing reach the holder as well. Copy
// makes a picture of its own, which outlives the free.
TEST(Texture, FreeingReachesEveryHolderButNoCopy) {
  const Texture texture(BlueOverRed());
  const Texture holder = texture;
  const Texture copy = texture.Copy();
  EXPECT_FALSE(copy == texture);
  texture.SetPixels(Bitmap(1, 1, kBlue));
  EXPECT_EQ(holder.Width(), 1);
  texture.Free();
  EXPECT_TRUE(holder == Texture());
  EXPECT_EQ(copy.Pixels().Get(0, 0), kRed);
}

TEST(Atlas, StartsAfreshOnceCopiesOfPicturesThatAreGoneFillHalfAPageAndNotBefore) {
  // Each takes about a fiftieth of a page.
  const auto picture = [] { return std::make_shared<Picture>(Bitmap(290, 290, kRed)); };
  for (const bool kept : {true, false}) {
    Atlas atlas;
    const auto lasting = picture();
    // Holding the page keeps its address from being used again, so a later page can't compare
    // equal by chance.
    const std::shared_ptr<Picture> page = atlas.Of(lasting, 0).page;
    std::vector<std::shared_ptr<Picture>> held;
    for (int i = 0; i < 20; ++i) {
      const auto passing = picture();
      atlas.Of(passing, 0);
      if (kept) held.push_back(passing);
      // The current picture is still alive here and goes only at the end of the turn. After 20
      // turns Tidy has seen 19 gone, and after 30 it has seen 29, about 58 hundredths of a page.
      atlas.Tidy();
    }
    EXPECT_EQ(atlas.Of(lasting, 0).page, page) << "a page two fifths stale is kept";
    for (int i = 0; i < 10; ++i) {
      const auto passing = picture();
      atlas.Of(passing, 0);
      if (kept) held.push_back(passing);
      atlas.Tidy();
    }
    // With the pictures held, the same 30 are live and the page has to stay. Only with them gone
    // is the lasting picture moved to a new page.
    EXPECT_EQ(atlas.Of(lasting, 0).page == page, kept) << (kept ? "all live" : "three fifths stale");
  }
}

}  // namespace
}  // namespace devava
