// Draws the seams that the start dialog lays over a picture: prints an SVG of a board with that many pieces a side.
#include <algorithm>
#include <cstdlib>
#include <random>
#include <string>

#include <fmt/format.h>

#include "board/cutting/tab_outline.h"

namespace {

constexpr float kPixels = 840;

/// Path data, in pixels, for every inner seam. The tabs point this way and that, the same in every build.
std::string Seams(int side) {
  const float cell = kPixels / side;
  std::mt19937 chance(side);
  std::string path;
  for (const bool upright : {false, true}) {
    for (int line = 1; line < side; ++line) {
      char command = 'M';
      for (int along = 0; along < side; ++along) {
        const float outward = chance() % 2 ? 1 : -1;
        for (const devava::Vec2& point : devava::TabOutline()) {
          const float t = (along + point.x) * cell;
          const float d = (line + outward * point.y) * cell;
          path += fmt::format("{}{:.2f} {:.2f}", command, upright ? d : t, upright ? t : d);
          command = 'L';
        }
      }
    }
  }
  return path;
}

}  // namespace

int main(int argc, char** argv) {
  const int side = argc == 3 ? std::atoi(argv[1]) : 0;
  if (side < 2) {
    fmt::print(stderr, "usage: devava-grid-mask PIECES_A_SIDE COLOUR\n");
    return EXIT_FAILURE;
  }
  // A dark line under the light one keeps the seams visible on pale pictures.
  fmt::print(R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{0}">
  <defs><path id="seams" d="{1}" fill="none" stroke-width="{2}" stroke-linejoin="round"/></defs>
  <use href="#seams" x="1.2" y="1.5" stroke="#0B1B33" opacity="0.3"/>
  <use href="#seams" stroke="{3}" opacity="0.8"/>
</svg>
)svg",
             kPixels, Seams(side), std::clamp(16.0f / side, 1.4f, 3.0f), argv[2]);
}
