/*
 * Lends out clones of an original, making one only when none lies idle, and hides each returned
 * copy while clearing the caller's handle.
 */
#include "ui_kit/idle_pool.h"

namespace devava {

Handle<Object> TakeCopy(IdlePool<Object>& pool, const Handle<Object>& original) {
  const Handle<Object> copy = pool.Take([&] { return original->Clone(original->Parent()); });
  copy->SetScale(1);
  copy->SetActive(true);
  return copy;
}

void GiveBackCopy(IdlePool<Object>& pool, Handle<Object>& copy) {
  if (!copy) return;
  pool.GiveBack(copy);
  std::exchange(copy, nullptr)->SetActive(false);
}

}  // namespace devava
