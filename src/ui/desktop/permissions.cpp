// The permission dialog: check boxes for close buddies, normal buddies and everybody else.
#include "ui/desktop/permissions.h"

#include "host/account_manager.h"
#include "host/client_cur_game.h"
#include "host/markup.h"
#include "host/registry.h"
#include "ui/shared/frames.h"

namespace vorn::desktop {
namespace {

// Turns a world's three permission numbers into check boxes and back, one bit for each box.
// EditPermissions stores the world's id and shows the frame, whose show handler ticks the boxes;
// confirming packs them again and sends them to the host. A class of players is a frame name, to
// which a number from 1 is added, and the count of boxes it offers. The world is looked up at each
// step, so one that has left the list is neither read nor changed.
struct PlayerClass {
  std::string_view boxes;
  int boxCount;
};

constexpr PlayerClass kClose{"AuthSettingFrameCloseAuth", 3};
constexpr PlayerClass kNormal{"AuthSettingFrameNormalAuth", 2};
constexpr PlayerClass kOther{"AuthSettingFrameOtherAuth", 1};

struct State {
  WorldId world = 0;  // an id, not a slot: the list can change under the dialog
} state;

const WorldDesc* EditedWorld() { return AccountManager->getMyWorldList()->findWorldDesc(state.world); }

// For kClose, 5 is 1 + 4, which ticks boxes 1 and 3. A class with fewer boxes ignores the higher
// bits.
void CheckBoxes(const PlayerClass& players, int bits) {
  const AuthFlags flags = UnpackAuthSetting(bits);
  for (int i = 0; i < players.boxCount; ++i) Ui(players.boxes, i + 1)->SetChecked(flags[i]);
}

int CheckedBits(const PlayerClass& players) {
  // Starts all false, so a box that the class lacks counts as 0: kNormal gives at most 1 + 2 = 3,
  // kOther at most 1.
  AuthFlags flags{};
  for (int i = 0; i < players.boxCount; ++i) flags[i] = Ui(players.boxes, i + 1)->IsChecked();
  return PackAuthSetting(flags);
}

void AuthSettingFrame_OnShow() {
  const WorldDesc* world = EditedWorld();
  if (!world) return;
  CheckBoxes(kClose, world->closepermits);
  CheckBoxes(kNormal, world->normalpermits);
  CheckBoxes(kOther, world->otherpermits);
}

void AuthSettingConfirm_OnClick() {
  if (EditedWorld()) {
    ClientCurGame->requestSetWorldPermits(state.world, CheckedBits(kClose), CheckedBits(kNormal),
                                          CheckedBits(kOther));
  }
  Hide("AuthSettingFrame");
}

// The ticks are simply left behind; the next showing sets them from the world again.
void AuthSettingClose_OnClick() { Hide("AuthSettingFrame"); }

}  // namespace

void EditPermissions(WorldId world) {
  // Must come first, since EditedWorld and the show handler both read it.
  state.world = world;
  if (!EditedWorld()) return;
  Ui("AuthSettingFrameName")->SetText(LiteralText(EditedWorld()->worldname));
  Ui("AuthSettingFramePic")->SetTexture(kWorldPicture);
  Show("AuthSettingFrame");
}

void RegisterPermissions(Registry& registry) {
  state = {};
  VORN_BIND(registry, AuthSettingFrame_OnShow);
  VORN_BIND(registry, AuthSettingConfirm_OnClick);
  VORN_BIND(registry, AuthSettingClose_OnClick);
}

}  // namespace vorn::desktop
