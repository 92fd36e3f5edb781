// What the pages of the social panel need of its frame, and of each other.
#pragma once

#include "host/model_actor.h"

namespace vorn::mobile {

// The frame.

enum class TitleType { FollowList = 1, Search };
void UpdateFriendUIFrameLeftTitleRich(TitleType titleType);

// Gives back the actor that stood in the centre view, even that of a friend whom the host has forgotten.
void SetCentreActor(ModelActor* actor);  // null leaves it empty

// The two left pages, of which at most one shows. Each has a player while it does; 0 is none.

struct SocialPanelState {
  Uin CurSelectAttentionUin = 0;  // marked in the follow list
  Uin foundUin = 0;               // on the search page
};
inline SocialPanelState socialPanel;

void UpdateSearchInfo();
void UpdateSearchAddBtnState();

// The shared-worlds page.

void SetCurFriendAchiveInfo(Uin uin);  // fetches that player's worlds
void ClearDownAchive();                // also makes the host drop the watched profile

}  // namespace vorn::mobile
