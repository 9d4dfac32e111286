#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/singleton.h"

namespace devava {

/// Small values that last between runs, in "preferences.json" of the data folder. A key that is absent, or holds
/// another kind of value, reads as the fallback; a whole number reads as a float too. A value of another kind costs
/// that value alone, with a warning that names its key; a file that is no JSON object is set aside, never overwritten,
/// and one that cannot be read at all, for a permission or the disk, is left as it is and not written.
class Preferences : public Singleton<Preferences> {
 public:
  Preferences();

  bool Has(std::string_view key) const;
  int GetInt(std::string_view key, int fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0) const;
  std::string GetText(std::string_view key, std::string_view fallback = "") const;

  void SetInt(std::string_view key, int value);
  void SetFloat(std::string_view key, float value);
  void SetText(std::string_view key, std::string_view value);
  void Remove(std::string_view key);
  void RemoveAll();

  /// Writes the file if anything has changed. The application calls this at the end of every frame.
  void Flush();

 private:
  using Value = std::variant<int, float, std::string>;

  class Reader;

  /// False, with nothing kept, for a text that is no JSON object.
  bool Load(std::string text);
  void SetAside();
  template <class T>
  T Get(std::string_view key, T fallback) const;
  void Set(std::string_view key, Value value);

  /// Empty while a file that cannot be read is in the way.
  std::filesystem::path file;
  std::map<std::string, Value, std::less<>> values;
  /// Keys whose value of another kind has been warned about.
  mutable std::set<std::string, std::less<>> warned;
  bool changed = false;
};

}  // namespace devava
