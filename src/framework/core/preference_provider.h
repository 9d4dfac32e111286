/*
 * Chooses the store's integer, float or text calls at compile time from `T`, so that callers
 * handle one typed value. Nothing is cached here: a read asks the store each time and hands it the
 * fallback to use.
 */
#pragma once

#include <string>
#include <type_traits>

#include "engine/storage/preferences.h"

namespace devava::zorvan {

/// One preference key as an int, float, bool (stored as 0 or 1) or text.
template <class T>
class PreferenceProvider {
 public:
  explicit PreferenceProvider(std::string key, T fallback = {}) : key(std::move(key)), fallback(std::move(fallback)) {}

  T Data() const {
    // A bool is an integral type too, so it takes this branch and converts to and from a number.
    if constexpr (std::is_integral_v<T>) {
      return Preferences::Instance().GetInt(key, fallback);
    } else if constexpr (std::is_floating_point_v<T>) {
      return Preferences::Instance().GetFloat(key, fallback);
    } else {
      return Preferences::Instance().GetText(key, fallback);
    }
  }

  void SetData(const T& value) {
    if constexpr (std::is_integral_v<T>) {
      Preferences::Instance().SetInt(key, value);
    } else if constexpr (std::is_floating_point_v<T>) {
      Preferences::Instance().SetFloat(key, value);
    } else {
      Preferences::Instance().SetText(key, value);
    }
  }

 private:
  std::string key;
  T fallback;
};

}  // namespace devava::zorvan
