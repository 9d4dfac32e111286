/*
 * Runs the asset build's command line tools as separate processes on small sources written to a
 * temporary folder. The tests look at a tool's exit code, its complaint and the file it makes.
 */
#include <gmock/gmock.h>

#include "engine/render/image_codec.h"
#include "engine/storage/files.h"
#include "engine/storage/folders.h"
#include "tests/support/process.h"

namespace devava {
namespace {

namespace fs = std::filesystem;

class AssetTools : public testing::Test {
 protected:
  /// The tool's complaint; empty when it has made `made`.
  std::string Run(const char* tool, const std::string& source) {
    // canonical follows links, so this finds the source tree even where the assets folder only
    // links to it: /src/assets/text gives /src.
    const fs::path tree = fs::canonical(Folders::Assets() / "text").parent_path().parent_path();
    Process process({tree / "tools/assets" / tool, source, made});
    // The prefix keeps a failure from looking like success when the tool prints nothing.
    return process.Wait() == 0 ? "" : "failed: " + process.Errors();
  }

  std::string Write(const char* name, const std::string& text) {
    files::Write(folder.Path() / name, text);
    return folder.Path() / name;
  }

  static std::string Svg(const std::string& body) {
    return R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="4">)" + body + "</svg>";
  }

  TempFolder folder;
  // Built from `folder`, so it must stay declared after it.
  const fs::path made = folder.Path() / "made";
};

TEST_F(AssetTools, APictureCanUseAPartOfAnOuterFolderWithThatPartsOwnPaints) {
  Write("_parts.svg", Svg(R"svg(<linearGradient id="paint"><stop stop-color="#00F"/></linearGradient>
                                <rect id="box" width="8" height="4" fill="url(#paint)"/>)svg"));
  ASSERT_EQ(Run("make-art", Write("Inner/picture.svg", Svg(R"(<use href="../_parts.svg#box"/>)"))), "");
  const Bitmap picture = DecodeImage(files::Read(made).value());
  EXPECT_EQ(picture.Width(), 8);
  // Blue shows that url(#paint) was looked up in _parts.svg, since picture.svg defines no such
  // paint.
  EXPECT_EQ(picture.Get(2, 2), (Pixel{0, 0, 255, 255}));
}

TEST_F(AssetTools, WhatWouldComeOutBlankFailsTheBuild) {
  using testing::HasSubstr;
  EXPECT_THAT(Run("make-art", Write("a.svg", Svg(R"(<use href="_gone.svg#box"/>)"))), HasSubstr("no _gone.svg"));
  EXPECT_THAT(Run("make-art", Write("b.svg", Svg("<filter><feDropShadow/></filter>"))), HasSubstr("feDropShadow"));
  EXPECT_THAT(Run("make-icon", "no-such-icon"), HasSubstr("no icon"));
  // The score's second line gives one value, while the voice uses $1 and $2; the complaint must
  // name that line.
  EXPECT_THAT(Run("make-sound", Write("c.sox", "voice v synth $1 sine $2\n0 v 0.1")), HasSubstr("c.sox:2"));
  // All four runs share this output path, so none of them left a file behind.
  EXPECT_FALSE(files::Exists(made));
}

}  // namespace
}  // namespace devava
