/*
 * Looks up the policy page for the language of the game's current texts and picks one block of it.
 */
#include "tests/support/policy_steps.h"

#include <gtest/gtest.h>

#include "engine/storage/files.h"
#include "engine/storage/folders.h"
#include "framework/analysis/analysis_module.h"
#include "i18n/device_language.h"
#include "i18n/mulit_language_manager_text.h"
#include "platform/local/page_text.h"

namespace devava {

std::string PolicyPageText(std::string_view page, size_t block) {
  const std::string tag(LanguageTag(MulitLanguageManagerText::Instance().CurrentLanguage()));
  const std::string shown = zorvan::AnalysisModule::PageOfLanguage(fmt::format("Web/{}.html", page), tag);
  const auto blocks = platform::ReadPageText(files::Read(Folders::Packaged() / shown).value_or("")).blocks;
  // Fails the test without ending it, so the caller gets an empty text and goes on. A page that
  // cannot be read ends here too.
  EXPECT_LT(block, blocks.size()) << shown;
  return block < blocks.size() ? blocks[block].text : "";
}

}  // namespace devava
