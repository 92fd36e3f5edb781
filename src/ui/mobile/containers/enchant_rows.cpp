// The enchanting screen's preview: five attribute rows with their tip, the hint and the price.
#include <fmt/core.h>

#include <algorithm>
#include <string>

#include "host/client_backpack.h"
#include "host/registry.h"
#include "ui/mobile/containers/enchant.h"
#include "ui/mobile/containers/station.h"
#include "ui/mobile/items/item_card.h"
#include "ui/shared/frames.h"

namespace vorn::mobile {
namespace {

// Draws what an enchantment or a fusion would do to the main item, and what it costs.
// UpdateEnchatAttr is the entry: it clears the previous result, then hands over to the random or
// the fusion preview, which paints the rows and ends in a refusal, a price or a question mark. The
// merged list and the price stay in enchantState for the rest of the screen. The rows carry the
// data for their tip as user data, so a tap needs to remember just the row's name.
constexpr StringId kNoAttributes{67};
constexpr StringId kRandomHint{68};
constexpr StringId kEnchantedAlready{69};
constexpr StringId kSecondaryIsUsedUp{70};
constexpr StringId kChooseSecondary{71};
constexpr StringId kFusionChangesNothing{78};

constexpr Color kHintColor{217, 108, 0};

// A row's user data, from which its tip is made.
enum RowData { kShownId, kRaisedLevel, kChoiceComesLater };

constexpr double kTipWidth = 325;
constexpr double kTipHeight = 100;
constexpr double kTipNoteHeight = 30;
constexpr double kTipLineHeight = 18;
constexpr double kTipMargin = 10;
constexpr double kTipDescTop = 60;

struct Row {
  std::string text;
  Color color = kWhite;
  int id = 0;  // 0: it has no tip
  int raisedLevel = 0;
  bool choiceComesLater = false;
  bool arrow = false;
};

struct State {
  std::string EnchantAttrBtnName;  // the row whose tip is to show
} state;

// What the rows say.

std::vector<Row> PresentRows() {
  std::vector<Row> rows;
  for (const int id : EnchantsIn(enchantState.destGridIndex)) {
    // An enchantment without a definition is still listed, but with id 0, which keeps a tap from
    // opening a tip.
    rows.push_back({.text = EnchantLabel(id), .color = kAttrColor, .id = DefMgr->getEnchantDef(id) ? id : 0});
  }
  if (rows.empty()) rows.push_back({.text = Str(kNoAttributes), .color = kAttrColor});
  return rows;
}

// Builds one row of a fusion. An own attribute going from level 2 to 3 reads "2→3" and has
// raisedLevel 3. With too many attributes the outcome depends on the player's choice, so the same
// row reads "→ ?" and has raisedLevel 0, and a brought attribute is reduced to a question mark.
Row PreviewRow(const FusionAttr& attr, bool tooMany) {
  const EnchantDef* def = RecordOf(attr);
  if (!def) return {};
  if (!attr.isOwn && tooMany) return {.text = "#cfff600?#n", .choiceComesLater = true, .arrow = true};
  if (!attr.isOwn) {
    return {
        .text = fmt::format("#cfff600{}{}#n", def->Name, attr.EnchantLevel), .id = IdOf(attr), .arrow = true};
  }
  // The id uses the level before the fusion, so the tip describes what the item has now and
  // mentions the raise separately.
  Row row{.text = fmt::format("#c00b0f0{}{}#n", def->Name, attr.ownLevel),
          .id = EnchantId(attr.ID, attr.ownLevel)};
  if (!ChangesItem(attr)) return row;
  row.text += tooMany ? "#cfff600→ ?" : fmt::format("#cfff600→{}#n", attr.EnchantLevel);
  row.raisedLevel = tooMany ? 0 : attr.EnchantLevel;
  row.choiceComesLater = tooMany;
  row.arrow = true;
  return row;
}

// Painting.

void PaintRows(std::vector<Row> rows) {
  // Missing rows become blank ones, which wipe the text, arrow and user data of the previous
  // preview. Surplus rows are cut, as there are just ENCHANT_ATTR_MAX buttons.
  rows.resize(ENCHANT_ATTR_MAX);
  for (int number = 1; const Row& row : rows) {
    Frame* button = Ui("EnchantFrameAttr", number++);
    button->SetShown(MainEnchantItem() != 0);
    Ui(button, "Desc")->SetText(row.text, row.color);
    Ui(button, "UpArrow")->SetShown(row.arrow);
    button->SetClientUserData(kShownId, row.id);
    button->SetClientUserData(kRaisedLevel, row.raisedLevel);
    button->SetClientUserData(kChoiceComesLater, row.choiceComesLater);
  }
}

void PaintHint(StringId text, Color color = kHintColor) { Ui("EnchantFrameText")->SetText(Str(text), color); }

void OfferFor(int price) {
  enchantState.price = price;
  PaintStarPrice(Ui("EnchantFrameEnchantBtnText"), price);
}

// Disabling is enough here, because UpdateEnchatAttr enables the button again at the start of the
// next update.
void Refuse(StringId reason) {
  SetUsable(Ui("EnchantFrameEnchantBtn"), false);
  PaintHint(reason);
}

void PreviewRandom(const EnchantMentDef& prices, ToolKind kind) {
  PaintRows(PresentRows());
  // The rows are painted before this test, so a refused item still shows the enchantments it has.
  if (ClientBackpack->getGridEnchantNum(enchantState.destGridIndex) > 0) return Refuse(kEnchantedAlready);
  DefMgr->setCurAccordEnchants(kind);
  PaintHint(kRandomHint);
  OfferFor(prices.Cost);
}

// Merges straight into the shared list, then derives rows, hint and price from it. Attributes that
// the main item can't carry stay in the list but get no row.
void MergeEnchant(const EnchantMentDef& prices) {
  MergedList& merged = enchantState.t_ChooseEnchantAttr;
  merged = MergeAttrs(MainEnchantItem(), EnchantsIn(enchantState.destGridIndex),
                      EnchantsIn(enchantState.fromGridIndex));
  const bool tooMany = GetCanChooseNum(merged) > ENCHANT_ATTR_MAX;
  std::vector<Row> rows;
  for (const FusionAttr& attr : merged) {
    if (attr.canChoose) rows.push_back(PreviewRow(attr, tooMany));
  }
  PaintRows(std::move(rows));

  if (std::ranges::none_of(merged, ChangesItem)) return Refuse(kFusionChangesNothing);
  PaintHint(kSecondaryIsUsedUp, kRefusalColor);
  // The cost depends on which attributes the player keeps, so the button stays usable with a
  // question mark and no price is set.
  if (tooMany) return Ui("EnchantFrameEnchantBtnText")->SetText("?");
  OfferFor(FusionPrice(prices, merged, &FusionAttr::canChoose));
}

void PreviewFusion(const EnchantMentDef& prices) {
  if (ClientBackpack->getGridItem(enchantState.fromGridIndex) != 0) return MergeEnchant(prices);
  PaintRows(PresentRows());
  Refuse(kChooseSecondary);
}

void LabelSlot(int number, GridIndex grid, std::string_view whileEmpty) {
  const std::string name = ClientBackpack->getGridItemName(grid);
  Ui("EnchantFrameEnchantItem", number, "Name")->SetText(name.empty() ? whileEmpty : name);
}

// The tip.

void EnchantAttrBtn_OnClick(Frame* self) {
  // The tip's show handler gets no argument that tells it which row was tapped, so the name has to
  // be stored before Show.
  state.EnchantAttrBtnName = self->GetName();
  if (self->GetClientUserData(kShownId) > 0) Show("EnchantAttrTipsFrame");
}

// Rebuilds the tip from the user data of the remembered row. The height starts at 100 for a
// defined attribute and grows by 30 for a note. With one note and a text of four lines it becomes
// 100 + 30 + 18 * 3 = 184.
void EnchantAttrTipsFrame_OnShow(Frame* self) {
  if (state.EnchantAttrBtnName.empty()) return;
  const Frame* row = Ui(state.EnchantAttrBtnName);
  const EnchantDef* def = DefMgr->getEnchantDef(row->GetClientUserData(kShownId));
  std::string text = def ? def->AttrDesc + "\n" : "";
  double height = def ? kTipHeight : 0;
  if (const int level = row->GetClientUserData(kRaisedLevel); level > 0) {
    text += fmt::format("\n该次附魔会将该属性升为{}级\n", level);
    height += kTipNoteHeight;
  }
  if (row->GetClientUserData(kChoiceComesLater) > 0) {
    text += "\n属性超过5条，点击附魔后选择\n";
    height += kTipNoteHeight;
  }
  Ui(self, "Name")->SetText(EnchantLabel(row->GetClientUserData(kShownId)));
  Frame* desc = Ui(self, "Desc");
  desc->SetText(text, kWhite);
  PlaceAt(desc, nullptr, kTipMargin, def ? kTipDescTop : kTipMargin);
  // The line count is that of the new text, so the size can be set only after SetText.
  self->SetSize(kTipWidth, height + kTipLineHeight * (desc->GetTextLines() - 1));
  self->SetPoint(Anchor::TopRight, row, Anchor::TopLeft, 0, 0);
}

void EnchantAttrTipsFrame_OnClick(Frame* self) { self->Hide(); }

}  // namespace

void UpdateEnchatAttr() {
  // Both are about the list that ends here.
  Hide("ChooseEnchantFrame", "EnchantAttrTipsFrame");
  // Cleared for random enchanting too, so a list from an earlier fusion can't outlast a change of
  // mode or item.
  enchantState.t_ChooseEnchantAttr.clear();
  enchantState.price.reset();

  Frame* button = Ui("EnchantFrameEnchantBtn");
  // Sets the button to its usable state with a price of 0. The previews below then change just
  // what differs, so this has to come before them.
  SetUsable(button, true);
  button->SetShown(MainEnchantItem() != 0);
  Ui(button, "Name")->SetText(IsFusing() ? "融合" : "附魔");
  Ui(button, "Text")->SetText("0", kAffordableColor);
  Ui("EnchantFrameText")->SetShown(MainEnchantItem() != 0);
  Ui("EnchantFrameText")->SetText("");
  LabelSlot(1, enchantState.destGridIndex, IsFusing() ? "主物品" : "放入物品");
  LabelSlot(2, enchantState.fromGridIndex, IsFusing() ? "副物品" : "");
  if (IsFusing()) UpdateEnchantBottomBoxGrid();

  const EnchantMentDef* prices = MainEnchantPrices();
  const ToolDef* tool = DefMgr->getToolDef(MainEnchantItem());
  // Without prices or a tool definition there is nothing to preview. The rows are still painted,
  // blank, to remove what the last item left there.
  if (!prices || !tool) return PaintRows({});
  IsFusing() ? PreviewFusion(*prices) : PreviewRandom(*prices, tool->Type);
}

void RegisterEnchantRows(Registry& registry) {
  state = {};
  VORN_BIND(registry, EnchantAttrBtn_OnClick);
  VORN_BIND(registry, EnchantAttrTipsFrame_OnShow);
  VORN_BIND(registry, EnchantAttrTipsFrame_OnClick);
}

}  // namespace vorn::mobile
