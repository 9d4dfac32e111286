#include "catalogue/convert/catalogue_model.h"

#include "engine/core/log.h"
#include "engine/core/singleton.h"

namespace devava {
namespace {

/// Takes nothing in, for a run whose model is missing.
class NoModel final : public CatalogueModel {
 public:
  void ReplaceHomePuzzleInfos(HomePuzzleInfoMap) override {}
  void ReSortHomePuzzleInfo() override {}
  void AddCategoriesInfos(const CategorysList&, bool) override {}
  void AddEveryPuzzleInfos(const PuzzleInfoList&, bool) override {}
  std::vector<std::shared_ptr<BannerData>>& BannerDatas() override { return banners = {}; }

 private:
  std::vector<std::shared_ptr<BannerData>> banners;
};

struct Installed : Singleton<Installed> {
  Owner owner{nullptr};
  CatalogueModel* model = nullptr;
  NoModel none;
};

}  // namespace

CatalogueModel& CatalogueModel::Game() {
  Installed& installed = Installed::Instance();
  if (installed.model && installed.owner.IsAlive()) return *installed.model;
  logging::Fault("CatalogueModel: no game model is installed to take the catalogue's records");
  return installed.none;
}

void CatalogueModel::Install(Owner owner, CatalogueModel& model) {
  Installed& installed = Installed::Instance();
  installed.owner = owner;
  installed.model = &model;
}

}  // namespace devava
