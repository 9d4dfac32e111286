#include "board/pieces/destroy_routation_panel.h"

#include "engine/input/hit_test.h"

namespace devava {

void DestroyRoutationPanel::OnPointerDown(const PointerEvent& event) {
  object->Destroy();
  const Handle<Piece> shown = std::exchange(piece, nullptr);
  // A hint may have locked it since the overlay appeared.
  if (!shown || !shown->IsFree()) return;
  const std::vector<Hit> hits = HitTest(event.position);
  if (std::ranges::find(hits, shown->object, &Hit::object) != hits.end()) shown->One_RoutationOnce(false);
}

}  // namespace devava
