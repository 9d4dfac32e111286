#pragma once

#include <string>
#include <vector>

namespace devava {

/// Every shown text whose drawn lines run past what holds it: the nearest ancestor that draws a picture or a box (a
/// card, a dialog, a button) around the middle of the text's rectangle, or else the screen. What a list's clip hides is
/// left out on both sides, so a card half scrolled away is judged by what shows of it. Each finding is one line that
/// names the text, its holder and how far it runs past each edge. So is every text of a layout shrunk to fit a short
/// screen that its rectangle shrinks below the design's least size.
std::vector<std::string> TextsPastTheirHolders();

/// Every button, and every card of a dialog, that runs off the screen or lies under the ad strip, and every two parts
/// of one dialog that lie over each other. A button is judged by what it draws. A dialog is what draws a translucent
/// scrim over the whole screen; its cards are its large opaque boxes, and its parts are its buttons, texts, photos and
/// the small boxes that hold something (a pill), each taken whole; art, veils and backdrops are none. A part marked
/// `MayOverlap` lies over others by design. What a list's clip hides is left out on both sides, and so is what a scroll
/// view brings in from off the screen and a button that lies wholly off it, parked there until it slides in. Each
/// finding is one line that names what is at fault and by how much.
std::vector<std::string> PartsOffTheScreenOrOverlapping();

}  // namespace devava
