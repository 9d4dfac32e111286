/*
 * Holds shared pointers to table rows, so that the code which picks a row and the code which reads
 * it need not pass it along.
 */
#pragma once

#include "config/design_tables.h"
#include "engine/core/singleton.h"

namespace devava {

/// The design rows of the current spin, claim and chest. The rows belong to their tables; any of them may be null.
class WheelConfigData : public Singleton<WheelConfigData> {
 public:
  // Both rows are looked up once, as the object is built. The chest can be replaced later, while
  // the settings row has no setter and stays as found. The box, wheel and item rows are null until
  // they are set.
  WheelConfigData()
      : mTreasureChestModel(TreasureChestModelMgr::Instance().GetModel(1)),
        mGameSettingModel(GameSettingModelMgr::Instance().GetModel(GameSettingModel::kWheelRow)) {}

  void SetBoxModel(const BoxItemModel* row) { mBoxitemarr = row; }
  const BoxItemModel* GetBoxModel() const { return mBoxitemarr; }
  void SetWheelModel(const WheelModel* row) { mWheelModearr = row; }
  const WheelModel* GetWheelModel() const { return mWheelModearr; }
  void SetItemModel(const ItemMode* row) { mItemModearr = row; }
  const ItemMode* GetItemModel() const { return mItemModearr; }
  void SetTreasureModel(const TreasureChestModel* row) { mTreasureChestModel = row; }
  const TreasureChestModel* GetTreasureModel() const { return mTreasureChestModel; }
  const GameSettingModel* GetGameSettingModel() const { return mGameSettingModel; }
  // The argument goes to the table as a row id, with no spin arithmetic, and the stored chest is
  // left unchanged.
  const TreasureChestModel* GetTreasureModelByWheelCount(int id) const {
    return TreasureChestModelMgr::Instance().GetModel(id);
  }

 private:
  const BoxItemModel* mBoxitemarr = nullptr;
  const WheelModel* mWheelModearr = nullptr;
  const ItemMode* mItemModearr = nullptr;
  const TreasureChestModel* mTreasureChestModel = nullptr;
  const GameSettingModel* mGameSettingModel = nullptr;
};

}  // namespace devava
