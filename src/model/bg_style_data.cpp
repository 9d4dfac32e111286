/*
 * Turns a row of the design table into a style whose pictures are held as paths until something
 * reads them. Building a style therefore decodes nothing; StyleTexture::Get does that at the first
 * read and hands back the kept texture afterwards.
 */
#include "model/bg_style_data.h"

#include <utility>

#include "config/design_tables.h"
#include "engine/storage/resources.h"

namespace devava {

// The first read writes the mutable members, so it changes an object that callers see as const.
const Texture& StyleTexture::Get() const {
  // A path that names no picture is logged once, at the first read, and stays none.
  if (!std::exchange(loaded, true) && !path.empty()) texture = resources::LoadTexture(path);
  return texture;
}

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
  // A fresh StyleTexture replaces the old one whole, so a picture already decoded is dropped and
  // the next read loads again, even from the same path.
  BGTexture = StyleTexture(bg);
  GridTexture = StyleTexture(grid);
  DownListTexture = StyleTexture(downlist);
  SettingTexture = StyleTexture(setting);
  TapToRoutateTexture = StyleTexture(tapToRoutate);
  PreviewBGTexture = StyleTexture(previewBG);
}

}  // namespace devava
