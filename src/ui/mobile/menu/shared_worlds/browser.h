// What other screens need of the lobby's page of shared worlds.
#pragma once

#include "host/account_manager.h"

namespace vorn::mobile {

enum class WatchPurpose { MainList, Search, MyShares };

struct BrowserState {
  WatchPurpose WatchUinType = WatchPurpose::MainList;  // of the request that is under way
  int RankFlag = 1;                                    // the `WorldOrder`, counted from 1
};
inline BrowserState browser;

// Gives the page the main list's controls and no title.
void ShowMainListControls();

// Asks for the main list again, after its order or label has been chosen.
void MoreGameWatchOWLis();

}  // namespace vorn::mobile
