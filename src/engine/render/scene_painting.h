#pragma once

namespace devava {

class Painter;

/// Paints every running canvas in draw order, applying the groups, clips and masks in it.
void PaintCanvases(Painter& painter);

}  // namespace devava
