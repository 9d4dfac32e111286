#pragma once

#include <string>
#include <vector>

namespace devava {

/// Every shown text whose drawn lines run past what holds it: the nearest ancestor that draws a picture or a box (a
/// card, a dialog, a button) around the middle of the text's rectangle, or else the screen. What a list's clip hides is
/// left out on both sides, so a card half scrolled away is judged by what shows of it. Each finding is one line that
/// names the text, its holder and how far it runs past each edge.
std::vector<std::string> TextsPastTheirHolders();

}  // namespace devava
