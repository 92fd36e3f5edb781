/*
 * Spawns mobs in a test world, acts on them as a player, another mob or a fall would, and checks
 * what changed in the mob, the bags and the host's call log. Chance is made certain by queueing
 * the random answers first, in the order in which the callback will draw them. The later tests let
 * buffs run for some seconds and call the GM commands, comparing the items given with the chat
 * lines.
 */
#include <fmt/ranges.h>

#include <filesystem>
#include <limits>

#include "host/def_mgr.h"
#include "support/world_test.h"

namespace vorn {
namespace {

using standin::WorldMob;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;

constexpr ItemId kBone = 11302, kPork = 12516, kShears = 11056;
constexpr BuffId kPoison = 6;

class Mobs : public WorldTest {
 protected:
  WorldMob& spawn(MobId kind) { return *actors().spawn(kind, {-40, standin::kGroundY + 1, -50}); }

  bool offer(WorldMob& mob, ItemId item) {
    // Two items, so that one left means one was used. The clearing drops older calls from the log,
    // while the answers queued by roll() stay for this interaction.
    hold(item, 2);
    machine().calls().clear();
    return mob.interact(*CurMainPlayer);
  }

  // Whole and real draws are queued apart, so only the order within each kind matters.
  // std::to_string keeps six decimals, which limits how close to a threshold a value can be.
  void roll(std::initializer_list<int> whole, std::initializer_list<double> real = {}) {
    for (const int value : whole) machine().calls().answerNext("randomInt", std::to_string(value));
    for (const double value : real) machine().calls().answerNext("randomReal", std::to_string(value));
  }
};

TEST_F(Mobs, ThirtyOneKindsHaveAnAiAndEightStartYoung) {
  std::vector<MobId> young;
  int kinds = 0;
  for (MobId kind = 3000; kind < 4000; ++kind) {
    // Searching the whole range by name also finds a kind that was added without being listed
    // here.
    if (!registry().findCallback(fmt::format("F{}_SetAi", kind))) continue;
    ++kinds;
    ASSERT_NE(DefMgr->getMonsterDef(kind), nullptr) << kind;
    if (!spawn(kind).isAdult()) young.push_back(kind);
  }
  EXPECT_EQ(kinds, 31);
  EXPECT_THAT(young, ElementsAre(3809, 3810, 3811, 3812, 3813, 3814, 3815, 3819));
  EXPECT_THAT(spawn(3010).ai(), IsEmpty());
}

TEST_F(Mobs, TasksReachTheHostInOrderAndRelativesDifferOnlyWhereTheyShould) {
  EXPECT_THAT(spawn(3809).ai(),
              ElementsAre("setAvoidWater true", "setGrowingAge -24000", "addAiTaskSwimming 1",
                          "addAiTaskSit 2", "addAiLeapAtTarget 3 40 200 400", "addAiTaskAtk 4 0 true 1",
                          "addAiTaskFollowOwner 5 2 1000 200", "addAiMate 6 1", "addAiTaskWander 7 1 0",
                          "addAiTaskBeg 8 11302 800", "addAiTaskWatchClosest 9 600", "addAiTaskLookIdle 9 0",
                          "addAiTaskTargetOnwnerHurtee 1", "addAiTaskTargetOnwnerHurter 2",
                          "addAiTaskTargetHurtee 3 true", "addAiTaskTargetNonTamed 4 3403 200"));
  // The text must be absent from the second kind as a whole; that kind may still have the task
  // with other numbers, as 3809 leaps with 40 and 3810 with 0.4.
  const struct {
    const char* task;
    MobId has, lacks;
  } cases[] = {
      {"addAiLeapAtTarget 3 0.4 200 400", 3810, 3408},
      {"addAiTaskAtk 4 0 true 2", 3408, 3810},
      {"addAiTaskTargetNonTamed 4 3403 200", 3407, 3408},
      {"addAiTaskSwimming 1", 3101, 3102},
      {"setImmuneToFire true", 3130, 3110},
      {"setSunHurt true", 3105, 3131},
      {"addAiTaskArrowAttack 4 1 20 60 1500", 3131, 3105},
      {"addAiTaskTempt 3 1.25 822 false", 3815, 3812},
      {"addAiTaskFollowParent 5 1.1", 3814, 3403},
      {"addAiTaskTempt 3 1 11403 false", 3819, 3813},
      {"addAiTaskTargetNearest 1 0 true 0.5", 3504, 3109},
      {"addAiTaskWander 4 1 60", 3404, 3401},
  };
  for (const auto& c : cases) {
    EXPECT_THAT(spawn(c.has).ai(), Contains(c.task));
    EXPECT_THAT(spawn(c.lacks).ai(), Not(Contains(c.task)));
  }
}

TEST_F(Mobs, BonesTameCalmWolvesOneTimeInThree) {
  for (const auto& [wild, tame] : {std::pair(3407, 3408), {3809, 3810}}) {
    WorldMob& wolf = spawn(wild);
    EXPECT_FALSE(offer(wolf, kPork));
    // The range 0 to 2 has three outcomes, and 0 is the one that tames. The first bone draws 2 and
    // is used up in vain; the second draws 0.
    roll({2, 0});
    EXPECT_TRUE(offer(wolf, kBone));
    EXPECT_THAT(callsOf("randomInt"), ElementsAre("0 2"));
    EXPECT_THAT(callsOf("playTameEffect"), ElementsAre("false"));
    EXPECT_EQ(owned(kBone), 1);
    EXPECT_TRUE(offer(wolf, kBone));
    EXPECT_EQ(wolf.id(), tame);
    EXPECT_EQ(wolf.getTamedOwnerID(), CurMainPlayer->getUin());
    EXPECT_FALSE(offer(spawn(tame), kBone));
  }
  WorldMob& angry = spawn(3407);
  angry.edit().angry = true;
  EXPECT_FALSE(offer(angry, kBone));
  EXPECT_EQ(owned(kBone), 2);
}

TEST_F(Mobs, TamedDogsEatTakeDyeAndSitForTheirOwner) {
  WorldMob& dog = spawn(3408);
  dog.mobTamed(CurMainPlayer->getUin(), 3408);
  // At full health the dog leaves the food alone; the 5 points lost next are what make it eat.
  EXPECT_FALSE(offer(dog, kPork));
  dog.hurt(5);
  EXPECT_TRUE(offer(dog, kPork));
  EXPECT_EQ(dog.getHP(), dog.getMaxHP() - 5 + DefMgr->getFoodDef(kPork)->HealAmount);

  actors().MobAddBreedingItem(3408, kBone);  // which is no food
  EXPECT_FALSE(offer(dog, kBone));
  EXPECT_EQ(owned(kBone), 2);

  // The collar's colour is the item's number less 11500, here 14. Dyeing must not make the dog
  // sit.
  EXPECT_TRUE(offer(dog, 11514));
  EXPECT_EQ(dog.getCollarColor(), 14);
  EXPECT_FALSE(dog.getSitting());
  // None of these changes the collar, so the owner's touch toggles sitting each time. With another
  // owner set, the same touch is refused.
  for (const ItemId noNewDye : {11514, 11515, 11500, 0}) {
    const bool sat = dog.getSitting();
    dog.edit().owner = CurMainPlayer->getUin() + 1;
    EXPECT_FALSE(offer(dog, noNewDye));
    dog.edit().owner = CurMainPlayer->getUin();
    EXPECT_TRUE(offer(dog, noNewDye));
    EXPECT_NE(dog.getSitting(), sat);
  }
}

TEST_F(Mobs, MilkWoolAndEggs) {
  EXPECT_FALSE(offer(spawn(3401), ITEM_BUCKET_WATER));
  EXPECT_TRUE(offer(spawn(3815), ITEM_BUCKET));
  EXPECT_EQ(owned(ITEM_BUCKET_MILK), 1);
  fillBags();
  // One of the two buckets stays in its slot, so with full bags the milk has nowhere to go and is
  // dropped.
  EXPECT_TRUE(offer(spawn(3401), ITEM_BUCKET));
  EXPECT_THAT(callsOf("dropItem"), ElementsAre("12509 1"));

  // The wool is item 600 plus the colour, and a colour of -1 counts as 0.
  for (const auto& [color, wool] : {std::pair(-1, "600 1"), {12, "612 1"}}) {
    WorldMob& sheep = spawn(3403);
    sheep.setColor(color);
    EXPECT_TRUE(offer(sheep, kShears));
    EXPECT_THAT(callsOf("dropItem"), ElementsAre(wool));
    // A shorn sheep gives no more wool but can still be dyed, though not in the colour that it
    // already has.
    EXPECT_FALSE(offer(sheep, kShears));
    EXPECT_TRUE(offer(sheep, 11515));
    EXPECT_FALSE(offer(sheep, 11515));
    EXPECT_EQ(sheep.getColor(), 15);
  }

  play("call Chicken_OnTick 3400\nexpect-call dropItem 12052 1");
  play("call Penguin_OnTick 3409\nexpect-call dropItem 12053 1");
  play("call Chicken_OnTick 3813\nexpect-no-call dropItem");
}

TEST_F(Mobs, SixSheavesTameAHorse) {
  WorldMob& horse = spawn(3404);
  EXPECT_FALSE(offer(horse, kBone));
  for (int feeding = 0; feeding < 6; ++feeding) {
    // Checked before each sheaf, so that taming cannot come earlier than the sixth.
    EXPECT_FALSE(horse.getTamed());
    EXPECT_TRUE(offer(horse, 229));
  }
  EXPECT_TRUE(horse.getTamed());
}

TEST_F(Mobs, SheepColoursFollowTheRoll) {
  // The draws lie at the edges of the bands: 4 still gives 15, 5 to 9 give 7, 10 to 14 give 8, and
  // 15 to 17 give 12.
  for (const auto& [rolled, color] :
       {std::pair(4, 15), {5, 7}, {9, 7}, {10, 8}, {14, 8}, {15, 12}, {17, 12}}) {
    roll({rolled});
    EXPECT_EQ(spawn(3403).getColor(), color) << rolled;
  }
  machine().calls().clear();
  // At 18 and 100 a second draw from 0 to 500 decides: 0 gives the first sheep colour 6, and 1
  // leaves the other at 0.
  roll({18, 0, 100, 1});
  EXPECT_EQ(spawn(3403).getColor(), 6);
  EXPECT_THAT(callsOf("randomInt"), ElementsAre("0 100", "0 500"));
  EXPECT_EQ(spawn(3403).getColor(), 0);
}

TEST_F(Mobs, ZombiesAreSeldomEquipped) {
  // Armour and weapon have separate chances: 0.0113 just misses the first and 0.01 the second.
  roll({}, {0.0113, 0.01});
  EXPECT_THAT(spawn(3101).state().equipment, ElementsAre(0, 0, 0, 0, 0, 0));
  // 0.0112 grants armour of grade 1. Of three tries to raise it, 0.094 and 0 succeed and 0.095
  // fails, which makes grade 3 and pieces from 12201 + 30. Then 0.25 goes on to a second piece and
  // 0.249 stops there. Last, 0.009 grants a weapon, and the whole draw 0 picks 12003.
  roll({1, 0}, {0.0112, 0.094, 0.095, 0, 0.25, 0.249, 0.009});
  EXPECT_THAT(spawn(3101).state().equipment, ElementsAre(12231, 12232, 0, 0, 0, 12003));
  // Grade 0 stays as it is through three draws of 0.5, and three more carry the set on to its
  // fourth piece. The final 0 grants a weapon, which the whole draw 2 picks.
  roll({0, 2}, {0, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0});
  EXPECT_THAT(spawn(3101).state().equipment, ElementsAre(12201, 12202, 12203, 12204, 0, 11023));
}

TEST_F(Mobs, AttacksFallsAndImmunities) {
  WorldMob& cow = spawn(3401);
  WorldMob& imp = spawn(3110);
  // The first strike comes from an imp that is not burning, the second from a burning one with a
  // weapon. Neither sets the cow alight; it takes a burning imp with an empty weapon slot.
  imp.strike(cow);
  imp.setFire(100, 1);
  imp.addInitEquip(kMobWeaponSlot, 12003);
  imp.strike(cow);
  EXPECT_FALSE(cow.burning());
  imp.addInitEquip(kMobWeaponSlot, 0);
  imp.strike(cow);
  EXPECT_TRUE(cow.burning());

  WorldMob& spider = spawn(3107);
  spawn(3108).strike(spider);
  EXPECT_EQ(spider.getBuffNum(), 0);
  spawn(3108).strike(cow);
  EXPECT_EQ(cow.getBuffInfo(0)->def->ID, kPoison);
  // Another buff still takes hold, so the spider is immune to the poison and not to buffs at
  // large.
  spider.addBuff(1, 1);
  EXPECT_EQ(spider.getBuffNum(), 1);

  WorldMob& swelling = spawn(3109);
  EXPECT_FALSE(ask("F3109_AttackEntityAsMob", static_cast<Mob*>(&swelling), static_cast<Actor*>(&cow)));
  // A fall adds one and a half times its height to the fuse: 4 gives 6, and 14 would make 6 + 21 =
  // 27 but stops at 25.
  swelling.fall(4);
  EXPECT_EQ(swelling.getTimeSinceIgnited(), 6);
  swelling.fall(14);
  EXPECT_EQ(swelling.getTimeSinceIgnited(), 25);

  WorldMob &hen = spawn(3400), &pig = spawn(3402);
  hen.fall(50);
  pig.fall(50);
  EXPECT_FALSE(hen.dead());
  EXPECT_TRUE(pig.dead());
}

// A fuse that is already longer than falling can make it is brought down to the cap by any fall.
TEST_F(Mobs, AFallLeavesTheFuseAtMostAtItsCap) {
  using Reals = std::numeric_limits<double>;
  // A fall of -2 takes 3 off, so 10 becomes 7. Infinity leads to the cap, while NaN and minus
  // infinity leave a fuse of 10 as it was.
  const struct {
    double fuse, fall, stored;
  } cases[] = {{28, 0, 25},
               {28, -2, 25},
               {10, -2, 7},
               {10, 0, 10},
               {0, Reals::infinity(), 25},
               {10, Reals::quiet_NaN(), 10},
               {10, -Reals::infinity(), 10}};
  WorldMob& swelling = spawn(3109);
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.fuse << " " << c.fall);
    swelling.setTimeSinceIgnited(c.fuse);
    EXPECT_TRUE(ask("F3109_OnFall", static_cast<Mob*>(&swelling), c.fall));
    EXPECT_EQ(swelling.getTimeSinceIgnited(), c.stored);
  }
}

