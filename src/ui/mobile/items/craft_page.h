// What the backpack's make page and the crafting table share: a list of products, a preview of the chosen
// one's recipe, and a make button.
#pragma once

#include <string>
#include <string_view>

#include "ui/mobile/common/guide.h"
#include "ui/mobile/items/slots.h"

namespace vorn::mobile {

// The tutorial step that has the player make something here.
struct CraftLesson {
  GuideStep step;
  ItemId goal;
  GuideStep stageStart;  // names the stage of the task strip that making it counts towards
  GridIndex list;
  StringId lackingText, readyText;
  double readyBubbleY;
  int readyVoice;
  double firstX, firstY, columnPitch;  // the finger on a product
  double rowPitch, rowPitchAfterTap;
  GuideFinger onMakeButton;
};

// The bubble and the finger for a product whose materials are there.
void InviteToMake(const CraftLesson& lesson, GridIndex goal);

struct CraftPageSetup {
  std::string_view panel;  // the parent of the labels, the preview and the make button
  std::string_view products;
  GridIndex previewBase;
  int materialCount;
  int emptiedMark;  // what the host is told along with a preview that this screen empties
  bool makingHidesCard;
  void (*describe)(Frame* view, const std::string& description);
  CraftLesson lesson;
};

struct CraftPage {
  const CraftPageSetup* setup = nullptr;
  SlotList products, materials;
  Slot result;
  // The choice. One item may be listed under several recipes.
  ItemId selectProductId = 0;
  int productSortId = 0;  // its recipe
};

CraftPage LoadCraftPage(const CraftPageSetup& setup);
void LabelCraftPage(const CraftPageSetup& setup);

// The grid that lists the product with that recipe (0: with any), or `kNoGrid`.
GridIndex FindProduct(const CraftPage& page, ItemId product, int recipe);

// Repaints it all. The choice follows its product through the list, and is dropped if that has gone.
void RedrawCraftPage(CraftPage& page);
void RefreshCraftPage(CraftPage& page, GridIndex list);  // after a change of the bags

void ChooseProduct(CraftPage& page, Frame* button, GridIndex grid);
void ClearCraftChoice(CraftPage& page);  // and empties the preview

// The make button: a tap makes one batch, and a hold one every half second.
void TapMakeButton(CraftPage& page);
void HoldMakeButton(CraftPage& page, double seconds);

}  // namespace vorn::mobile
