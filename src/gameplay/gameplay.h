// The gameplay callbacks. The world builds a callback's name and calls it if there is one:
//
//   OpenWindowOnBlock(block)
//   <Block>_OnClick(x, y, z, heldItem)               true: the tap is consumed
//   <Item>_OnUse(player, world, x, y, z, face)       true: the use is handled
//   <Item>_AutoUse(world, x, y, z, facing, item)     true: the dispensed item was used; or Item_AutoUse
//   <Buff>_Start, _End(actor, def), _Update(actor, def, ticks)
//   F<mob>_SetAi(mob), _Init(mob)
//   F<mob>_Interact(mob, player)                     true: handled
//   F<mob>_AttackEntityAsMob(mob, target), _OnFall(mob, height), _IsPotionApplicable(buff)
//                                                    true: it takes effect
//   GM_<suffix>()                                    for the chat line "/gm <suffix>"
//
// A name without a callback counts as true for the three that let something take effect, and as false for
// the others.
#pragma once

#include "host/registry.h"

namespace vorn::gameplay {

void RegisterGameplay(Registry& registry);

}  // namespace vorn::gameplay
