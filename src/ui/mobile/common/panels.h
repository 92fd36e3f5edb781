// Which frames give way to which. Walk the lists with `HideDeclared`.
#pragma once

#include <string_view>

namespace vorn::mobile {

// The rows of the lobby's two lists.
inline constexpr int ARCHIVE_MAX = 30;
inline constexpr int SHARE_LIST_MAX_NUM = 150;

// The rows of every list of friends.
inline constexpr int FRIEND_NUM_MAX = 30;

// The setting that is 1 while the player has switched the interface off.
inline constexpr std::string_view kHideUISetting = "hideui";

// The roots of the in-play interface.
inline constexpr std::string_view t_UIName[] = {"PlayMainFrame", "GongNengFrame"};

// The large panels, of which at most one is open in play.
inline constexpr std::string_view t_allFrame[] = {
    "BackpackFrame",      "CreateBackpackFrame", "StorageBoxFrame",  "FurnaceFrame",
    "RepairFrame",        "CraftingTableFrame",  "FriendFrame",      "AchievementFrame",
    "DeathFrame",         "ToSeeFriendFrame",    "AddFriendFrame",   "BuffFrame",
    "EnchantFrame",       "IntroduceFrame",      "MonumentFrame",    "MapFrame",
    "StoreFrame",         "NpcTradeFrame",       "StarConvertFrame", "ExtremityDeathFrame",
    "ExtremityTipsFrame", "ArchiveGradeFrame",   "RideFrame",        "BattleDeathFrame",
    "BattleFrame"};

// The panels that ask a dead player how to go on. Hiding the interface, switching the game mode or opening
// the achievement screen over them leaves them open, since nothing else would bring them back.
inline constexpr std::string_view kDeathScreens[] = {"DeathFrame", "ExtremityDeathFrame", "BattleDeathFrame"};

// The overlays that close on the way back to the main menu.
inline constexpr std::string_view t_BackMainMenuNeedHideFrame[] = {
    "MItemTipsFrame", "StoreFrame",       "GameTipsFrame1", "NickModifyFrame",
    "ChatInputFrame", "ChatContentFrame", "RoomUIFrame",    "FriendUIFrame",
    "ActivityFrame",  "GameRewardFrame",  "TaskTrackFrame", "BattleDeathFrame"};

// The overlays that a death screen closes.
inline constexpr std::string_view t_DeathNeedHideFrame[] = {"MItemTipsFrame",
                                                            "GameTipsFrame1",
                                                            "NickModifyFrame",
                                                            "ChatInputFrame",
                                                            "ChatContentFrame",
                                                            "RoomUIFrame",
                                                            "FriendUIFrame",
                                                            "ActivityFrame",
                                                            "GameRewardFrame",
                                                            "GameSetFrame",
                                                            "AchievementFinishTipsFrame"};

// Hides every large panel but the named one.
void HideAllFrame(std::string_view except = {});
// The same for a change that a dead player must still answer after.
void HideAllFrameButDeathScreens(std::string_view except = {});

// Hides every large panel and every overlay that closes on the way back to the main menu.
void HideBeforeMainMenu();

// Takes the HUD and every large panel off the screen, and puts the HUD back.
void ClearPlayScreen();
void ShowPlayInterface();
// Brings the functions bar back in play, except in the tutorial world, whose lessons go without it.
void ShowFunctionsBarInPlay();

// The player's choice to see only the world, until two taps bring the interface back.
void HideAllUI();
void RestoreHiddenUI();

// Closes the boxes that ask about the world that the player has just left; questions about paying stay.
void CloseWorldBoxes();

// Whether the lobby's lists take touches. An overlay switches them off for as long as it shows.
void SetArchiveDealMsg(bool isDeal);

}  // namespace vorn::mobile
