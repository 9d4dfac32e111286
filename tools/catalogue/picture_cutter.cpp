/*
 * Cuts pictures out of larger sources and keeps the results in a cache that builds can share. A
 * cut's name in the cache is derived from its source and its crop, so a change to either asks for
 * a new file, and an unchanged one is found again. Under a lock on the cache folder, the missing
 * cuts are made in parallel, one source to a task, and then every requested file is linked to its
 * cached copy.
 */
#include "tools/catalogue/picture_cutter.h"

#include <algorithm>
#include <atomic>
#include <future>
#include <map>
#include <thread>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include "engine/core/md5.h"
#include "engine/render/image_codec.h"
#include "engine/storage/files.h"

namespace devava {
namespace {

namespace fs = std::filesystem;
using Picture = platform::CatalogueManifest::Picture;

// Not part of the stamp in CachedFile, so a new value reaches cuts already cached only if kRecipe
// is raised too.
constexpr int kJpegQuality = 88;
/// Raise it whenever the same crop would be cut differently.
constexpr int kRecipe = 1;

/// Keeps other builds out of a folder, so that they wait for a cut instead of making it too.
class FolderLock {
 public:
  // Waits until no other holder is left. The lock is advisory: it holds back only those who ask
  // for it as well.
  explicit FolderLock(const fs::path& folder) : descriptor(open(folder.c_str(), O_RDONLY | O_CLOEXEC)) {
    flock(descriptor, LOCK_EX);
  }
  // A copy would close the same descriptor a second time.
  FolderLock(const FolderLock&) = delete;
  // Closing the descriptor gives up the lock.
  ~FolderLock() { close(descriptor); }

 private:
  int descriptor;
};

fs::path CachedFile(const Cut& cut, const fs::path& cache) {
  const Picture& picture = cut.picture;
  if (!files::Exists(picture.source)) {
    throw std::runtime_error(fmt::format("the source of \"{}\" is missing: {}", picture.name, picture.source.string()));
  }
  // Takes the source's path, size and time of change instead of reading its contents. Width and
  // file type follow in the name itself.
  const std::string stamp =
      fmt::format("{} {} {} {} {} {} {} {}", kRecipe, picture.source.string(), fs::file_size(picture.source),
                  fs::last_write_time(picture.source).time_since_epoch().count(), picture.aspect, picture.x, picture.y,
                  picture.size);
  return cache / fmt::format("{}-{}{}", Md5(stamp), cut.width, cut.file.extension().string());
}

// Takes size percent of the largest area with the wanted aspect, centred on x and y in percent.
// From 2000 by 1000 at aspect 1, size 50, x 50 and y 10, the width is 1000 * 50 / 100 = 500 and
// the left edge 1000 - 250 = 750. As y counts from the top but the crop from the bottom, bottom is
// 900 - 250 = 650, clamped to 500 to stay inside.
Bitmap Crop(const Bitmap& source, const Picture& picture) {
  const int width = std::min<double>(source.Width(), source.Height() * picture.aspect) * picture.size / 100;
  const int height = width / picture.aspect;
  const int left = source.Width() * picture.x / 100 - width / 2;
  const int bottom = source.Height() * (100 - picture.y) / 100 - height / 2;
  return source.Cropped(std::clamp(left, 0, source.Width() - width), std::clamp(bottom, 0, source.Height() - height),
                        width, height);
}

/// Makes the cuts of one source, which is decoded once.
void CutSource(const std::vector<Cut>& cuts) {
  // The list must not be empty, and its cuts must share this source.
  const fs::path& file = cuts.front().picture.source;
  try {
    const Bitmap source = DecodeImage(files::Read(file).value_or(""));
    for (const Cut& cut : cuts) {
      const Bitmap bitmap = Crop(source, cut.picture).Resized(cut.width, std::lround(cut.width / cut.picture.aspect));
      const std::string bytes = cut.file.extension() == ".png" ? EncodePng(bitmap) : EncodeJpeg(bitmap, kJpegQuality);
      if (!files::Write(cut.file, bytes)) throw std::runtime_error("cannot write " + cut.file.string());
    }
  } catch (const ImageError& error) {
    throw std::runtime_error(fmt::format("{}: {}", file.string(), error.what()));
  }
}

void CutInParallel(const std::vector<Cut>& cuts) {
  std::map<fs::path, std::vector<Cut>> bySource;
  for (const Cut& cut : cuts) bySource[cut.picture.source].push_back(cut);

  std::atomic<size_t> next = 0;
  const auto work = [&] {
    // The atomic counter hands each index to one worker only. The map is no longer changed, so the
    // workers can read it without a lock.
    for (size_t i = next++; i < bySource.size(); i = next++) CutSource(std::next(bySource.begin(), i)->second);
  };
  // hardware_concurrency may answer 0, and one worker is needed even then.
  std::vector<std::future<void>> workers(std::max(1u, std::thread::hardware_concurrency()));
  for (auto& worker : workers) worker = std::async(std::launch::async, work);
  // get() throws a worker's exception again here. The other futures come from std::async and wait
  // for their tasks when destroyed, before the map and the counter go.
  for (auto& worker : workers) worker.get();
}

void Link(const fs::path& cached, const fs::path& file) {
  std::error_code error;
  // Already the same file, so there is nothing to do. A missing file sets the error code, and
  // counts as different.
  if (fs::equivalent(cached, file, error)) return;
  fs::create_directories(file.parent_path());
  fs::remove(file);
  fs::create_hard_link(cached, file, error);
  // A hard link cannot leave its file system.
  if (error) fs::create_symlink(fs::absolute(cached), file);
}

}  // namespace

int CutPictures(const std::vector<Cut>& cuts, const fs::path& cache) {
  fs::create_directories(cache);
  // Held until the function returns, so that the look into the cache, the cutting and the linking
  // are one step to other builds.
  const FolderLock lock(cache);

  std::vector<Cut> missing;
  // A copy, because its file is changed to the path in the cache; the original still names the
  // place to link to.
  for (Cut cut : cuts) {
    cut.file = CachedFile(cut, cache);
    if (!files::Exists(cut.file)) missing.push_back(std::move(cut));
  }
  if (!missing.empty()) CutInParallel(missing);

  for (const Cut& cut : cuts) Link(CachedFile(cut, cache), cut.file);
  return std::ssize(missing);
}

}  // namespace devava
