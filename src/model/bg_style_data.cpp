#include "model/bg_style_data.h"

#include <utility>

#include "config/design_tables.h"
#include "engine/storage/resources.h"

namespace devava {
namespace {

Texture Load(const std::string& path) { return path.empty() ? Texture() : resources::LoadTexture(path); }

}  // namespace

BGStyleData::BGStyleData(const BGModel& row) {
  SetStyleID(row.BGID, row.NeedAD, row.NeedCollectChip, row.AlreadyUnLock);
  GetTexture_Local(row.BGTexture, row.GridTexture, row.DownListTexture, row.SettingTexture, row.TapToRoutateTexture,
                   row.PreviewBGTexture);
}

void BGStyleData::SetStyleID(int styleID, std::string needAD, std::string needCollect, std::string alreadyUnLock) {
  StyleID = styleID;
  NeedAD = std::move(needAD);
  NeedCollect = std::move(needCollect);
  AlreadyUnLock = std::move(alreadyUnLock);
}

void BGStyleData::GetTexture_Local(const std::string& bg, const std::string& grid, const std::string& downlist,
                                   const std::string& setting, const std::string& tapToRoutate,
                                   const std::string& previewBG) {
  BGTexture = Load(bg);
  GridTexture = Load(grid);
  DownListTexture = Load(downlist);
  SettingTexture = Load(setting);
  TapToRoutateTexture = Load(tapToRoutate);
  PreviewBGTexture = Load(previewBG);
}

}  // namespace devava
