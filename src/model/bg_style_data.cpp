#include "model/bg_style_data.h"

#include "config/design_tables.h"
#include "engine/storage/resources.h"

namespace devava {
namespace {

Texture Load(const std::string& path) { return path.empty() ? Texture() : resources::LoadTexture(path); }

}  // namespace

BGStyleData::BGStyleData(const BGModel& row)
    : StyleID(row.BGID),
      NeedAD(row.NeedAD),
      NeedCollect(row.NeedCollectChip),
      AlreadyUnLock(row.AlreadyUnLock),
      SettingTexture(Load(row.SettingTexture)),
      BGTexture(Load(row.BGTexture)),
      GridTexture(Load(row.GridTexture)),
      DownListTexture(Load(row.DownListTexture)),
      TapToRoutateTexture(Load(row.TapToRoutateTexture)),
      PreviewBGTexture(Load(row.PreviewBGTexture)) {}

}  // namespace devava
