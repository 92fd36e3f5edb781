/*
 * Registers the whole mobile interface by calling each module's own register function with one
 * shared registry. RegisterMenus empties the shared hooks and sets up the menu modules, and it can
 * be used by itself. RegisterFrontEnd runs it first and then adds the remaining modules, folder by
 * folder. A new module needs a line here, or its handlers are never bound by this code.
 */
#include "ui/mobile/front_end.h"

#include "ui/mobile/common/hooks.h"
#include "ui/mobile/common/panels.h"
#include "ui/shared/game_options.h"

// Every module, lowest folder first. `MODULE(Toasts)` is that module's `RegisterToasts`.
#define MODULE(name)              \
  void Register##name(Registry&); \
  Register##name(registry)

namespace vorn::mobile {

void RegisterMenus(Registry& registry, void (*menuClosed)()) {
  // Modules fill hooks while they register, as RegisterStorageBox does, so the reset must come
  // before the first of them; later it would wipe what they had set.
  hooks = {};
  hooks.MenuClosed.fill(menuClosed);
  // MODULE declares the function on the spot, so no header is needed, but a misspelt name shows up
  // only when linking. It expects a variable called registry.
  MODULE(SharedState);
  MODULE(Countdowns);
  MODULE(MessageBox);
  MODULE(ShortfallBox);
  MODULE(Toasts);
  MODULE(Panels);
  MODULE(Pay);
  MODULE(Charge);
  MODULE(AccountItems);
  MODULE(UnlockItemDraw);
  MODULE(PauseMenu);
  MODULE(SettingsWindow);
  MODULE(SettingControls);
  MODULE(Rename);
  MODULE(GameNotice);
  // Called directly because it takes two callbacks besides the registry. The lambda calls
  // HideAllFrame without the frame name that panels pass to it when they open.
  RegisterGameOptions(registry, {.hidePanels = [] { HideAllFrame(); }, .hideInterface = HideAllUI});
}

void RegisterFrontEnd(Registry& registry) {
  // Has to stay first, since it resets the hooks that later modules fill. No callback is given for
  // the closing of the menu.
  RegisterMenus(registry, nullptr);

  // common
  MODULE(Helpers);
  MODULE(AchievementToast);
  MODULE(Inventory);
  MODULE(LoadingScreen);
  MODULE(ConnectionLost);
  MODULE(GuideBubble);
  MODULE(GuideFinger);
  MODULE(FunctionsBar);
  MODULE(TypePicker);

  // items
  MODULE(SlotInput);
  MODULE(ItemTip);
  MODULE(ItemCard);
  MODULE(ShortcutBar);
  MODULE(ShortcutInput);
  MODULE(Backpack);
  MODULE(PackPage);
  MODULE(CraftPage);
  MODULE(MakePage);
  MODULE(RolePage);
  MODULE(CraftingTable);
  MODULE(Palette);

  // containers
  MODULE(StorageBox);
  MODULE(Furnace);
  MODULE(StarConvert);
  // Repair, like StorageBox and Ride, resets its state here and finds its slots only in its OnLoad
  // handler, so registration has to come before the panel loads.
  MODULE(Repair);
  MODULE(Enchant);
  MODULE(EnchantBoxes);
  MODULE(EnchantRows);
  MODULE(ChooseEnchant);
  MODULE(NpcTrade);
  MODULE(Ride);

  // play
  MODULE(PlayStage);
  MODULE(PlayFrame);
  MODULE(TaskTracker);
  MODULE(StatusBars);
  MODULE(Chat);
  MODULE(Death);
  MODULE(ActionButtons);
  MODULE(FunctionList);
  MODULE(Compass);
  MODULE(Map);
  MODULE(Buffs);
  MODULE(BattleBoard);
  MODULE(BossBar);
  MODULE(InstanceGoals);
  MODULE(BackpackButton);
  MODULE(PlayerList);

  // tutorial
  MODULE(TutorialSteps);
  MODULE(TutorialReward);
  MODULE(TaskStrip);
  MODULE(TutorialEnd);
  MODULE(AchievementScreen);
  MODULE(AchievementTree);
  MODULE(AchievementDetails);

  // menu
  MODULE(MainMenuStage);
  MODULE(Login);
  MODULE(SelectRole);
  MODULE(CreateWorld);
  MODULE(AdvancedSet);
  MODULE(Lobby);
  MODULE(LobbyHints);
  MODULE(ArchiveList);
  MODULE(ArchivePage);
  MODULE(ArchiveActions);
  MODULE(Browser);
  MODULE(BrowserFilters);
  MODULE(ShareLists);
  MODULE(ShareActions);
  MODULE(WorldInfo);
  MODULE(ShareDialog);
  MODULE(Rating);
  MODULE(RoleInfo);
  MODULE(SwitchAccount);
  MODULE(BindAccount);
  MODULE(AccountInfo);
  MODULE(Garden);
  MODULE(GardenFriends);

  // store
  MODULE(StoreFrame);
  MODULE(Showcase);
  MODULE(ListPage);
  MODULE(CoinPage);
  MODULE(StoreRolePage);
  MODULE(RoleUnlock);
  MODULE(SkinPage);
  MODULE(MountPage);
  MODULE(PropPage);
  MODULE(StashPage);
  MODULE(RewardPopup);
  MODULE(Activity);
  MODULE(SignIn);
  MODULE(Gifts);

  // rooms
  MODULE(RoomList);
  MODULE(RoomInfo);
  MODULE(RoomBrowser);
  MODULE(CreateRoom);
  MODULE(RoomSettings);

  // social
  MODULE(Friends);
  MODULE(FriendDownload);
  MODULE(SocialPanel);
  MODULE(FollowPage);
  MODULE(SearchPage);
  MODULE(WorldsPage);
  MODULE(Profile);
  MODULE(FriendList);
  MODULE(AddFriend);
  MODULE(MessageList);
  MODULE(FriendChat);
  MODULE(RoomPanel);
  MODULE(RoomSeats);
}

}  // namespace vorn::mobile
