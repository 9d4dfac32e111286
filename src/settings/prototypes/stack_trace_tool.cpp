/*
 * Builds log text from a source location or from the call stack. For the stack,
 * GetStackTraceModelName collects the addresses, FunctionAt turns them into names and JoinCalls
 * strings these together.
 */
#include "settings/prototypes/stack_trace_tool.h"

#include <array>
#include <cstdlib>
#include <memory>

#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>
#include <fmt/format.h>

namespace devava::StackTraceTool {
namespace {

/// Without its parameters; empty when the address has no name.
std::string FunctionAt(void* address) {
  Dl_info info{};
  if (!dladdr(address, &info) || !info.dli_sname) return {};
  // __cxa_demangle returns a malloc'ed buffer, hence free, or null for a name that is not mangled,
  // such as main; then the raw name is used.
  const std::unique_ptr<char, decltype(&std::free)> readable(
      abi::__cxa_demangle(info.dli_sname, nullptr, nullptr, nullptr), std::free);
  const std::string name = readable ? readable.get() : info.dli_sname;
  return name.substr(0, name.find('('));
}

}  // namespace

std::string GetNowFrame_Content(Frame caller) {
  return fmt::format("{}  {}  {} ", caller.file_name(), caller.function_name(), caller.line());
}

std::string GetStackTraceModelName() {
  std::array<void*, 128> addresses;
  std::vector<std::string> names;
  // Frame 0 is this function.
  for (int frame = backtrace(addresses.data(), addresses.size()) - 1; frame > 0; --frame) {
    // backtrace lists the innermost call first, so counting down yields the outermost first.
    names.push_back(FunctionAt(addresses[frame]));
  }
  return JoinCalls(names);
}

std::string JoinCalls(const std::vector<std::string>& names) {
  constexpr std::string_view kLeftOut = "ResponseWrite,ResponseWriteError,";
  std::string calls;
  for (const std::string& name : names) {
    // An empty name is found at position 0 and so is left out as well: "main", "" and "Run" give
    // "main()->Run()".
    if (kLeftOut.find(name) == kLeftOut.npos) calls += (calls.empty() ? "" : "->") + name + "()";
  }
  return calls;
}

}  // namespace devava::StackTraceTool
