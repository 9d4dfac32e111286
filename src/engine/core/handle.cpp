/*
 * Keeps the table that tells whether a tracked thing still lives, and turns dead handles and
 * escaped exceptions into readable errors. A life is a slot and the generation it began with;
 * ending it raises the slot's generation, so every copy of that life reads dead at once.
 */
#include "engine/core/handle.h"

#include <cstdlib>
#include <memory>

#include <cxxabi.h>

#include "engine/core/log.h"

namespace devava {
namespace {

// Never destroyed: handles are still asked while the program's statics go.
template <class T>
union Immortal {
  constexpr Immortal() : value() {}
  ~Immortal() {}
  T value;
};

// Initialised at compile time, so a tracked static in another file can begin its life before this
// file's code has run.
constinit Immortal<std::vector<uint32_t>> allGenerations;
constinit Immortal<std::vector<uint32_t>> freeSlots;

}  // namespace

constinit std::vector<uint32_t>& Life::generations = allGenerations.value;

Life Life::Begin() {
  Life life;
  if (freeSlots.value.empty()) {
    life.slot = generations.size();
    // Generations start at 1 because 0 marks a handle that never had a target.
    generations.push_back(1);
  } else {
    life.slot = freeSlots.value.back();
    freeSlots.value.pop_back();
  }
  life.generation = generations[life.slot];
  return life;
}

void Life::End() {
  // EndLife may have run ahead of the destructor; a second end would free the slot twice and give
  // it to two lives.
  if (!IsAlive()) return;
  // A slot whose count has wrapped is retired, so an old handle can never match again.
  if (++generations[slot] != 0) freeSlots.value.push_back(slot);
}

std::string TypeName(const std::type_info& type) {
  const std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                         std::free);
  const std::string name = demangled ? demangled.get() : type.name();
  // The search starts at the first '<', so "a::Box<b::C>" becomes "Box<b::C>".
  const size_t scope = name.rfind("::", name.find('<'));
  return scope == std::string::npos ? name : name.substr(scope + 2);
}

DeadHandle::DeadHandle(const std::type_info& pointerType)
    : std::logic_error("a null or destroyed " + TypeName(pointerType) + " was used") {}

Owner Owner::Forever() {
  struct TheGame : Tracked {};
  static const TheGame* const forever = new TheGame;
  return forever;
}

void ReportEscapedException(const Owner& owner) {
  try {
    // Rethrows the exception being handled to learn its type, so this may only be called from
    // within a catch block.
    throw;
  } catch (const std::exception& error) {
    logging::Fault(fmt::format("{}: {}", owner.Where(), error.what()));
  } catch (...) {
    logging::Fault(fmt::format("{}: an exception of an unknown type", owner.Where()));
  }
}

}  // namespace devava
