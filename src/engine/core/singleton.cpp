/*
 * Keeps a stack of destroyers and unwinds it, popping each before its call, which may push new
 * ones.
 */
#include "engine/core/singleton.h"

namespace devava {
namespace {

std::vector<void (*)()> destroyers;

}  // namespace

void detail::RememberSingleton(void (*destroy)()) { destroyers.push_back(destroy); }

void DestroySingletons() {
  while (!destroyers.empty()) {
    const auto destroy = destroyers.back();
    destroyers.pop_back();
    destroy();
  }
}

}  // namespace devava