TEST_F(Mobs, FortyTwoBreedingPairs) {
  play("call InitBreedingItem");
  const std::vector<std::string> pairs = callsOf("MobAddBreedingItem");
  ASSERT_EQ(pairs.size(), 42U);
  // The first two pairs, the 29th and the last 13 are compared by value; the 26 others count only
  // toward the total.
  EXPECT_EQ(fmt::format("{}, {}, {}", pairs[0], pairs[1], pairs[28]), "3404 12505, 3407 12516, 3810 12526");
  EXPECT_EQ(fmt::format("{}", fmt::join(pairs.begin() + 29, pairs.end(), ", ")),
            "3402 236, 3811 236, 3403 229, 3814 229, 3401 229, 3812 229, 3400 11400, 3400 11401, 3400 11402, "
            "3409 11403, 3813 11400, 3813 11401, 3813 11402");
}

using Buffs = WorldTest;

TEST_F(Buffs, ActEachSecondUntilTheyEnd) {
  play("call Standin_AddBuff 6\nwait 9");
  EXPECT_EQ(MainPlayerAttrib->getHP(), 13);
  EXPECT_EQ(MainPlayerAttrib->getBuffNum(), 0);
  // Goes on from the 13 points left above. The wait after GM_clearbuff gives a buff that outlived
  // it time to act and move the health past 17.
  play("call GM_mybuff\nwait 2\ncall GM_clearbuff\nwait 2");
  EXPECT_EQ(MainPlayerAttrib->getHP(), 17);
  play("call Standin_AddBuff 7\nwait 14");
  EXPECT_EQ(MainPlayerAttrib->getFoodLevel(), 18);
  play("call DamageBuff_Update 3401 6 20\nexpect-call attackedByBuff 2 1");
}

