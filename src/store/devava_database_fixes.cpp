/*
 * Creates the tables of both database files, converts the picture cache if it still has an older
 * form, and then repairs rows according to the numbers in the app's version. The row repairs
 * record nowhere that they have run, so each is written to find nothing left to do when Prepare is
 * called again. A version text that cannot be parsed skips all of them.
 */
#include "app/debug_my.h"
#include "app/game_times.h"
#include "config/player_configuration.h"
#include "engine/core/enum_names.h"
#include "engine/core/strings.h"
#include "platform/app_settings.h"
#include "store/devava_database.h"
#include "store/sql/database.h"
#include "store/tables.h"

namespace devava {
namespace {

struct Version {
  int major;
  int minor;
  int patch;
};

std::optional<Version> ParseVersion(std::string_view text) {
  const std::vector<std::string> parts = strings::Split(text, '.');
  if (parts.size() < 3) return std::nullopt;
  const auto major = strings::Parse<uint16_t>(parts[0]);
  const auto minor = strings::Parse<uint16_t>(parts[1]);
  const auto patch = strings::Parse<uint16_t>(parts[2]);
  return major && minor && patch ? std::optional(Version{*major, *minor, *patch}) : std::nullopt;
}

constexpr auto kLog = sql::AsError("UpdateSomeInfo:", sql::FailureLog::kStatementThenMessage);

/// Old versions kept a picture under its id, "_" and a suffix.
bool CutPuzzleNames(sql::Database& database, const sql::Schema& table) {
  // The cut is at the first "_": for "ab_x_y" instr gives 3 and substr keeps 2 characters, "ab".
  // The WHERE clause spares names without "_", for which the length would come out as -1.
  return database.Run(kLog, [&](sql::Connection& connection) {
    connection.Execute(fmt::format(
        "UPDATE {} SET PuzzleName = substr(PuzzleName, 1, instr(PuzzleName, '_') - 1) WHERE instr(PuzzleName, '_') > 0",
        table.name));
  });
}

/// Old versions counted the tools in the preferences. A new player's starting tools come from there too.
void SeedToolLedger(DevavaDatabase& store, sql::Database& game) {
  // One row of any tool is enough to skip the seeding; otherwise the old counts would be added
  // again at each call.
  if (!store.GetTooldata().empty()) return;
  const PlayerConfiguration& player = PlayerConfiguration::Instance();
  const std::string now = GameTimes::NowText();
  game.Write(kLog, [&](sql::Connection& connection) {
    tables::kToolsData.Insert(connection,
                              {EnumName(UseToolData::ToolName_E::Tip), player.NowTipCount.Get(), now, "From_Old"});
    tables::kToolsData.Insert(
        connection, {EnumName(UseToolData::ToolName_E::Preview), player.NowPreviewCount.Get(), now, "From_Old"});
  });
}

}  // namespace

void DevavaDatabase::Prepare() {
  CreateTables(DatabaseFile::GameCache);
  CreateTables(DatabaseFile::ImageCache);
  // At most one conversion runs in a call, and old pictures are looked for only when no rename is
  // due.
  if (NeedRenameImage_Cache()) {
    RenameColmunImage_Cache();
  } else if (HasOldPictures()) {
    MoveOldPictures();
  }
  UpdateSomeInfo(platform::AppSettings::kVersion);
}

// Each condition looks at the version's numbers one by one, not at the version as a whole.
void DevavaDatabase::UpdateSomeInfo(std::string_view appVersion) {
  constexpr std::string_view kOutdatedCover = "262";
  const std::optional<Version> version = ParseVersion(appVersion);
  if (!version) return DeBug_My::LogError("UpdateSomeInfo:\"{}\" is no version", appVersion);
  const auto [major, minor, patch] = *version;

  // The picture cache has its names cut only after both calls on the game tables have reported
  // success.
  if (major >= 1 && patch >= 7 && CutPuzzleNames(*game, tables::kFinshPuzzleData) &&
      CutPuzzleNames(*game, tables::kBuildingPuzzle)) {
    CutPuzzleNames(*images, tables::Of(PictureTable::ImageCache));
  }
  if (major >= 1 && minor >= 1) SeedToolLedger(*this, *game);
  // 1.3.8 gives 100 + 30 + 8 = 138 and passes, while 1.3.7 gives 137 and does not.
  if (major * 100 + minor * 10 + patch > 137 && PlayerConfiguration::Instance().IsNewVersion) {
    const sql::Schema& covers = tables::Of(PictureTable::CateoriesImageCache);
    images->Write(kLog, [&](sql::Connection& connection) {
      covers.Delete(connection, covers.columns[0].name, std::string(kOutdatedCover));
    });
  }
}

}  // namespace devava
