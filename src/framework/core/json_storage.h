#pragma once

#include <filesystem>
#include <mutex>
#include <optional>
#include <string>

#include "engine/storage/files.h"
#include "engine/storage/folders.h"
#include "framework/core/a.h"
#include "framework/core/json_record.h"

namespace devava::zorvan {

/// One record (see json_record.h) in one file of the data folder. A file that is unreadable or damaged is logged, and
/// the record starts anew.
template <class T>
class JsonStorage {
 public:
  /// `key` is the file's name.
  explicit JsonStorage(std::string key) : key(std::move(key)) {}

  std::filesystem::path StoragePath() const { return Folders::Data() / key; }
  bool Exists() const { return files::Exists(StoragePath()); }

  /// Loaded at first use, once even when two threads ask first.
  T& Data() {
    std::call_once(loaded, [this] {
      data = Load();
      if (!data) {
        A::Log("Load : New", LogLevel::Debug);
        data.emplace();
      }
    });
    return *data;
  }

  /// A failure is logged, and leaves the old file as it was.
  void Save() {
    const std::string text = json::Write(Data().Write());
    A::Log("Save: " + text, LogLevel::Debug);
    files::Write(StoragePath(), text);
  }

 private:
  std::optional<T> Load() const {
    if (!Exists()) return std::nullopt;
    const auto text = files::Read(StoragePath());
    if (!text) {
      logging::Error("Cannot read {}", StoragePath().string());
      return std::nullopt;
    }
    A::Log("Load: " + *text, LogLevel::Debug);
    try {
      return ParseRecord<T>(*text);
    } catch (const std::invalid_argument& error) {
      logging::Error("{} is damaged: {}", StoragePath().string(), error.what());
      std::error_code ignored;
      std::filesystem::remove(StoragePath(), ignored);
      return std::nullopt;
    }
  }

  std::string key;
  std::once_flag loaded;
  std::optional<T> data;
};

}  // namespace devava::zorvan
