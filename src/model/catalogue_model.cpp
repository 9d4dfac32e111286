/*
 * Forwards the catalogue's feed, categories, pictures and banners to the game model through the
 * CatalogueModel interface. InstallGameCatalogueModel registers the single adapter, together with
 * the address of the model it serves.
 */
#include "model/catalogue_model.h"

#include "catalogue/convert/catalogue_model.h"
#include "engine/core/singleton.h"
#include "model/game_configuration.h"

namespace devava {
namespace {

/// The catalogue's records go into the game model.
class GameCatalogueModel final : public CatalogueModel, public Singleton<GameCatalogueModel> {
 public:
  void ReplaceHomePuzzleInfos(HomePuzzleInfoMap feed) override { Model().ReplaceHomePuzzleInfos(std::move(feed)); }
  void ReSortHomePuzzleInfo() override { Model().ReSortHomePuzzleInfo(); }
  void AddCategoriesInfos(const CategorysList& arrived, bool useNew) override {
    Model().AddCategoriesInfos(arrived, useNew);
  }
  void AddEveryPuzzleInfos(const PuzzleInfoList& pictures, bool useNew) override {
    Model().AddEveryPuzzleInfos(pictures, useNew);
  }
  // Hands out the model's own list, not a copy, so what the caller adds lands in the model.
  std::vector<std::shared_ptr<BannerData>>& BannerDatas() override { return Model().bannerDatas; }

 private:
  friend class Singleton<GameCatalogueModel>;
  GameCatalogueModel() = default;

  // Looked up at each call and not stored at construction, because the install runs inside
  // GameConfiguration's own constructor, before that object is complete.
  static GameConfiguration& Model() { return GameConfiguration::Instance(); }
};

}  // namespace

void InstallGameCatalogueModel(const GameConfiguration& model) {
  CatalogueModel::Install(&model, GameCatalogueModel::Instance());
}

}  // namespace devava
