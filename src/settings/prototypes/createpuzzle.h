#pragma once

#include <string>

#include "board/board_grid.h"
#include "engine/scene/component.h"

/// Three early ways of cutting a picture into pieces, pixel by pixel. Each begins as it starts, and takes many frames.
/// No scene of the game carries one; Prefabs/Prototypes/ has their layouts.
namespace devava {

class MyDrag_Clip;

/// Scatters round cuttings from anywhere in a picture over "Panel", one a frame.
class Createpuzzle : public Component {
 public:
  void Describe(Properties& properties) override { properties.Add("newsprite", newsprite); }

 protected:
  void OnStart() override { StartRoutine(Scatter()); }

 private:
  Routine Scatter();

  /// The object, with an image, that is copied.
  Handle<Object> newsprite;
};

/// Cuts a square picture into 30 by 30 interlocking pieces under "imageparent", a column a frame.
class Createpuzzle_500500 : public Component {
 public:
  void Describe(Properties& properties) override { properties.Add("PicName", PicName); }

  BoardGrid<Handle<MyDrag_Clip>> pieces;

 protected:
  void OnStart() override { StartRoutine(Cut()); }

 private:
  Routine Cut();

  /// Not "500*500": the build's dependency files cannot name a file with a "*".
  std::string PicName = "Prototypes/Square";
};

/// Cuts a wide picture into 12 by 7 pieces of two alternating shapes under "imageparent", one a frame.
class Createpuzzle_Clip : public Component {
 protected:
  void OnStart() override { StartRoutine(Cut()); }

 private:
  Routine Cut();
};

}  // namespace devava
