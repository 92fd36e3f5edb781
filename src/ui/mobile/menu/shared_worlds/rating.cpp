// The dialog in which the player rates the downloaded world that is being played.
#include "ui/mobile/menu/shared_worlds/rating.h"

#include <cstdlib>

#include "host/account_manager.h"
#include "host/client_mgr.h"
#include "host/registry.h"
#include "ui/mobile/common/helpers.h"
#include "ui/mobile/common/panels.h"
#include "ui/mobile/common/shared_strings.h"
#include "ui/mobile/common/toasts.h"
#include "ui/shared/frames.h"
#include "ui/shared/numbers.h"

namespace vorn::mobile {
namespace {

constexpr int kStars = 5;
// The grade that is marked each time the dialog opens, until a star is tapped.
constexpr int kProposedGrade = 3;
constexpr double kStarPitch = 93;

struct State {
  int Grade_Level = kProposedGrade;
} state;

// Takes whole stars: up to 2 is green, 3 is blue, 4 is kYellow, and 5 or more is orange.
constexpr Color GradeColor(int wholeStars) {
  if (wholeStars < 3) return {0, 200, 0};
  if (wholeStars < 4) return {0, 175, 255};
  return wholeStars < kStars ? kYellow : Color{255, 150, 30};
}

Frame* Star(int grade) { return Ui("ArchiveGradeFrameGrade", grade); }

// Marks every star up to the grade: with 3, stars 1 to 3 are marked and 4 and 5 are not.
void SetArvhiveGrade() {
  for (int grade = 1; grade <= kStars; ++grade)
    Ui(Star(grade), "Checked")->SetShown(grade <= state.Grade_Level);
}

void ArchiveGradeFrame_OnLoad() {
  // Star 1 keeps its place and the others are set from it: star 4 stands 93 * 3 = 279 to its
  // right.
  for (int grade = 2; grade <= kStars; ++grade) PlaceAt(Star(grade), Star(1), kStarPitch * (grade - 1), 0);
}

void ArchiveGradeFrame_OnShow() {
  HideAllFrame("ArchiveGradeFrame");
  // Must come before the painting, or the stars would show the grade left from the last opening.
  state.Grade_Level = kProposedGrade;
  SetArvhiveGrade();
}

void GradeBtnTemplate_OnClick(Frame* self) {
  const std::optional<int> grade = LayoutId(self, 1, kStars);
  if (!grade) return;
  state.Grade_Level = *grade;
  SetArvhiveGrade();
}

void ArchiveGradeFrameConfirmBtn_OnClick() {
  const WorldDesc* world = CurWorldDesc();
  if (!world) return;
  // The rating goes to the origin, by its owner and fromowid, not to the id of the player's own
  // copy.
  const RatingResult result =
      AccountManager->requestAddCreditWorld(world->realowneruin, world->fromowid, state.Grade_Level);
  // After a refusal the dialog stays open with the chosen grade. Only an accepted rating also
  // hides the button that leads here.
  if (result != RatingResult::Accepted) {
    return ShowGameTips(result == RatingResult::AlreadyRated ? kAlreadyRated : kRequestFailed);
  }
  ShowGameTips("评分成功！");
  ClientMgr->statisticsGameEvent("Like");
  Hide("ArchiveGradeFrame", "ArchiveGradeBtn");
}

void ArchiveGradeFrameCloseBtn_OnClick() { Hide("ArchiveGradeFrame"); }

}  // namespace

void SetArchiveGradeUI(Frame* font, double point) {
  // The colour follows the text, so that 2.96 is a blue 3.0.
  const std::string text = FixedText(point, 1);
  // atoi stops at the decimal point, so 4.9 counts as 4 whole stars and stays yellow.
  font->SetText(text, GradeColor(std::atoi(text.c_str())));
}

void RegisterRating(Registry& registry) {
  state = {};
  VORN_BIND(registry, ArchiveGradeFrame_OnLoad);
  VORN_BIND(registry, ArchiveGradeFrame_OnShow);
  VORN_BIND(registry, GradeBtnTemplate_OnClick);
  VORN_BIND(registry, ArchiveGradeFrameConfirmBtn_OnClick);
  VORN_BIND(registry, ArchiveGradeFrameCloseBtn_OnClick);
}

}  // namespace vorn::mobile
