// The prices of repairs and the rules of a fusion, against figures worked out by hand.
#include "ui/mobile/containers/fusion_rules.h"

#include "support/game_test.h"

namespace vorn::mobile {
namespace {

constexpr ItemId kSword = 12003;
// Each level costs ten times the one before, so a price shows which steps were paid: 1100 is the
// third and the fourth.
constexpr EnchantMentDef kPrices{.MergeCost = {1, 10, 100, 1000, 10000}};

// Families 1 and 2 exclude each other, and so do 7 and 8. Family 3 ends at level 2. A sword takes 1 to 4
// and 9.
using Ids = std::vector<int>;
using FusionRulesTest = GameTest;

TEST(RepairPriceTest, AddsAStarForEveryStartedHundred) {
  const ToolDef tool{.RepairExp = 2};
  // The base price is 2, plus one for each hundred begun: 100 missing cost 2 + 1, 101 cost 2 + 2,
  // and 700 cost 2 + 7. With nothing missing even the base is waived.
  for (const auto& [missing, price] : {std::pair{0, 0}, {1, 3}, {100, 3}, {101, 4}, {250, 5}, {700, 9}}) {
    EXPECT_EQ(RepairPrice(tool, missing), price) << missing;
  }
}

TEST_F(FusionRulesTest, LevelsFamiliesAndPrices) {
  // An id is the family times 100 plus the level, so 102 is family 1 at level 2. Two of them make
  // 103 and pay the third step, 100. Going from 102 to 104 pays 100 + 1000, and a new 902 pays 1 +
  // 10. Undefined ids are dropped from the second item but kept on the main one, free of charge.
  const struct {
    const char* what;
    ItemId item;
    Ids main, secondary;
    EnchantIds kept;
    int price;
  } cases[] = {
      {"equal levels rise", kSword, {102}, {102}, {103}, 100},
      {"a lower level does nothing", kSword, {103}, {102}, {103}, 0},
      {"a higher level wins", kSword, {102}, {104}, {104}, 1100},
      {"the top level stays", kSword, {105}, {105}, {105}, 0},
      {"a short family's top level stays", kSword, {302}, {302}, {302}, 0},
      {"a new family pays for every step", kSword, {}, {902}, {902}, 11},
      {"a family brought twice rises", kSword, {}, {901, 901}, {902}, 11},
      {"an unsuited family leaves no gap", kSword, {101, 301}, {603, 401}, {101, 301, 401}, 1},
      {"the book takes any family", kEnchantedBook, {101}, {603}, {101, 603}, 111},
      {"an undefined one is not brought", kSword, {101}, {107, 9901, 301}, {101, 301}, 1},
      {"an undefined one stays", kSword, {9901, 100}, {101, 301}, {9901, 100, 301}, 1},
  };
  for (const auto& test : cases) {
    const MergedList merged = MergeAttrs(test.item, test.main, test.secondary);
    EXPECT_EQ(KeptIds(merged, &FusionAttr::canChoose), test.kept) << test.what;
    EXPECT_EQ(FusionPrice(kPrices, merged, &FusionAttr::canChoose), test.price) << test.what;
  }
}

TEST_F(FusionRulesTest, WhenThePlayerChoosesAndHowMany) {
  // At most five attributes fit. Six groups therefore force a choice of five, and two undefined
  // ones that keep their places leave three. Families 1 and 2 together count once, since one shuts
  // out the other. Unsuited families on the second item add no tick, though their conflicts still
  // ask for a choice.
  const struct {
    const char* what;
    ItemId item;
    Ids main, secondary;
    bool needsChoice;
    int ticks;
  } cases[] = {
      {"all fit", kSword, {101}, {301}, false, 2},
      {"a conflict", kSword, {101}, {201}, true, 1},
      {"an unsuited family isn't counted", kSword, {101}, {201, 601}, true, 1},
      {"but it can conflict", kSword, {101}, {701, 801, 301}, true, 2},
      {"six groups", kSword, {101, 301, 501, 601}, {401, 901}, true, 5},
      {"the book knows no conflict", kEnchantedBook, {101}, {201}, false, 5},
      {"undefined ones keep their places", kSword, {9901, 9801, 101, 301}, {401, 901}, true, 3},
  };
  for (const auto& test : cases) {
    const MergedList merged = MergeAttrs(test.item, test.main, test.secondary);
    EXPECT_EQ(NeedsChoice(test.item, merged), test.needsChoice) << test.what;
    EXPECT_EQ(GetCanChooseAttrBtnMaxNum(test.item, merged), test.ticks) << test.what;
  }
}

}  // namespace
}  // namespace vorn::mobile
