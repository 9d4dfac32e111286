#include "tools/abuse/mutate_kinds.h"

#include <random>

#include <sys/fsuid.h>
#include <unistd.h>

#include "app/scene_utils.h"
#include "board/cutting/devava_puzzle_create.h"
#include "board/save/saved_board.h"
#include "catalogue/convert/http_data_tool.h"
#include "config/coin_config.h"
#include "config/design_tables.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/routine.h"
#include "engine/core/strings.h"
#include "engine/render/image_codec.h"
#include "engine/storage/files.h"
#include "engine/storage/folders.h"
#include "engine/storage/preferences.h"
#include "engine/storage/resources.h"
#include "framework/remote_config/config_value.h"
#include "i18n/mulit_language_manager_text.h"
#include "model/add_cache_to_game_config.h"
#include "model/game_configuration.h"
#include "platform/platform_config.h"
#include "platform/remote_config_sdk.h"
#include "services/fire_base_ab_test.h"
#include "store/devava_database.h"
#include "tests/support/board_steps.h"
#include "tests/support/home_steps.h"

namespace devava::mutate {
namespace {

namespace fs = std::filesystem;

DevavaDatabase& Store() { return DevavaDatabase::Instance(); }

void Check(bool holds, std::string_view what) {
  if (!holds) throw Broken(std::string(what));
}

TestGame*& Game() {
  static TestGame* game = nullptr;
  return game;
}

/// Runs a routine to its end, a frame at a time; one that takes too long is left to the time limit.
void Finish(Routine routine) {
  const auto handle = RunRoutine(Owner::Forever(), std::move(routine));
  while (handle.IsRunning()) Game()->Step();
}

/// The faults that escaped while it ran: an exception out of a callback or a routine.
void NoFaults(const std::function<void()>& run) {
  logging::ResetFaultCount();
  run();
  Check(logging::FaultCount() == 0, "an exception escaped into the frame");
}

/// Starts the game again on what the input left in the data folder, as the next run would find it, and runs its boot
/// for a while. Then it boots again on good files.
void Reboot(const std::function<void()>& write, const std::function<void()>& restore) {
  TestGame& game = *Game();
  // Closing writes the preferences, so the input goes in after.
  game.Quit();
  write();
  game.Start();
  game.Wait(12s);
  const int faults = game.TakeFaults();
  restore();
  BootToHome(game);
  Check(faults == 0, "an exception escaped while the game started on it");
}

// Saved boards

constexpr char kKeptSave[] = "0001-kept";
constexpr char kMutant[] = "0001-mutant";

BuildingPuzzleInfo Save(const std::string& sid, const std::string& board, int side) {
  BuildingPuzzleInfo game;
  const auto size = side == 3 ? PiecesCount::P_3X3 : side == 4 ? PiecesCount::P_4X4 : PiecesCount::P_6X6;
  game.SetData(sid, "2022/06/15 10:00:00", board, 0, 0, false, PiecesShape::RABET, GameReferrer::NORMAL,
               GameMode::OVERALL, size, 0, 1);
  return game;
}

struct Progress {
  std::string keptBoard;
  int64_t coins = 0;
};

Progress& Kept() {
  static Progress progress;
  return progress;
}

/// A board of the kept save, and the coins of the ledger, that every kind must leave alone.
void KeepProgress() {
  OneMapInfo board = DevavaPuzzleCreate::NewBoard(4, true);
  board.mapid = kKeptSave;
  board.onePieceInfos[5].inLock_Map = true;
  board.onePieceInfos[5].inList = false;
  Kept().keptBoard = WriteBoard(board);
  Store().SetBuildingPuzzleInformation(Save(kKeptSave, Kept().keptBoard, 4));
  Store().CostCoin(1234, "NewPlayer", "");
  Kept().coins = Store().GetCoinData();
}

void CheckKeptProgress() {
  bool found = false;
  for (const auto& save : Store().GetBuildingPuzzleInformation()) {
    if (save->puzzleName == kKeptSave) found = save->mapInfo == Kept().keptBoard;
  }
  Check(found, "the player's other save is lost or changed");
  Check(Store().GetCoinData() == Kept().coins, "the player's balance changed");
}

/// A picture that the game can show, whose boards are the samples.
std::string FreePicture() {
  return GameConfiguration::Instance().showHomePuzzleInfos[FirstFreeFeedPicture()]->puzzleName;
}

std::vector<std::string> BoardSamples() {
  std::vector<std::string> samples;
  for (const int side : {3, 4, 6}) {
    for (const bool turned : {false, true}) {
      OneMapInfo board = DevavaPuzzleCreate::NewBoard(side, turned);
      board.mapid = FreePicture();
      samples.push_back(WriteBoard(board));
      // As play leaves it: some locked, one loose, two in a group.
      board.onePieceInfos[0].inLock_Map = true;
      board.onePieceInfos[0].inList = false;
      board.onePieceInfos[1].inList = false;
      board.onePieceInfos[1].anchorsPos = {120.5f, -33.25f};
      board.oneGroupInfos.push_back({3, {10, 20}, PieceDirection::LEFT});
      for (const int member : {side, side + 1}) {
        board.onePieceInfos[member].groupIndex = 3;
        board.onePieceInfos[member].inList = false;
      }
      samples.push_back(WriteBoard(board));
    }
  }
  return samples;
}

/// Plays a board that reads, as the player who continues it would.
/// Plays a board that reads, as the player who continues it would. One that names another picture may find none, and
/// says so.
void OpenBoard(const std::string& input) {
  TestGame& game = *Game();
  const PuzzleSetup setup{.size = PiecesCount::P_3X3, .sid = FreePicture()};
  StoreGame(setup, input);
  OpenHomeTab(game, HomeTabId::MyPuzzles);
  game.Wait(1s);
  JumpToSavedGame();
  const auto playing = [] { return Board() && Board()->HasPlayBegun(); };
  game.WaitUntil([&] { return playing() || FindInScene("AdCard") || game.IsShown(Labelled("Retry")); });
  if (FindInScene("AdCard")) {
    game.Tap("AdCard/Close");
    game.WaitUntil([&] { return playing() || game.IsShown(Labelled("Retry")); });
  }
  if (playing()) {
    game.WaitUntilGone("FirstShowImagePanel");
    game.Step(2);
    Board()->BackHome();
  } else {
    SceneUtils::JumpScene(SceneUtils::Home);
  }
  WaitForHome(game);
  Store().DeleteBuildingHistroy(setup.sid);
}

int& Readable() {
  static int readable = 0;
  return readable;
}

void FeedBoard(const std::string& input) {
  int& readable = Readable();
  for (const int side : {3, 4, 6}) {
    try {
      const OneMapInfo board = ReadBoard(input, side);
      if (side == 3 && readable++ % 2 == 0) OpenBoard(input);
      // One that reads must be playable: every cell once.
      Check(std::ssize(board.onePieceInfos) == side * side, "a board read with the wrong number of pieces");
      std::set<std::pair<int, int>> cells;
      for (const OnePieceInfo& piece : board.onePieceInfos) cells.insert({piece.currentRow, piece.currentCol});
      Check(std::ssize(cells) == side * side, "a board read with a cell twice");
    } catch (const UnreadableBoard&) {
      // The board restarts fresh, as the controller does with it.
    }
  }
  // In the store beside the kept save, read back as the list of saves is.
  Store().SetBuildingPuzzleInformation(Save(kMutant, input, 4));
  for (const auto& save : Store().GetBuildingPuzzleInformation()) {
    if (save->puzzleName == kMutant) Check(save->mapInfo == input, "a save is not read back as it was written");
  }
  CheckKeptProgress();
}

// Catalogue replies

std::vector<std::string> ReplySamples() {
  std::vector<std::string> samples;
  for (const NetTable table : {NetTable::GroupNetData, NetTable::CateiorNetData}) {
    for (const CacheNetJson& reply : Store().GetNetData(table)) {
      if (samples.size() < 40) samples.push_back(DevavaDatabase::OutSQLReSetString(reply.Value));
    }
  }
  return samples;
}

void FeedReply(const std::string& input) {
  HttpDataTool& converter = HttpDataTool::Instance();
  GroupRecords groups;
  TagRecords tags;
  ItemRecords items;
  NoFaults([&] {
    Finish(converter.ParsingGroupInfo(input, 7, groups, tags));
    Finish(converter.GetNetItemBytags(input, 8, items, tags));
    Finish(converter.Refresh_TransformNetToLocal_EveryPuzzleInfo(groups, tags, items));
    Finish(converter.Refresh_TransformNetToLocal_Categorys(tags));
    converter.TransformNetToLocal_HomePuzzleInfo(groups, tags);
  });
  // Now and then as the boot finds it in the cache, in place of a group's reply.
  static int fed = 0;
  if (fed++ % 10 == 0) {
    const std::vector<CacheNetJson> cached = Store().GetNetData(NetTable::GroupNetData);
    if (!cached.empty()) {
      CacheNetJson mutant = cached[fed % cached.size()];
      const CacheNetJson good = mutant;
      mutant.Value = DevavaDatabase::InSQLReSetString(input);
      Store().InsertNetData(NetTable::GroupNetData, mutant);
      NoFaults([] { Finish(AddCacheToGameConfig()); });
      Store().InsertNetData(NetTable::GroupNetData, good);
      NoFaults([] { Finish(AddCacheToGameConfig()); });
    }
  }
  // Cached as it came, and read back so.
  Check(Store().InsertNetData(NetTable::ItemNetData, {"mutant", DevavaDatabase::InSQLReSetString(input), "1", "False"}),
        "a reply could not be cached");
  bool found = false;
  for (const CacheNetJson& reply : Store().GetNetData(NetTable::ItemNetData)) {
    if (reply.Netid == "mutant") found = DevavaDatabase::OutSQLReSetString(reply.Value) == input;
  }
  Check(found, "a cached reply is not read back as it came");
}

// Pictures

std::vector<std::string> PictureSamples() {
  std::vector<std::string> samples;
  for (const auto& entry : fs::recursive_directory_iterator(Folders::Assets() / "art")) {
    if (entry.path().extension() == ".png" && entry.file_size() < 20'000 && samples.size() < 6) {
      samples.push_back(files::Read(entry.path()).value());
    }
  }
  for (const char* page : {"Web/terms.jpg", "Web/privacy.jpg"}) {
    if (const auto bytes = files::Read(Folders::Packaged() / page); bytes && bytes->size() < 400'000) {
      samples.push_back(*bytes);
    }
  }
  int catalogue = 0;
  for (const auto& entry : fs::directory_iterator(Folders::Assets() / "catalogue" / "pictures")) {
    if (entry.file_size() < 40'000 && catalogue++ < 3) samples.push_back(files::Read(entry.path()).value());
  }
  // A still GIF of one pixel, and one of two frames that loops.
  using namespace std::string_literals;
  const std::string header = "GIF89a\x01\x00\x01\x00\x80\x00\x00\xff\xff\xff\x00\x00\x00"s;
  const std::string frame =
      "!\xf9\x04\x01\x0a\x00\x00\x00,\x00\x00\x00\x00\x01\x00\x01\x00\x00\x02\x02"
      "D\x01\x00"s;
  samples.push_back(header + frame + ";");
  samples.push_back(header + "!\xff\x0bNETSCAPE2.0\x03\x01\x00\x00\x00"s + frame + frame + ";");
  Bitmap small(13, 7, {200, 30, 90, 255});
  samples.push_back(EncodeJpeg(small));
  samples.push_back(EncodePng(small));
  // Good samples, or the mutations would start from damage.
  for (size_t i = 0; i < samples.size(); ++i) {
    try {
      DecodeImage(samples[i]);
    } catch (const ImageError& failure) {
      throw std::runtime_error(fmt::format("picture sample {} of {}: {}", i, samples.size(), failure.what()));
    }
  }
  if (DecodeGif(samples[samples.size() - 3]).frames.size() != 2)
    throw std::runtime_error("the GIF sample has lost a frame");
  return samples;
}

void CheckBitmap(const Bitmap& bitmap) {
  Check(bitmap.Width() > 0 && bitmap.Height() > 0, "a picture decoded to nothing");
  Check(std::max(bitmap.Width(), bitmap.Height()) <= Bitmap::kLongestSide, "a picture decoded past the longest side");
}

void FeedPicture(const std::string& input) {
  try {
    CheckBitmap(DecodeImage(input));
  } catch (const ImageError&) {
  }
  try {
    for (const auto& frame : DecodeGif(input).frames) CheckBitmap(frame.bitmap);
  } catch (const ImageError&) {
  }
  // Through the picture cache: one that does not decode is dropped.
  Store().SaveImageToCache("mutant", PuzzleImageType::Thumbnail, input);
  const Texture read = Store().ReadImage("mutant", PuzzleImageType::Thumbnail);
  if (!read) Check(!Store().HaveImage("mutant", PuzzleImageType::Thumbnail), "a picture that does not decode stays");
}

// Language files

fs::path LanguageFile(std::string_view name) { return Folders::Data() / MulitLanguageManagerText::LangData / name; }

std::vector<std::string> LanguageSamples() {
  std::vector<std::string> samples;
  for (const char* name : {"English.ini", "German.ini", "Config.ini"}) {
    samples.push_back(files::Read(Folders::Packaged() / "Language" / name).value());
  }
  return samples;
}

void RestoreLanguages() {
  for (const char* name : {"English.ini", "Config.ini"}) {
    files::Write(LanguageFile(name), files::Read(Folders::Packaged() / "Language" / name).value());
  }
}

/// As the boot does it: a list that cannot be used turns localisation off, and every text keeps its default wording.
void LoadLanguages() {
  MulitLanguageManagerText& languages = MulitLanguageManagerText::Instance();
  languages.NoUseMulitLanguage = false;
  try {
    MulitLanguageManagerText::ReadLanguageList();
  } catch (const std::runtime_error&) {
    languages.NoUseMulitLanguage = true;
  }
  languages.SetLang("English");
  languages.Init();
}

void FeedLanguage(const std::string& input) {
  // A list of languages names files; any other text is a table.
  const bool list = input.find("English=") != std::string::npos && input.size() < 2000;
  RestoreLanguages();
  files::Write(LanguageFile(list ? "Config.ini" : "English.ini"), input);
  LoadLanguages();
  MulitLanguageManagerText::Instance().GetStringByID(LanguageKey::Home_NotNet_Retry_Loading, "Retry");
  RestoreLanguages();
  LoadLanguages();
  Check(MulitLanguageManagerText::Instance().GetStringByID("Categories_Item_Flowers", "?") == "Flowers",
        "the good table does not read again");
}

// Design tables and the coin file

template <class Row>
size_t ParseRows(const std::string& text) {
  return TableParser::ParseText<Row>(text).size();
}

const std::map<std::string, std::function<size_t(const std::string&)>, std::less<>>& Tables() {
  static const std::map<std::string, std::function<size_t(const std::string&)>, std::less<>> tables = {
      {std::string(BGModel::kTableName), ParseRows<BGModel>},
      {std::string(BoxItemModel::kTableName), ParseRows<BoxItemModel>},
      {std::string(GameSettingModel::kTableName), ParseRows<GameSettingModel>},
      {std::string(ItemMode::kTableName), ParseRows<ItemMode>},
      {std::string(TreasureChestModel::kTableName), ParseRows<TreasureChestModel>},
      {std::string(WheelModel::kTableName), ParseRows<WheelModel>},
      {std::string(WinTreasureChestModel::kTableName), ParseRows<WinTreasureChestModel>},
  };
  return tables;
}

std::vector<std::string> TableSamples() {
  std::vector<std::string> samples;
  for (const auto& [name, parse] : Tables())
    samples.push_back(resources::LoadText(fmt::format("csv/{}", name)).value_or(""));
  samples.push_back(files::Read(Folders::Packaged() / CoinConfig::kFileName).value());
  return samples;
}

void FeedTable(const std::string& input) {
  for (const auto& [name, parse] : Tables()) {
    try {
      parse(input);
    } catch (const std::invalid_argument&) {
      // A line that breaks the quoting rule refuses the whole table.
    }
  }
  // The coin file, in the data folder as the boot leaves it.
  CoinConfig& coins = CoinConfig::Instance();
  const CoinData before = coins.mCoinData;
  files::Write(Folders::Data() / CoinConfig::kFileName, input);
  coins.GetConfig();
  coins.GetEverySeeADThisReward(0);
  for (const PiecesCount size : {PiecesCount::P_3X3, PiecesCount::P_20X20}) {
    coins.GetThisBaseReward(size, true, GameMode::BLOKE);
    coins.GetWinRate(size, GameMode::OVERALL);
  }
  coins.mCoinData = before;
}

// Preferences

fs::path PreferencesFile() { return Folders::Data() / "preferences.json"; }

std::vector<std::string> PreferenceSamples() {
  Preferences::Instance().Flush();
  return {files::Read(PreferencesFile()).value()};
}

void FeedPreferences(const std::string& input) {
  const std::string good = files::Read(PreferencesFile()).value();
  files::Write(PreferencesFile(), input);
  {
    const Preferences read;
    read.GetInt("confirm_privacy", 7);
    read.GetText("KEY_GameNotification", "");
    read.GetFloat("Sound", 1);
  }
  // One that cannot be read is set aside whole, never lost.
  const fs::path aside = PreferencesFile().string() + ".unreadable";
  if (!fs::exists(PreferencesFile())) {
    Check(files::Read(aside) == input, "unreadable preferences were not kept aside as they were");
  }
  std::error_code ignored;
  fs::remove(aside, ignored);
  static int fed = 0;
  if (fed++ % 250 == 0) {
    const fs::path file = PreferencesFile();
    Reboot([&] { files::Write(file, input); },
           [&] {
             fs::remove(aside, ignored);
             files::Write(file, good);
           });
  }
  files::Write(PreferencesFile(), good);
  CheckKeptProgress();
}

// Remote values

fs::path RemoteFile() { return Folders::Data() / "remote_config_active.json"; }

std::vector<std::string> RemoteSamples() {
  const Json values = {{"dailypush_v1", "9|11|19"},
                       {"devava_interstitial_cs_20220304", "2"},
                       {"devava_reward_cs_20220304", "1"},
                       {"exp_game_number", "B"},
                       {"game_difficulty_min", "3"}};
  const Json platform = {{"remote_config", {{"fetch", "success"}, {"values", values}}},
                         {"ads", {{"rewarded", {{"fill", true}, {"load_seconds", 0.5}}}}}};
  return {values.dump(2), platform.dump(2)};
}

void FeedRemote(const std::string& input) {
  // The values last activated, and the platform file that the fetch reads.
  files::Write(RemoteFile(), input);
  files::Write(Folders::Data() / "platform.json", input);
  const platform::PlatformConfig config;
  const auto sdk = platform::RemoteConfigSdk::MakeLocal();
  for (const std::string& key : sdk->Keys()) {
    const zorvan::ConfigValue value{sdk->GetValue(key).text, zorvan::ValueSource::Remote};
    try {
      value.LongValue();
    } catch (const std::runtime_error&) {
      // What the game does with a value that is no number.
    }
  }
  for (const auto& [key, text] : config.remoteValues) {
    const zorvan::ConfigValue value{text, zorvan::ValueSource::Remote};
    try {
      value.LongValue();
    } catch (const std::runtime_error&) {
    }
  }
  std::error_code ignored;
  const fs::path active = RemoteFile();
  const fs::path platform = Folders::Data() / "platform.json";
  const auto restore = [&] {
    fs::remove(active, ignored);
    fs::remove(platform, ignored);
  };
  static int fed = 0;
  if (fed++ % 50 == 0) {
    Reboot(
        [&] {
          files::Write(active, input);
          files::Write(platform, input);
        },
        restore);
  }
  restore();
}

// Damaged databases

constexpr std::string_view kDatabases[] = {"DevavaGameCache.db", "ImageCache.db"};

std::vector<std::string> DatabaseSamples() {
  std::vector<std::string> samples;
  // As the game leaves them: the game database when it closes a store operation, the picture cache as it is open.
  Store().SaveImageToCache("kept", PuzzleImageType::Thumbnail, EncodeJpeg(Bitmap(8, 8, {10, 200, 10, 255})));
  for (const std::string_view file : kDatabases) samples.push_back(files::Read(Folders::Data() / file).value());
  return samples;
}

/// What a file is replaced with, one after another: the mutated bytes, or a form of damage that a disk, a copy or a
/// person would do.
enum class Damage { Mutated, Cut, Garbage, Emptied, Folder, Page, ReadOnly, kCount };

std::string Damaged(Damage damage, std::string bytes, std::mt19937_64& random) {
  const auto below = [&](size_t bound) {
    return bound == 0 ? 0 : std::uniform_int_distribution<size_t>(0, bound - 1)(random);
  };
  switch (damage) {
    case Damage::Cut: return bytes.substr(0, below(bytes.size()));
    case Damage::Garbage:
      for (char& byte : bytes) byte = static_cast<char>(below(256));
      return bytes;
    case Damage::Emptied: return {};
    case Damage::Page: {
      constexpr size_t kPage = 4096;
      const size_t page = below(bytes.size() / kPage);
      for (size_t i = page * kPage; i < std::min(bytes.size(), (page + 1) * kPage); ++i)
        bytes[i] = static_cast<char>(below(256));
      return bytes;
    }
    default: return bytes;
  }
}

/// Makes the file read-only to the game, which the superuser would pass: then the game's thread takes the identity of
/// another, who owns the folder.
class ReadOnly {
 public:
  ReadOnly(const fs::path& file) : file(file), above(file.parent_path().parent_path()) {
    fs::permissions(file, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    if (geteuid() != 0) return;
    aboveMode = fs::status(above).permissions();
    fs::permissions(above, fs::perms::others_exec, fs::perm_options::add);
    Own(kOther);
    setfsgid(kOther);
    setfsuid(kOther);
  }
  ~ReadOnly() {
    if (geteuid() == 0) {
      setfsuid(0);
      setfsgid(0);
      Own(0);
      fs::permissions(above, aboveMode);
    }
    std::error_code ignored;
    fs::permissions(file, fs::perms::owner_write, fs::perm_options::add, ignored);
  }

 private:
  static constexpr uid_t kOther = 65534;

  void Own(uid_t user) const {
    const fs::path folder = file.parent_path();
    if (chown(folder.c_str(), user, user) != 0) throw std::runtime_error("cannot give the data folder away");
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
      if (lchown(entry.path().c_str(), user, user) != 0) throw std::runtime_error("cannot give the data folder away");
    }
  }

  fs::path file;
  /// The folder that holds the data folder, which the other must pass through.
  fs::path above;
  fs::perms aboveMode{};
};

std::set<std::string> SeedReplies(const fs::path& file) {
  std::set<std::string> ids;
  TestGame& game = *Game();
  for (const char* table : {"GroupNetData", "CateiorNetData"}) {
    for (const std::string& id : game.SqlColumn(file.string(), fmt::format("SELECT NetId FROM {}", table))) {
      ids.insert(std::string(table) + id);
    }
  }
  return ids;
}

/// The files that the data folder holds beside its own.
std::vector<fs::path> AsideFiles(const fs::path& data) {
  std::vector<fs::path> aside;
  for (const auto& entry : fs::directory_iterator(data)) {
    const std::string name = entry.path().filename().string();
    if (strings::Contains(name, ".unreadable-") && name.ends_with(".db")) aside.push_back(entry.path());
  }
  return aside;
}

struct DatabaseOutcomes {
  int setAside = 0;
  int refused = 0;
  int used = 0;
};

DatabaseOutcomes& Outcomes() {
  static DatabaseOutcomes outcomes;
  return outcomes;
}

void FeedDatabase(const std::string& input) {
  static int fed = 0;
  const int index = fed++;
  TestGame& game = *Game();
  const fs::path data = game.DataFolder();
  const fs::path seed = Folders::Packaged() / "InitData_p.db";
  const std::string_view name = kDatabases[index % 2];
  const bool isGame = index % 2 == 0;
  const auto damage = static_cast<Damage>(index / 2 % static_cast<int>(Damage::kCount));
  std::mt19937_64 random(std::hash<std::string>()(input));
  const std::string bytes = Damaged(damage, input, random);

  const fs::path file = data / name;
  const fs::path good = data.parent_path() / fmt::format("{}.good", name);
  game.Quit();
  std::error_code ignored;
  fs::remove(good, ignored);
  fs::rename(file, good);
  if (damage == Damage::Folder) {
    files::Write(file / "inside", bytes);
  } else {
    files::Write(file, bytes);
  }

  std::string refusal;
  int faults = 0;
  {
    std::optional<ReadOnly> readOnly;
    if (damage == Damage::ReadOnly) readOnly.emplace(file);
    try {
      game.Start();
    } catch (const std::runtime_error& refused) {
      refusal = refused.what();
    }
  }
  std::string scene;
  bool wrote = true;
  bool foundInPlay = false;
  std::set<std::string> replies;
  if (refusal.empty()) {
    game.WaitUntil([&] { return game.Scene() == "Home"; }, 20s);
    game.Wait(1s);
    scene = game.Scene();
    wrote =
        isGame ? Store().CostCoin(1, "Win", "") : Store().SaveImageToCache("new", PuzzleImageType::Thumbnail, "new");
    faults = game.TakeFaults();
    // The picture cache is used until an operation finds it damaged, so it may have been written to before.
    foundInPlay = std::ranges::any_of(game.logLines, [](const std::string& line) {
      return strings::Contains(line, "cannot be read (it is damaged)");
    });
    game.Quit();
    if (isGame) replies = SeedReplies(file);
  }
  const std::vector<fs::path> aside = AsideFiles(data);
  std::optional<std::string> kept;
  if (!aside.empty()) kept = files::Read(damage == Damage::Folder ? aside[0] / "inside" : aside[0]);
  bool sound = false;
  try {
    sound = game.SqlColumn(std::string(name), "PRAGMA quick_check") == std::vector<std::string>{"ok"};
  } catch (const std::exception&) {
  }

  // Back to the good files, and home.
  for (const fs::path& path : AsideFiles(data)) {
    for (const std::string_view end : {"", "-journal", "-wal", "-shm"}) fs::remove_all(fs::path(path) += end, ignored);
  }
  fs::remove_all(file);
  fs::remove(fs::path(file) += "-journal", ignored);
  fs::rename(good, file);
  fs::remove(data / "FirstRun.unfinished", ignored);
  BootToHome(game);

  ++(!refusal.empty() ? Outcomes().refused : aside.empty() ? Outcomes().used : Outcomes().setAside);
  Check(faults == 0, "an exception escaped while the game started on it");
  if (damage == Damage::ReadOnly) {
    Check(strings::Contains(refusal, "cannot be written"), "a database that cannot be written was not refused");
    return;
  }
  Check(refusal.empty(), "the game refused to start: " + refusal);
  Check(scene == "Home", "the game did not reach home, but " + scene);
  Check(wrote, "the game could not write to its database");
  Check(aside.size() <= 1, "a database was set aside more than once");
  // The picture cache's pages are read as they are needed, so it may stay damaged where the game never reads it.
  Check(!aside.empty() || sound || !isGame, "a game database that cannot be read was neither set aside nor made sound");
  if (!aside.empty() && !foundInPlay) Check(kept == bytes, "a database set aside lost its bytes");
  if (isGame && (!aside.empty() || damage == Damage::Emptied)) {
    Check(std::ranges::includes(replies, SeedReplies(seed)), "a game database made anew lacks the seed's replies");
  }
}

}  // namespace

std::vector<Kind> Kinds() {
  return {
      {"boards", BoardSamples, FeedBoard,
       [] {
         CheckKeptProgress();
         fmt::print("devava-mutate: {} boards read as sound, every second played\n", Readable());
       }},
      {"replies", ReplySamples, FeedReply, CheckKeptProgress},
      {"pictures", PictureSamples, FeedPicture, CheckKeptProgress},
      {"languages", LanguageSamples, FeedLanguage, CheckKeptProgress},
      {"tables", TableSamples, FeedTable, CheckKeptProgress},
      {"preferences", PreferenceSamples, FeedPreferences, CheckKeptProgress},
      {"remote", RemoteSamples, FeedRemote, CheckKeptProgress},
      {"databases", DatabaseSamples, FeedDatabase,
       [] {
         CheckKeptProgress();
         const DatabaseOutcomes& outcomes = Outcomes();
         fmt::print("devava-mutate: databases set aside {}, refused {}, used as they were {}\n", outcomes.setAside,
                    outcomes.refused, outcomes.used);
       }},
  };
}

void Prepare(TestGame& game) {
  Game() = &game;
  KeepProgress();
}

}  // namespace devava::mutate
