#pragma once

#include "screen_kit/picture_cell.h"

namespace devava {

/// Asks the server for one picture that the catalogue lacks. `onArrival` runs only if that makes it known.
void FetchPicture(std::string scene, const std::string& sid, Callback<PuzzleInfoPtr> onArrival);

/// A cell of the player's own puzzles. It ignores prices and mysteries, stamps a daily picture with its date, and asks
/// the server for a picture that the catalogue lacks.
class MyPuzzleCell : public PictureCell {
 protected:
  struct Page {
    std::string_view source;
    std::string_view logName;
    std::string_view loadScene;
    /// The label of its request for an unknown picture, and the type of its click event.
    std::string_view requestScene;
    std::string_view clickType;
  };

  explicit MyPuzzleCell(const Page& page);

  void OnBound(Progress) override;
  void ReportTap(bool fromUser) override;

 private:
  void ShowDateStamp();
  void RequestPicture();

  Page page;
};

class InProgresItem_View : public MyPuzzleCell {
 public:
  InProgresItem_View();
};

class ComPletedItem_View : public MyPuzzleCell {
 public:
  ComPletedItem_View();
};

}  // namespace devava
