/*
 * Builds small scenes from XML, draws them and judges the result by single pixels, by the summed
 * red of a snapshot or by the number of draw calls. Much of it guards shortcuts that must not
 * show: skipping what is hidden, batching, moving pixels out of memory and keeping the unchanged
 * start of a frame. The scene is replaced by each Show, and most changes are made on live objects
 * between two captures.
 */
#include "engine/render/renderer.h"

#include <numbers>

#include "engine/render/picture.h"
#include "engine/render/screen.h"
#include "engine/scene/layout.h"
#include "engine/storage/folders.h"
#include "engine/storage/resources.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "tests/support/engine_test.h"

namespace devava {
namespace {

constexpr Pixel kRed{255, 0, 0, 255};
constexpr Pixel kBlue{0, 0, 255, 255};

// Allows each channel to be off by 3, for rounding and blending, and ignores alpha. The unary plus
// makes the listener print numbers instead of characters.
MATCHER_P3(Rgb, r, g, b, "") {
  *result_listener << "is " << +arg.r << " " << +arg.g << " " << +arg.b;
  return std::max({std::abs(arg.r - r), std::abs(arg.g - g), std::abs(arg.b - b)}) <= 3;
}

Texture BlueOverRed(int side) {
  Bitmap bitmap(side, side, kRed);
  std::fill(bitmap.Row(side / 2), bitmap.Row(side), kBlue);
  return Texture(bitmap);
}

/// A black screen of 200 by 200, so that an object of the default size spans 50 to 150.
class Drawing : public EngineTest {
 protected:
  // Destroys the scene of an earlier call first, so it is not drawn along with the new one.
  // Handles taken from the old canvas must be fetched again. The reference resolution equals the
  // screen's width, so one layout unit is one pixel.
  void Show(const std::string& objects) {
    Screen::SetSize(200, 200);
    if (canvas) canvas->DestroyNow();
    canvas = InstantiateXml(R"(<Object name="Canvas"><Canvas referenceResolution="200"/>)" + objects + "</Object>");
  }
  Pixel At(int x, int y) { return Screen::Capture().Get(x, y); }
  /// The sum of the red channel, in full pixels of the logical screen.
  float RedArea(int width = 200) {
    const Bitmap shot = Renderer::Instance().Snapshot(width);
    const int sum = std::accumulate(shot.Row(0), shot.Row(width), 0, [](int all, Pixel p) { return all + p.r; });
    return sum / 255.0f * std::pow(200.0f / width, 2);
  }

