// The store: the frame around its pages, and the tabs that switch between them.
#pragma once

namespace vorn::mobile {

enum class StoreType { None, Role, Ride, Pet, Prop, VornCoin, Stash, Skin };

struct StoreState {
  StoreType SelectStoreType = StoreType::None;  // the page that shows, or that will when the store opens
};
inline StoreState storeState;

void StoreFrameStashBtn_OnClick();

}  // namespace vorn::mobile
