// How a player looks: the head icon, and the actor for a model view.
#pragma once

#include "host/model_actor.h"
#include "host/types.h"

namespace vorn::mobile {

inline constexpr int kIdleAnimation = 100100;
inline constexpr int kShowOffAnimation = 100108;
inline constexpr int kPedestalEffect = 1038;
inline constexpr Vec3 kRoleScale{1.2, 1.2, 1.2};
inline constexpr Vec3 kNaturalScale{1, 1, 1};

// The scene and the camera with which the lobby and the store show a role.
void AddRoleBackdrop(Frame* view);
void AimRoleCamera(Frame* view);

// The head of the skin, when one is worn and known, and otherwise that of the role model.
void SetHeadIcon(Frame* icon, int model, int skin = 0);
void SetMyHeadIcon(Frame* icon);

// The same for a player of the room being played, where only the first skins show their heads.
void SetRoomHeadIcon(Frame* icon, int model, int skin);

// Gives back the actor that is `standing` in the view, and puts another there. Either may be null.
void ReplaceActor(Frame* view, ModelActor*& standing, ModelActor* actor);

enum class OtherPlayer { Followed = 1, Watched = 2 };

// Each answers null when the host has no such actor.
ModelActor* RoleActor(int model, int skin = 0);
ModelActor* GetPlayer2Model();
ModelActor* GetOtherPlayer2Uin(Uin player, OtherPlayer kind);

}  // namespace vorn::mobile
