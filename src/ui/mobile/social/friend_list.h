// What other screens need of the friend list.
#pragma once

namespace vorn::mobile {

// Whether the list can be scrolled and its rows swiped.
void SetFriendListDealMsg(bool isDeal);

}  // namespace vorn::mobile
