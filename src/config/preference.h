#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "engine/core/date_time.h"

namespace devava {

/// Whether a stored time text stands for no time.
bool IsUnsetTime(std::string_view text);

/// When a `Preference` first reads its key.
enum class PreferenceLoad { AtOnce, OnDemand };

/// One value that lasts between runs: an `int`, a `std::string` or a `DateTime`. It is read from memory, and every
/// `Set` writes it under its key.
template <class T>
class Preference {
 public:
  /// `key` is a literal. Until it is loaded the preference holds the fallback.
  explicit Preference(std::string_view key, T fallback = {}, PreferenceLoad load = PreferenceLoad::AtOnce);
  Preference(const Preference&) = delete;
  Preference& operator=(const Preference&) = delete;

  const T& Get() const { return value; }
  void Set(T newValue);

  /// Reads the key and writes it back, so that a missing key comes to exist with the fallback.
  void Load();

 private:
  std::string_view key;
  T fallback;
  T value;
};

/// A count that is reported as a user property whenever it is loaded or set.
class ReportedCount {
 public:
  using Report = void (*)(int count);

  ReportedCount(std::string_view key, std::string_view property, Report report);

  int Get() const { return count.Get(); }
  void Set(int value);

 private:
  Preference<int> count;
  std::string_view property;
  Report report;
};

/// A flag that is 1 until it is set to 0, and never goes back.
class OneWayFlag {
 public:
  explicit OneWayFlag(std::string_view key);

  int Get() const { return flag.Get(); }
  /// Anything but 0 is ignored.
  void Set(int value);

 private:
  Preference<int> flag;
};

}  // namespace devava
