// An item's picture.
#pragma once

#include "host/client_mgr.h"
#include "host/frame.h"

namespace vorn {

// Sets the tint every time, because a reused icon would otherwise keep the colour of its previous
// item.
inline void SetItemIcon(Frame* icon, ItemId item) {
  const ItemIcon picture = ClientMgr->getItemIcon(item);
  icon->SetTextureHuires(picture.handle);
  icon->SetTexUV(picture.region);
  icon->SetColor(picture.tint);
}

}  // namespace vorn
