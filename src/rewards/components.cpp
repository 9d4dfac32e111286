/*
 * Adds the rewards component classes to the registry it is given, in a single call. The classes
 * are template arguments of Add, so a new component needs both its header included here and its
 * name in one of the lists.
 */
#include "rewards/components.h"

#include "rewards/coins/add_coin.h"
#include "rewards/coins/coin_move.h"
#include "rewards/coins/coin_panel.h"
#include "rewards/coins/earn_free_coins_panel.h"
#include "rewards/coins/new_player_coins_panel.h"
#include "rewards/coins/reward_panel.h"
#include "rewards/coins/win_unlock_panel.h"
#include "rewards/reel/lao_hu_ji.h"
#include "rewards/share/delete_shui_yin_panel.h"
#include "rewards/share/win_share_panel.h"
#include "rewards/wheel/wheel.h"
#include "rewards/win/five_pieces_one.h"
#include "rewards/win/next_image.h"
#include "rewards/win/one_step_finish_panel.h"
#include "rewards/win/win_bonus_panel.h"
#include "rewards/win/win_bonus_panel_enough.h"
#include "rewards/win/win_coin_panel.h"
#include "rewards/win/win_scene_script.h"

namespace devava {

// UnlockDialog is left out because its pure virtual methods make it abstract; its concrete
// subclass WinUnLockPanel is listed instead.
void RegisterRewardsComponents(ComponentRegistry& registry) {
  // The win scene
  registry.Add<WinSceneScript, NextImage, WinCoinPanel_Normal, WinUnLockPanel, OneStepFinishPanel>();
  // Variants are named one by one beside WinBonusPanel, since naming one class as a template
  // argument doesn't bring in the others.
  registry.Add<WinBonusPanel, WinBonusPanel_Enough, WinBonusPanel_NoEnough, RewardData_WinBonus>();
  registry.Add<Win_Scrollbar, FivePieces_One, WinSharePanel, DeleteShuiYinPanel>();

  // Shared by the paying panels
  registry.Add<CoinPanel, AddCoin, CoinMove, OneCoin, EarnFreeCoinsPanel, WinEarnFreePanel, RewardPanel>();

  // A slot machine that no screen shows
  registry.Add<LaoHuJi>();

  // Home popups
  registry.Add<Wheel, RewardData_Wheel, NewPlayerCoinsPanel, NewPlayerCoinsPanel_FinishNewPlayer>();
}

}  // namespace devava
