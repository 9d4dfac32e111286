#pragma once

#include <iosfwd>

#include "tools/drive/driver.h"

namespace devava {

/// Answers one JSON request a line, as docs/driver.md lists them, until "quit", the end of the input or the game's own
/// wish to quit. Then it closes the game. A bad request is refused and changes nothing.
void ServeRequests(Driver& driver, std::istream& requests, std::ostream& answers);

}  // namespace devava