using GmCommands = WorldTest;

TEST_F(GmCommands, GiveTheirSetsAndReportEachItem) {
  const struct {
    const char* suffix;
    bool clears;
    std::size_t items;
    const char *first, *last;
  } cases[] = {
      {"new", false, 8, "200 128", "408 128"}, {"yh", false, 4, "12831 64", "12834 64"},
      {"yy", false, 10, "691 64", "699 64"},   {"wuqi", false, 9, "12001 1", "12054 64"},
      {"ym", true, 16, "600 128", "615 128"},  {"gj", true, 20, "11001 1", "11035 1"},
      {"hj", true, 25, "12201 1", "12245 1"},  {"hs", true, 15, "701 64", "706 640"},
      {"jx", true, 4, "3800 3", "729 128"},    {"1", true, 30, "1 1", "203 1"},
      {"10", true, 30, "834 1", "11051 1"},    {"16", true, 30, "12516 1", "12714 1"},
      {"22", true, 19, "13102 1", "13807 1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.suffix);
    play(fmt::format("call GM_{}", c.suffix));
    const std::vector<std::string> given = callsOf("addItem");
    // Ends the test on a wrong count, as front() and back() need a list that is not empty.
    ASSERT_EQ(given.size(), c.items);
    EXPECT_EQ(given.front(), c.first);
    EXPECT_EQ(given.back(), c.last);
    EXPECT_EQ(callsOf("clearPack").size(), c.clears ? 1U : 0U);
    // One chat line for each item, and one more where the bags are cleared, since the bool adds 1.
    EXPECT_EQ(callsOf("sendChat").size(), c.items + c.clears);
  }
  EXPECT_EQ(callsOf("sendChat").back(), "获得木船");
  play("call GM_0");
  EXPECT_THAT(callsOf("sendChat"), ElementsAre("清除背包"));
  // The boat came with GM_22, the last row, so its absence shows that GM_0 really empties the
  // bags.
  EXPECT_EQ(owned(ITEM_BOAT), 0);
}

TEST_F(GmCommands, EveryItemOfTheCatalogueIsDefined) {
  std::size_t given = 0;
  for (int batch = 1; batch <= 22; ++batch) {
    ask<void>(fmt::format("GM_{}", batch));
    for (const std::string& call : callsOf("addItem")) {
      ++given;
      // A logged call reads as id and count, and stoi stops at the space, so "12054 64" gives
      // 12054.
      EXPECT_NE(DefMgr->getItemDef(std::stoi(call)), nullptr) << "GM_" << batch << ": " << call;
    }
  }
  // The total equals 21 batches of 30 and a last one of 19.
  EXPECT_EQ(given, 649U);
  EXPECT_EQ(registry().findCallback("GM_23"), nullptr);
}

TEST_F(GmCommands, SkipAnItemWithoutADefinition) {
  const TempFolder data;
  std::filesystem::copy(app::BundledDataFolder(), data.path(), std::filesystem::copy_options::recursive);
  const std::string file = "definitions/items/devices.json";
  std::string devices = standin::ReadFile(data.path() + "/" + file);
  // Renames the first 3800 in the copied file, so that GM_jx meets an item without a definition.
  // Were the text not found, replace would throw and the test would fail.
  data.write(file, devices.replace(devices.find("3800"), 4, "3801"));
  restart({.dataFolder = data.path()});
  play("start world\ncall GM_jx");
  EXPECT_THAT(callsOf("addItem"), ElementsAre("725 128", "728 128", "729 128"));
}

}  // namespace
}  // namespace vorn
