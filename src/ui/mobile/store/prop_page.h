// The store's page of props, which are sold for coins or stars and go to the stash.
#pragma once

namespace vorn::mobile {

// What a tap on the list does. An empty button's position is 0.
void OpenProp(int position);

}  // namespace vorn::mobile
