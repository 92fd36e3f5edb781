// The achievement screen's tree: a button for each achievement of the group, joined to its prerequisites.
#include <algorithm>
#include <array>

#include "host/registry.h"
#include "ui/mobile/common/bounce.h"
#include "ui/mobile/common/item_icons.h"
#include "ui/mobile/items/item_screen.h"
#include "ui/mobile/tutorial/achievement_rules.h"
#include "ui/mobile/tutorial/achievement_screen.h"
#include "ui/shared/frames.h"

namespace vorn::mobile {
namespace {

constexpr int kCellPitch = 70;
constexpr int kViewWidth = 867, kViewHeight = 385;
constexpr int kHaloIntervalMs = 50;
constexpr int kIdSlot = 0;

struct LineLook {
  Color color;
  Picture arrowhead;
};

constexpr LineLook kActiveLine{{37, 155, 0}, {"ui/mobile/achievement.png", {0, 0, 20, 20}}};
constexpr LineLook kClaimedLine{{116, 76, 39}, {"ui/mobile/achievement.png", {20, 0, 20, 20}}};
constexpr LineLook kLockedLine{{0, 0, 0}, {"ui/mobile/achievement.png", {40, 0, 20, 20}}};

// An arrow at one side of the view. `room` measures how far the view can still move that way, and
// outX and outY point outward from the box, with y growing downward: Top has -1 and Bottom 1.
struct ScrollHint {
  std::string_view arrow;
  double (Frame::*room)() const;
  Anchor side;
  int outX, outY;
};

constexpr ScrollHint kScrollHints[] = {
    {"AchievementFrameArrowTop", &Frame::getCanMoveTopDistance, Anchor::Top, 0, -1},
    {"AchievementFrameArrowLeft", &Frame::getCanMoveLeftDistance, Anchor::Left, -1, 0},
    {"AchievementFrameArrowBottom", &Frame::getCanMoveBottomDistance, Anchor::Bottom, 0, 1},
    {"AchievementFrameArrowRight", &Frame::getCanMoveRightDistance, Anchor::Right, 1, 0},
};

// One button of the tree with its parts. Nodes are reused from group to group, so painting has to
// set every part that an earlier achievement may have left showing.
struct Node {
  Frame *button, *icon, *lock, *finish, *glow, *unlock, *arrow, *eye, *halo, *burst;

