/*
 * Starts the engine fixture again, copies the packaged language tables into its data folder, and
 * only then sets the locale and loads the texts.
 */
#include "tests/support/locale_test.h"

#include <filesystem>

#include "engine/core/device.h"
#include "engine/storage/files.h"
#include "engine/storage/folders.h"
#include "i18n/mulit_language_manager_text.h"

namespace devava {

void LocaleTest::StartIn(std::string_view locale) {
  Restart();
  for (const auto& entry : std::filesystem::directory_iterator(Folders::Packaged() / "Language")) {
    // `value()` throws on a table that cannot be read.
    files::Write(data.Path() / "Language" / entry.path().filename(), files::Read(entry.path()).value());
  }
  Device::Instance().SetLocale(locale);
  MulitLanguageManagerText::Instance().Init();
}

}  // namespace devava
