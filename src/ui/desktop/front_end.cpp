/*
 * Runs every screen's register function in turn, the stages first. The macro declares each
 * function right where it calls it, so a screen needs no header for this, and a name without a
 * definition fails only at link time.
 */
#include "ui/desktop/front_end.h"

// `MODULE(Lobby)` is that module's `RegisterLobby`.
#define MODULE(name)              \
  void Register##name(Registry&); \
  Register##name(registry)

namespace vorn::desktop {

// Declared by hand because MODULE passes the registry alone.
void RegisterStages(Registry& registry, void (*playEnded)());

void RegisterFrontEnd(Registry& registry, void (*playEnded)()) {
  RegisterStages(registry, playEnded);

  // The main menu.
  MODULE(Login);
  MODULE(TitleScreen);
  MODULE(SelectRole);
  MODULE(Lobby);
  MODULE(SaveSlots);
  MODULE(Permissions);
  MODULE(NewWorld);
  MODULE(MultiGame);
  MODULE(BuddyList);
  MODULE(BuddyChat);
  MODULE(BuddyView);

  // Play.
  MODULE(Slots);
  MODULE(SlotMouse);
  MODULE(ShortcutBar);
  MODULE(StatusBars);
  MODULE(Accelerators);
  MODULE(Backpack);
  MODULE(Equipment);
  MODULE(CraftingTable);
  MODULE(Furnace);
  MODULE(StorageBox);
  MODULE(Chat);
  MODULE(Death);
}

}  // namespace vorn::desktop