  // Kept on the button itself, and still there after the button is hidden.
  AchievementId id() const { return button->GetClientUserData(kIdSlot); }
};

struct State {
  std::array<Node, ACHIEVEMENT_NUM_MAX> nodes{};
  Frame* lines = nullptr;
  Bounce bounce;
} state;

std::vector<const AchievementDef*> GetCurTypeAchievemntTable() {
  return AchievementsOf(achievementChoice.CurAchievementGroup);
}

// Adds a margin only when the cells outgrow the view. For a width of 867, 12 columns need 840 + 17
// = 857 and the plane stays at 867; 13 columns need 910 + 17 = 927, so it becomes 910 + 25 = 935
// and can scroll.
constexpr int PlaneLength(int cells, int view) {
  constexpr int kLeastMargin = 17, kMargin = 25;
  return cells * kCellPitch + kLeastMargin > view ? cells * kCellPitch + kMargin : view;
}

void SetAchievementBtnLine(const AchievementDef& def, Frame* arrow, AchievementState shown) {
  // The look follows the achievement's own state, not that of the prerequisite at the line's other
  // end.
  const LineLook& look = shown == AchievementState::Active    ? kActiveLine
                         : shown == AchievementState::Claimed ? kClaimedLine
                                                              : kLockedLine;
  SetPicture(arrow, look.arrowhead);
  // Hidden until a prerequisite with a definition turns up, as the button may have shown an
  // achievement that had one. Several prerequisites share this one arrowhead but get a line each.
  arrow->Hide();
  for (const AchievementId id : def.FrontID) {
    if (const AchievementDef* front = Prerequisite(id)) {
      arrow->Show();
      state.lines->AddLine(front->GridX, front->GridY, def.GridX, def.GridY, look.color);
    }
  }
}

void PaintNode(const Node& node, const AchievementDef& def) {
  // Read before StoreStanding overwrites it, since the unlock effect below needs the old state.
  const AchievementState before = AchievementMgr->getAchievementState(def.ID);
  const Standing standing = GetAchievementState(def);
  StoreStanding(def, standing);

  SetItemIcon(node.icon, def.IconID);
  // Relies on the order of Standing: Locked and DoneElsewhere come before Active and are grey.
  node.icon->SetGray(standing < Standing::Active);
  // The lock follows the state too: the button may have shown an unlocked achievement of another group.
  node.lock->SetShown(standing == Standing::Locked);
  node.finish->SetShown(standing == Standing::Claimed);
  standing == Standing::Reached ? PlayLooping(node.glow) : node.glow->Hide();
  // Reached is stored as Active, so an achievement that goes from Locked straight to a met goal
  // plays the effect too.
  if (before < AchievementState::Active && StoredAs(standing) == AchievementState::Active)
    PlayOnce(node.unlock);
  SetAchievementBtnLine(def, node.arrow, StoredAs(standing));

  // Grid positions count from 1: cell (1, 1) lies at (0, 0) and cell (3, 2) at (140, 70).
  PlaceAt(node.button, state.lines, kCellPitch * (def.GridX - 1), kCellPitch * (def.GridY - 1));
  node.button->SetClientUserData(kIdSlot, def.ID);
  node.button->Show();
}

void AchievementBtn_OnClick(Frame* self) { ChooseAchievement(self->GetClientUserData(kIdSlot)); }

void AchievementFrameArrow_OnLoad(Frame* self) { self->setUpdateTime(kTickSeconds); }

void AchievementFrameArrow_OnUpdate() {
  const Frame *view = Ui("AchievementIconInfo"), *box = Ui("AchievementFrameIconBox");
  const int offset = state.bounce.advance();
  for (const ScrollHint& hint : kScrollHints) {
    Frame* arrow = Ui(hint.arrow);
    const bool more = (view->*hint.room)() > 0;
    if (more != arrow->IsShown()) arrow->SetShown(more);
    // They rest a bounce's height inside the box, so that at their farthest they reach its edge.
    const int out = offset - Bounce::kHeight;
    // At an offset of 0, `out` is -kHeight. Top's outY of -1 turns that into +kHeight, which is
    // below the box's upper edge and so inside it.
    if (more) arrow->SetPoint(hint.side, box, hint.side, hint.outX * out, hint.outY * out);
  }
}

}  // namespace

void FindAchievementButtons() {
  state.lines = Ui("AchievementLine");
  // Buttons are numbered from 1, nodes from 0.
  for (int number = 1; Node & node : state.nodes) {
    Frame* button = Ui("AchievementBtn", number++);
    const auto part = [button](std::string_view name) { return Ui(button, name); };
    // The order must match the declaration of Node: Award1 becomes the glow and Award2 the burst.
    node = {button,         part("Icon"),  part("Lock"), part("Finish"), part("Award1"),
            part("Unlock"), part("Arrow"), part("Eye"),  part("Halo"),   part("Award2")};
  }
}

void UpdateAchievementInfo() {
  const std::vector<const AchievementDef*> group = GetCurTypeAchievemntTable();
  for (std::size_t i = 0; i < state.nodes.size(); ++i) {
    // The group's i-th achievement takes the i-th button, and the buttons left over are hidden.
    // AchievementsOf stops at ACHIEVEMENT_NUM_MAX, the number of nodes, so none is left without a
    // button.
    i < group.size() ? PaintNode(state.nodes[i], *group[i]) : state.nodes[i].button->Hide();
  }
  UpdateAchievementEye();
}

void UpdateOneAchievementInfo(AchievementId id) {
  const std::vector<const AchievementDef*> group = GetCurTypeAchievemntTable();
  const auto found = std::ranges::find(group, id, &AchievementDef::ID);
  // An achievement of another group has no button at present, so there is nothing to repaint.
  if (found == group.end()) return;
  PaintNode(state.nodes[found - group.begin()], **found);
  UpdateAchievementEye();
}

void UpdateSlidingFrameSize() {
  int columns = 0, rows = 0;
  for (const AchievementDef* def : GetCurTypeAchievemntTable()) {
    columns = std::max(columns, def->GridX);
    rows = std::max(rows, def->GridY);
  }
  // An empty group has 0 columns and rows, which gives a plane just the size of the view.
  Ui("AchievementIconInfoPlane")->SetSize(PlaneLength(columns, kViewWidth), PlaneLength(rows, kViewHeight));
}

void UpdateAchievementBtnHalo(AchievementId id) {
  for (const Node& node : state.nodes) {
    // An id of 0 chooses nothing and takes the halo off every button.
    const bool chosen = id > 0 && node.id() == id;
    chosen ? PlayLooping(node.halo, kHaloIntervalMs) : node.halo->Hide();
  }
}

void UpdateAchievementEye() {
  // The account's view counts as tracking nothing, which hides every eye.
  const AchievementId tracked = InWorldView() ? AchievementMgr->getCurTrackID() : 0;
  for (const Node& node : state.nodes) node.eye->SetShown(tracked > 0 && node.id() == tracked);
}

bool PlayClaimBurst(AchievementId id) {
  for (const Node& node : state.nodes) {
    // A hidden button can still carry the id it had in a larger group shown earlier, so the id
    // alone is not enough.
    if (node.id() != id || !node.button->IsShown()) continue;
    PlayOnce(node.burst);
    return true;
  }
  return false;
}

void RegisterAchievementTree(Registry& registry) {
  // Drops the frame pointers as well; FindAchievementButtons has to fill them again before
  // anything is painted.
  state = {};
  VORN_BIND(registry, AchievementBtn_OnClick);
  VORN_BIND(registry, AchievementFrameArrow_OnLoad);
  VORN_BIND(registry, AchievementFrameArrow_OnUpdate);
}

}  // namespace vorn::mobile
