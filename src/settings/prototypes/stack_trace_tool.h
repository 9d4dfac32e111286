#pragma once

#include <source_location>
#include <string>
#include <vector>

/// Says in a log line where the code is.
namespace devava::StackTraceTool {

using Frame = std::source_location;

inline Frame GetNowFrame(Frame caller = Frame::current()) { return caller; }
/// The caller's file, function and line.
std::string GetNowFrame_Content(Frame caller = Frame::current());

/// The functions on the call stack, from the outermost to the caller: "main()->Run()->Step()". Only exported functions
/// have names, so link with -rdynamic to see the game's own.
std::string GetStackTraceModelName();
/// Those names in that form, less the ones that only write a response.
std::string JoinCalls(const std::vector<std::string>& names);

}  // namespace devava::StackTraceTool