  Handle<Object> canvas;
};

TEST_F(Drawing, ShapesCoverTheirTrueAreaAtAnyScale) {
  constexpr float kDisc = std::numbers::pi_v<float> * 50 * 50;
  // The areas follow from the default side of 100. A radius of 999 is cut down to 50 and gives a
  // disc. An outline of 10 leaves a ring of 1 - (40 / 50) squared, 0.36 of it. A padding of -10
  // widens the clip to 120 by 120, or 14400. A tint running from clear to full counts half, as
  // does the red of 80 hex. In the last case a second mask starts at the disc's centre and leaves
  // its right half.
  const std::pair<const char*, float> cases[] = {
      {R"(<Object angle="30"><Image/></Object>)", 10000},
      {R"(<Object size="100 0.5" y="0.3"><Image/></Object>)", 50},
      {R"(<Object><Image radius="999"/></Object>)", kDisc},
      {R"(<Object><Image radius="999" outline="10"/></Object>)", kDisc * 0.36f},
      {R"(<Object><Image radius="999" fill="clockwise" fillAmount="0.3"/></Object>)", kDisc * 0.3f},
      {R"(<Object><Image radius="999" fill="clockwise" fillAmount="0.8"/></Object>)", kDisc * 0.8f},
      {R"(<Object><Image fill="from-top" fillAmount="0.2"/></Object>)", 2000},
      {R"(<Object><Image tintLeft="#FFFFFF 0"/></Object>)", 5000},
      {R"(<Object><Image/><CanvasGroup alpha="0.5"/></Object>)", 5000},
      {R"(<Object><RectClip padding="-10"/><Object size="999"><Image/></Object></Object>)", 14400},
      {R"(<Object><Image radius="999"/><ImageMask showImage="false"/><Object size="999"><Image color="#800000"/></Object>
          </Object>)",
       kDisc / 2},
      {R"(<Object><Image radius="999"/><ImageMask showImage="false"/>
            <Object size="200" at="100 0"><ImageMask showImage="false"/><Image radius="1"/>
              <Object size="999"><Image/></Object>
          </Object></Object>)",
       kDisc / 2},
  };
  for (const auto& [objects, area] : cases) {
    Show(objects);
    // The two widths halve and double the screen, so even the bar half a unit thick must keep its
    // weight at both.
    for (const int width : {100, 400}) EXPECT_NEAR(RedArea(width), area, area * 0.02f) << objects << " at " << width;
  }
}

TEST_F(Drawing, AShadowFadesOutwardsAndLeavesNoGapUnderItsBox) {
  Show(R"(<Object><Image color="#0000FF" radius="10" shadow="0 -30 10 #FF0000"/></Object>)");
  // The box spans 50 to 150 and its shadow, 30 lower, 20 to 120. Just under the box the shadow is
  // at full strength, at its own edge at 20 it is about half, and at 8 it is past the blur of 10.
  EXPECT_THAT(At(100, 100), Rgb(0, 0, 255));
  EXPECT_THAT(At(100, 49), Rgb(255, 0, 0));
  EXPECT_NEAR(At(100, 20).r, 135, 15);
  EXPECT_THAT(At(100, 8), Rgb(0, 0, 0));
}

TEST_F(Drawing, ANestedCanvasKeepsItsGroupsButNotItsClipsOrItsPlace) {
  Show(R"(<Object size="10"><RectClip/><CanvasGroup alpha="0.5"/>
            <Object><Canvas sortOrder="1"/><Image color="#FF0000"/></Object>
          </Object>
          <Object stretch="0"><Image color="#0000FF"/></Object>)");
  // The parent covers only 95 to 105, so red at 60 shows that its clip does not hold the nested
  // canvas. Half red over blue shows that the group's alpha does, and that the sort order lifts
  // the canvas over the blue that comes later.
  EXPECT_THAT(At(60, 60), Rgb(128, 0, 127));
  EXPECT_THAT(At(100, 100), Rgb(128, 0, 127));
}

TEST_F(Drawing, WhatCannotBeSeenIsNotDrawnAndTheRestIsOneBatch) {
  Show(R"(<Object><RawImage material="Mystery"/></Object>
          <Object stretch="0"><Image color="#00FF00"/></Object>
          <Object size="20"><Image radius="5" shadow="0 0 4 #000000"/></Object>
          <Object x="300"><RawImage material="Mystery"/></Object>
          <Object size="20"><Image sprite="Icons/puzzle"/></Object>
          <Object><CanvasGroup alpha="0"/><RawImage material="Mystery"/></Object>
          <Object><Text text="Hi"/></Object>)");
  // The Mystery images must all be skipped: one lies under the opaque green, one is off the screen
  // and one is in a group of zero alpha. The green, the shadowed box, the sprite and the text then
  // share one call.
  EXPECT_EQ(Renderer::Instance().DrawOffscreen(200).drawCalls, 1);
  EXPECT_THAT(At(0, 199), Rgb(0, 255, 0));
}

TEST_F(Drawing, ATextureMovesToTheGraphicsCardAndCanStillBeReadAndFreed) {
  Show(R"(<Object name="Photo"><RawImage/></Object>)");
  const Texture texture = BlueOverRed(1024);
  canvas->Child<ui::RawImage>("Photo")->texture = texture;
  EXPECT_THAT(At(100, 60), Rgb(255, 0, 0));
  // The area is one row high and runs far past the screen's right edge. Its first pixel must still
  // be the one at 100, 140.
  EXPECT_THAT(Screen::Capture({{100, 140}, {900, 141}}).Get(0, 0), Rgb(0, 0, 255));
  // Drawing has emptied the copy in memory, so the reads below have to fetch the pixels back. Rows
  // 511 and 512 lie on either side of the colour edge and would show a flip or a shift by one row.
  EXPECT_TRUE(texture.GetPicture()->pixels.IsEmpty());
  EXPECT_EQ(texture.Pixels().Get(1023, 511), kRed);
  EXPECT_EQ(texture.Pixels().Get(1023, 512), kBlue);

  // A weak pointer watches the picture without holding it. The image on the canvas still has its
  // Texture, yet freeing lets the picture go, and the image then draws plain white.
  const std::weak_ptr<Picture> picture = texture.GetPicture();
  texture.Free();
  EXPECT_TRUE(picture.expired());
  EXPECT_THAT(At(100, 60), Rgb(255, 255, 255));
}

TEST_F(Drawing, APictureThatIsOnlyDrawnLeavesMemoryAndReadsBackNearlyAsItWas) {
  Show(R"(<Object name="Mask"><RawImage/></Object>)");
  Bitmap shape(16, 16, {255, 0, 0, 255});
  // The lowest row runs through the alphas 0, 17, 34 and so on up to 255 in a single colour. The
  // other rows stay opaque red.
  for (int x = 0; x < 16; ++x) shape.Set(x, 0, {200, 100, 50, static_cast<uint8_t>(x * 17)});
  const Texture texture(shape);
  texture.OnlyDraw();
  canvas->Child<ui::RawImage>("Mask")->texture = texture;
  EXPECT_THAT(At(100, 100), Rgb(255, 0, 0));
  EXPECT_TRUE(texture.GetPicture()->pixels.IsEmpty());

  const Bitmap back = texture.Pixels();
  // Opaque red and every alpha must come back exactly. The mixed colour may be off by 3, and is
  // checked from an alpha of 51 upwards.
  EXPECT_EQ(back.Get(5, 5), shape.Get(5, 5));
  for (int x = 0; x < 16; ++x) {
    EXPECT_EQ(back.Get(x, 0).a, shape.Get(x, 0).a);
    // The faintest lose more.
    if (x >= 3) EXPECT_THAT(back.Get(x, 0), Rgb(200, 100, 50)) << "at an alpha of " << x * 17;
  }
}

TEST_F(Drawing, SlicesKeepTheirBordersAndSpritesSurviveAFullAtlas) {
  Show(R"(<Object name="Box"><Image border="0 4 0 0"/></Object>)");
  const Handle<ui::Image> image = canvas->Child<ui::Image>("Box");
  image->sprite = Sprite::Of(BlueOverRed(8));
  // The border keeps the lowest 4 rows of the 8 at their own size, so red spans only 50 to 54 and
  // blue fills the rest. Without the border, red would reach up to 100.
  EXPECT_THAT(At(100, 52), Rgb(255, 0, 0));
  EXPECT_THAT(At(100, 80), Rgb(0, 0, 255));

  // Two hundred pictures of this size are several atlas pages' worth. Each has its own level of
  // red, so a sprite that showed an earlier picture's place would give the wrong number.
  for (int i = 0; i < 200; ++i) {
    image->sprite = Sprite::Of(Texture(Bitmap(290, 290, {static_cast<uint8_t>(i), 0, 0, 255})));
    ASSERT_EQ(At(50, 149).r, i);
  }
}

TEST_F(Drawing, PiecesOfAnyTintAndShapeAreOneBatch) {
  Show(R"(<Object name="A" x="-50"><RawImage material="OnePuzzleMat"/></Object>
          <Object name="B" x="50" angle="180"><RawImage material="OnePuzzleMat"/></Object>)");
  const Texture photo(Bitmap(4, 4, {100, 100, 100, 255}));
  // One texture holds two masks side by side. The left half has a neutral 128 at full cover, the
  // right half a bevel of 188 at half cover.
  Bitmap shapes(8, 1, {128, 0, 0, 255});
  std::fill_n(shapes.Data() + 4, 4, Pixel{188, 0, 0, 128});
  const Texture masks(shapes);
  const auto a = canvas->Child<ui::RawImage>("A");
  const auto b = canvas->Child<ui::RawImage>("B");
  a->texture = b->texture = photo;
  a->material.mask = {masks, {{0, 0}, {0.5f, 1}}};
  b->material.mask = {masks, {{0.5f, 0}, {1, 1}}};
  a->material.color = {0.2f, 0, 0, 0.5f};
  EXPECT_EQ(Renderer::Instance().DrawOffscreen(200).drawCalls, 1);
  // The colour's alpha mixes the tint in by half: red is 100 / 2 + 0.2 * 255 / 2, about 75, and
  // green and blue are 50. For B the sum is (100 + 60) * 7 / 8 = 140.
  EXPECT_THAT(At(50, 100), Rgb(75, 50, 50));
  // B's bevel of 188 lifts the grey by 60, and its half cover shows as 7/8, so that two half-covering edges leave no
  // seam.
  EXPECT_THAT(At(150, 100), Rgb(140, 140, 140));

  // Only the shader is exchanged, so the mask and the colour set above stay in force.
  a->material.shader = resources::LoadMaterial("GridOnePuzzleMask").shader;
  EXPECT_THAT(At(50, 100), Rgb(25, 50, 50));
}

TEST_F(Drawing, RevealRunsFromWholeToGoneAndMysteryBlurs) {
  Show(R"(<Object name="Photo"><RawImage material="Reveal"/></Object>)");
  const auto photo = canvas->Child<ui::RawImage>("Photo");
  EXPECT_NEAR(RedArea(), 10000, 1);
  photo->material.amount = 0;
  EXPECT_NEAR(RedArea(), 0, 1);

  // This replaces the whole material, so the amount of 0 set above goes with it.
  photo->material = resources::LoadMaterial("Mystery");
  photo->texture = BlueOverRed(256);
  // The point is 6 pixels under the colour edge at 100, where the sharp picture has no blue. Some
  // blue, but less than half, means that the blur reached across.
  EXPECT_THAT(At(100, 94).b, testing::AllOf(testing::Gt(30), testing::Lt(120)));
}

TEST_F(Drawing, EveryPackagedMaterialCompiles) {
  const std::filesystem::path folder = Folders::Assets() / "materials";
  for (const auto& file : std::filesystem::recursive_directory_iterator(folder)) {
    if (!file.is_regular_file()) continue;
    // A material is named by its path below the folder, without the extension, so those in
    // subfolders are covered too.
    const std::string path = file.path().lexically_relative(folder).replace_extension();
    Show("<Object><RawImage material='" + path + "'/></Object>");
    EXPECT_EQ(Renderer::Instance().DrawOffscreen(200).drawCalls, 1) << path;
  }
}

TEST_F(Drawing, TextHasTheSameInkAtAnyScaleAndFollowsItsFields) {
  Show(R"(<Object name="Label" stretch="0"><Text text="Ink" color="#FF0000"/></Object>)");
  const float ink = RedArea();
  EXPECT_GT(ink, 300);
  EXPECT_NEAR(RedArea(90), ink, ink * 0.04f);
  canvas->Child("Label")->SetScale(0.83f);
  // Scaling both sides by 0.83 leaves 0.83 squared, about 0.69, of the ink.
  EXPECT_NEAR(RedArea(), ink * 0.83f * 0.83f, ink * 0.04f);
  canvas->Child<ui::Text>("Label")->SetText("<color=#00FF00>Ink</color>");
  // The colour tag overrides the field's red, and pure green adds nothing to the red sum.
  EXPECT_EQ(RedArea(), 0);
}

TEST_F(Drawing, APictureShownSmallIsTheMeanOfItsPixelsWhicheverSizeCameFirst) {
  Bitmap stripes(256, 256, kRed);
  for (int y = 0; y < stripes.Height(); ++y) {
    // Even columns stay red. Odd ones are blue in two rows out of four and clear in the other two.
    for (int x = 1; x < stripes.Width(); x += 2) stripes.Set(x, y, y % 4 < 2 ? kBlue : Pixel{0, 0, 255, 0});
  }
  for (const bool largeFirst : {false, true}) {
    Show(R"(<Object name="Photo"><RawImage/></Object>)");
    canvas->Child<ui::RawImage>("Photo")->texture = Texture(stripes);
    // At 800 the photo's 256 pixels spread over 400, so the picture is first drawn enlarged. The
    // small shot that follows packs them into 25 and must come out the same as without this step.
    if (largeFirst) EXPECT_GT(Renderer::Instance().Snapshot(800).Get(400, 400).r, 100);
    // Half red, a quarter blue and a quarter clear, over black.
    EXPECT_THAT(Renderer::Instance().Snapshot(50).Get(25, 25), Rgb(128, 0, 64)) << largeFirst;
  }
}

// Draws each state twice, once with the unchanged part kept and once wholly anew, and wants the
// two equal to the last byte. The changes touch the scene at its bottom, middle and top, and the
// size of the target, as each may make what is kept out of date.
TEST_F(Drawing, WhatFramesBeginWithIsKeptAndDrawsExactlyAsIfDrawnAnew) {
  Show(R"(<Object name="Back" stretch="0"><Image tintTop="#3050A0" tintBottom="#A05030"/></Object>
          <Object name="Photo" size="180" angle="10"><RawImage/></Object>
          <Object name="Masked" size="120"><Image radius="40"/><ImageMask showImage="false"/>
            <Object name="Inside" size="90" x="20" angle="20"><Image color="#20C040"/></Object>
          </Object>
          <Object name="Pieces" stretch="0">
            <Object name="A" x="-40" y="-40" angle="15"><RawImage material="OnePuzzleMat"/></Object>
            <Object name="B" x="40" y="-40"><RawImage material="OnePuzzleMat"/></Object>
            <Object name="C" x="0" y="40" angle="-30"><RawImage material="OnePuzzleMat"/></Object>
          </Object>
          <Object name="Label" y="70" size="180 40"><Text text="Kept" color="#FFFF00"/></Object>
          <Object name="Mover" size="30"><Image color="#FF00FF" radius="6"/></Object>)");
  canvas->Child<ui::RawImage>("Photo")->texture = BlueOverRed(64);
  const Texture photo(Bitmap(4, 4, {90, 140, 200, 255}));
  Bitmap shapes(8, 1, {128, 0, 0, 255});
  std::fill_n(shapes.Data() + 4, 4, Pixel{188, 0, 0, 128});
  const Texture masks(shapes);
  for (const char* name : {"A", "B", "C"}) {
    const auto piece = canvas->Child<ui::RawImage>(std::string("Pieces/") + name);
    piece->texture = photo;
    piece->material.mask = {masks, {{0, 0}, {0.5f, 1}}};
  }
  const auto piece = [&](const char* name) { return canvas->Child(std::string("Pieces/") + name); };

  // The lambdas capture this by reference, so a change can also alter the size of the later
  // snapshots.
  int width = 200;
  // The changes add up, each acting on the scene the ones before it left, so their order matters:
  // B has to turn before it is destroyed.
  const std::pair<const char*, std::function<void()>> changes[] = {
      {"nothing", [] {}},
      {"the top moves",
       [&] {
         canvas->Child("Mover")->SetAnchoredPosition({30, -60});
       }},
      {"the last piece moves",
       [&] {
         piece("C")->SetAnchoredPosition({10, 30});
       }},
      {"a piece between others turns", [&] { piece("B")->SetAngle(40); }},
      {"the first piece fades",
       [&] {
         piece("A")->Get<ui::RawImage>()->material.color = {0.3f, 0, 0, 0.5f};
       }},
      {"the text changes", [&] { canvas->Child<ui::Text>("Label")->SetText("Anew"); }},
      {"the background changes", [&] { canvas->Child<ui::Image>("Back")->tintTop = kBlue.ToColor(); }},
      {"what is masked moves",
       [&] {
         canvas->Child("Masked/Inside")->SetAnchoredPosition({-20, 10});
       }},
      {"a piece goes", [&] { piece("B")->DestroyNow(); }},
      {"one comes on top", [&] { InstantiateXml(R"(<Object size="50"><Image color="#00FFFF"/></Object>)", canvas); }},
      {"the target shrinks", [&] { width = 150; }},
      {"and grows", [&] { width = 200; }},
      {"a picture is freed", [&] { canvas->Child<ui::RawImage>("Photo")->texture.Free(); }},
  };
  Renderer& renderer = Renderer::Instance();
  for (const auto& [change, make] : changes) {
    make();
    // Three frames are compared after each change, so a difference that first shows in the second
    // or third is caught too.
    for (int frame = 0; frame < 3; ++frame) {
      const Bitmap kept = renderer.Snapshot(width);
      renderer.KeepUnchangedPart(false);
      const Bitmap anew = renderer.Snapshot(width);
      renderer.KeepUnchangedPart(true);
      // The sizes must be known to match first, because the comparison below reads as many pixels
      // from the second bitmap as the first one has.
      ASSERT_EQ(kept.Width(), anew.Width());
      ASSERT_EQ(kept.Height(), anew.Height());
      const bool same = std::equal(kept.Data(), kept.Row(kept.Height()), anew.Data());
      EXPECT_TRUE(same) << "after " << change << ", in frame " << frame;
      // One report for each change is enough, so its remaining frames are skipped.
      if (!same) break;
    }
  }

  // What is kept is drawn no more while the top moves.
  renderer.KeepUnchangedPart(false);
  // With keeping switched off this is the cost of the full scene, which gives the single call
  // below something to be measured against.
  const int whole = renderer.DrawOffscreen(200).drawCalls;
  renderer.KeepUnchangedPart(true);
  EXPECT_GT(whole, 3);
  for (const int x : {-30, 30, 0}) {
    canvas->Child("Mover")->SetAnchoredPosition(Vec2(x, 60));
    // From the second position on, one call covers both the mover and the square that was added
    // above it, since plain images share a batch.
    const int calls = renderer.DrawOffscreen(200).drawCalls;
    // First the kept part is drawn anew, up to the mover.
    if (x != -30) EXPECT_EQ(calls, 1);
  }
}

TEST_F(Drawing, AMissingPictureIsNoneAndAFreedOneIsLoadedAnew) {
  // The name differs from the real one only in its case and must not be found. Loading by name
  // gives an empty sprite and records one fault, whereas a layout that names a missing picture
  // throws.
  EXPECT_FALSE(resources::LoadSprite("icons/Puzzle"));
  EXPECT_EQ(TakeFaults(), 1);
  EXPECT_THROW(Show(R"(<Object><Image sprite="Nothing"/></Object>)"), LayoutError);

  const Sprite sprite = resources::LoadSprite("Icons/puzzle");
  // This frees the shared picture through another handle. The sprite made before stays valid, and
  // the next load by name brings the picture back at the same size.
  resources::LoadTexture("Icons/puzzle").Free();
  EXPECT_TRUE(sprite);
  EXPECT_EQ(resources::LoadTexture("Icons/puzzle").Size(), sprite.size);
}

TEST_F(Drawing, UnloadingForgetsOnlyThePicturesThatNobodyHolds) {
  const Texture held = resources::LoadTexture("Icons/puzzle");
  const std::weak_ptr<Picture> dropped = resources::LoadTexture("Icons/check").GetPicture();
  // No Texture is left for this picture, so what keeps it alive here is the resource store itself.
  // That is the hold which unloading gives up.
  ASSERT_FALSE(dropped.expired());

  resources::UnloadUnused();
  EXPECT_TRUE(dropped.expired());
  EXPECT_EQ(resources::LoadTexture("Icons/puzzle"), held);
  EXPECT_TRUE(resources::LoadTexture("Icons/check"));
}

}  // namespace
}  // namespace devava
