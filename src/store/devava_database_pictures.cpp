/*
 * Keeps encoded pictures in the cache database, one row per key and one column per kind of
 * picture. The public methods turn their arguments into a Slot, which names table, key and column,
 * and the shared Save, Read and Have build their SQL from it. Reading also clears a picture that
 * does not decode, so that it counts as absent from then on. Clearing by key removes the whole row
 * with all its kinds.
 */
#include "pictures/texture_utility.h"
#include "store/devava_database.h"
#include "store/sql/database.h"
#include "store/tables.h"

namespace devava {
namespace {

using sql::AsError;
using sql::Connection;
using sql::FailureLog;

constexpr FailureLog kSaveLog = AsError("SaveImageToCache:", "{0} {1}");
constexpr FailureLog kReadLog = AsError("ReadImage:", FailureLog::kMessage);
constexpr FailureLog kClearLog = sql::AsInfo("ClearImage:", "{1}{0}");

/// The place of one picture in the cache.
struct Slot {
  // Held by reference, so the schema must outlive the slot.
  const sql::Schema& table;
  std::string key;
  /// Counted from 1, after the key column.
  int column;

  /// Fills in "{table}", "{key}" and "{picture}". Throws when the column is none of the table's pictures.
  std::string Statement(std::string_view pattern) const {
    // Column 0 is the key and must not be written as a picture. A table of four columns accepts 1
    // to 3.
    if (column < 1 || column >= std::ssize(table.columns)) throw std::out_of_range("no such kind of picture");
    // Table and column names are put into the text because SQL cannot bind them as parameters; the
    // key and the bytes are bound through "?".
    return fmt::format(fmt::runtime(pattern), fmt::arg("table", table.name), fmt::arg("key", table.columns[0].name),
                       fmt::arg("picture", table.columns[column].name));
  }
};

Slot SlotOf(std::string_view puzzleName, PuzzleImageType type) {
  // The enum value 0 belongs to column 1, the first after the key, hence the added 1.
  return {tables::Of(PictureTable::ImageCache), std::string(puzzleName), static_cast<int>(type) + 1};
}

Slot SlotOf(std::string_view bannerKey, BannerImageTypeData size) {
  // Banner sizes are used as column numbers without a shift: 1 is the first picture column, and a
  // size of 0 would make Statement throw.
  return {tables::Of(PictureTable::BannerImageCache), std::string(bannerKey), static_cast<int>(size)};
}

Slot CoverSlot(std::string_view netId) {
  return {tables::Of(PictureTable::CateoriesImageCache), std::string(netId), 1};
}

bool Save(sql::Database& cache, const FailureLog& log, const Slot& slot, std::string_view bytes) {
  return cache.Run(log, [&](Connection& connection) {
    // Both statements take the picture first and the key second, so one list of values serves
    // either.
    const sql::Values values{sql::Blob{bytes}, slot.key};
    // The update comes first because the row may already hold other kinds of picture for this key,
    // which must stay. Only when no row was changed is a new one inserted.
    if (connection.Execute(slot.Statement("UPDATE {table} SET {picture} = ? WHERE {key} = ?"), values) > 0) return;
    connection.Execute(slot.Statement("INSERT INTO {table} ({picture}, {key}) VALUES (?, ?)"), values);
  });
}

/// Shows `use` the bytes of the slot's picture, if it has one. Of several rows with its key, the newest counts.
void WithBytes(Connection& connection, const Slot& slot, const std::function<void(std::string_view)>& use) {
  // The cast yields a blob whatever type the value was stored as. The length test leaves out both
  // empty values and NULL, for which length gives NULL.
  constexpr std::string_view kSelect =
      "SELECT CAST({picture} AS BLOB) FROM {table} WHERE {key} = ? AND length({picture}) > 0 ORDER BY rowid DESC";
  connection.Query(slot.Statement(kSelect), {slot.key}, [&](const sql::Cells& cells) {
    use(std::get<std::string_view>(cells[0]));
    // False ends the query after the first row, which the descending order makes the newest.
    return false;
  });
}

// Gives an empty Texture both when there is no picture and when its bytes do not decode.
Texture Read(sql::Database& cache, const FailureLog& log, const Slot& slot) {
  Texture texture;
  cache.Run(log, [&](Connection& connection) {
    bool damaged = false;
    WithBytes(connection, slot, [&](std::string_view bytes) {
      texture = TextureUtility::DeCodeTexture(bytes);
      damaged = !texture;
    });
    // Runs after the query has finished rather than inside its callback. Only this kind's column
    // is set to NULL, so the row's other pictures survive, and a later Save fills the gap by its
    // update.
    if (damaged) connection.Execute(slot.Statement("UPDATE {table} SET {picture} = NULL WHERE {key} = ?"), {slot.key});
  });
  return texture;
}

bool Have(sql::Database& cache, const Slot& slot) {
  bool present = false;
  cache.Run(kReadLog, [&](Connection& connection) {
    WithBytes(connection, slot, [&](std::string_view bytes) {
      // Judges by the image type alone and does not decode. Bytes that are damaged further in
      // still count as present until Read has tried them.
      present = TextureUtility::IsDecodable(TextureUtility::GetImageType(bytes));
    });
  });
  return present;
}

}  // namespace

bool DevavaDatabase::SaveImageToCache(std::string_view puzzleName, PuzzleImageType type, std::string_view bytes) {
  return Save(*images, kSaveLog, SlotOf(puzzleName, type), bytes);
}

Texture DevavaDatabase::ReadImage(std::string_view puzzleName, PuzzleImageType type) {
  return Read(*images, kReadLog, SlotOf(puzzleName, type));
}

bool DevavaDatabase::HaveImage(std::string_view puzzleName, PuzzleImageType type) {
  return Have(*images, SlotOf(puzzleName, type));
}

bool DevavaDatabase::SaveImageToCache_Banner(std::string_view bannerKey, BannerImageTypeData size,
                                             std::string_view bytes) {
  return Save(*images, AsError("SaveImageToCache_Banner:", "{0} {1}"), SlotOf(bannerKey, size), bytes);
}

Texture DevavaDatabase::ReadImage(std::string_view bannerKey, BannerImageTypeData size) {
  return Read(*images, kReadLog, SlotOf(bannerKey, size));
}

bool DevavaDatabase::HaveImage(std::string_view bannerKey, BannerImageTypeData size) {
  return Have(*images, SlotOf(bannerKey, size));
}

bool DevavaDatabase::SaveCateiorImageToCache(std::string_view netId, std::string_view bytes) {
  return Save(*images, kSaveLog, CoverSlot(netId), bytes);
}

Texture DevavaDatabase::ReadCateoryImage(std::string_view netId) {
  return Read(*images, AsError("ReadImage: ", "{0}  {1}"), CoverSlot(netId));
}

void DevavaDatabase::ClearImage(PictureTable table) {
  images->Run(kClearLog, [&](Connection& connection) { tables::Of(table).DeleteAll(connection); });
}

void DevavaDatabase::ClearImage(PictureTable table, std::string_view key) {
  ClearImage(table, std::vector{std::string(key)});
}

void DevavaDatabase::ClearImage(PictureTable table, const std::vector<std::string>& keys) {
  const sql::Schema& pictures = tables::Of(table);
  images->Write(kClearLog, [&](Connection& connection) {
    // An empty list deletes nothing; emptying the whole table is left to the overload without
    // keys.
    for (const std::string& key : keys) pictures.Delete(connection, pictures.columns[0].name, key);
  });
}

}  // namespace devava
