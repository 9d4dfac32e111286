#pragma once

#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/singleton.h"
#include "framework/core/logger.h"

namespace devava::zorvan {

/// Base of a settings asset: assets/text/Settings/<class name>.json, whose members are named as the fields are. A log
/// level is a list of level names. A concrete class has a `kFullName` for the container's messages.
struct SerializeSetting : Tracked {
  bool Enable = true;
  zorvan::LogLevel LogLevel = ~LogLevel::Debug;

  /// An override calls its base's first.
  virtual void Read(const nlohmann::ordered_json& json);
};

struct ModuleSetting : SerializeSetting {
  bool Debug = false;

  void Read(const nlohmann::ordered_json& json) override;
};

struct ExtensionSetting : SerializeSetting {};

struct CoreSetting : ModuleSetting {
  static constexpr std::string_view kFullName = "Zorvan.Core.CoreSetting";
};

/// The settings of one service, nested in its module's.
struct ServiceSetting {
  bool Enable = true;
  zorvan::LogLevel LogLevel = LogLevel::All;

  void Read(const nlohmann::ordered_json& json);
};

/// Reads a key, token or address, which the asset gives as {"setting": "<key of platform::AppSettings>"}.
void ReadDeploymentValue(const nlohmann::ordered_json& object, std::string_view key, std::string& field);

namespace detail {

/// False when the asset is missing or, which is logged as a fault, malformed.
bool ReadSettingAsset(SerializeSetting& setting);

template <class T>
struct SettingAsset : Singleton<SettingAsset<T>> {
  T setting;
  bool found = ReadSettingAsset(setting);
};

}  // namespace detail

/// The asset of that class, read once a run; null when there is none.
template <class T>
T* LoadSetting() {
  auto& asset = detail::SettingAsset<T>::Instance();
  return asset.found ? &asset.setting : nullptr;
}

}  // namespace devava::zorvan
