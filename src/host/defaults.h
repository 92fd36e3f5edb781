// A default implementation of every host interface, for an engine to derive from and override what it has.
// Each operation does nothing and answers zero, false, empty or null, or an object of these where one is due.
#pragma once

#include <string>
#include <type_traits>

#include "host/account_data.h"
#include "host/account_manager.h"
#include "host/achievement_mgr.h"
#include "host/actor.h"
#include "host/actor_classes.h"
#include "host/buddy_info.h"
#include "host/buddy_manager.h"
#include "host/client_backpack.h"
#include "host/client_cur_game.h"
#include "host/client_mgr.h"
#include "host/container.h"
#include "host/def_mgr.h"
#include "host/frame.h"
#include "host/game_event.h"
#include "host/home_chest_mgr.h"
#include "host/mob.h"
#include "host/mob_ai.h"
#include "host/model_actor.h"
#include "host/platform.h"
#include "host/player.h"
#include "host/player_attrib.h"
#include "host/sdk_manager.h"
#include "host/snapshot.h"
#include "host/ui_frame_mgr.h"
#include "host/world.h"
#include "host/world_desc.h"

namespace vorn {

namespace detail {
// Serves the default getters that return const std::string&. Those can't answer with {} as the
// others do, because the reference would bind to a temporary that is gone once the getter returns.
// They share this one string instead.
inline const std::string& NoText() {
  // Built on the first call and kept until the program ends, so a returned reference stays valid
  // after the object that handed it out is destroyed. Because the function is inline, every
  // translation unit gets the same string, and the language makes its first construction
  // thread-safe.
  static const std::string none;
  return none;
}
}  // namespace detail

// Holds no state of its own: setters drop their argument and getters answer a constant, so nothing
// written can be read back. After SetValue(5), GetValue() still gives 0, and after Show(),
// IsShown() is still false. An engine that overrides a setter needs to override the matching
// getter as well.
class DefaultLayoutFrame : public LayoutFrame {
 public:
  using LayoutFrame::SetText;  // and its other forms
  // Returns by reference, so it goes through the shared empty string. Two frames therefore give
  // not just equal names but the same string object, and the address of a name can't tell frames
  // apart.
  const std::string& GetName() const override { return detail::NoText(); }
  // The {} used throughout these classes value-initialises whatever the return type is: null for a
  // pointer, false for a bool, 0 for a number. Here it ends a walk up the parents at the first
  // step.
  LayoutFrame* GetParentFrame() const override { return {}; }
  const std::string& GetParent() const override { return detail::NoText(); }
  void setUpdateTime(double /*seconds*/) override {}
  void RegisterEvent(EventId /*event*/) override {}
  void Show() override {}
  void Hide() override {}
  bool IsShown() const override { return {}; }
  void SetPoint(Anchor /*point*/, const LayoutFrame* /*relative*/, Anchor /*relativePoint*/, double /*x*/,
                double /*y*/) override {}
  void SetSize(double /*width*/, double /*height*/) override {}
  double GetWidth() const override { return {}; }
  double GetHeight() const override { return {}; }
  double GetRealLeft() const override { return {}; }
  double GetRealTop() const override { return {}; }
  double GetRealRight() const override { return {}; }
  double GetRealBottom() const override { return {}; }
  void MoveFrame(Anchor /*towards*/, double /*seconds*/, double /*distance*/) override {}
  void EndMoveFrame() override {}
  // Declaring this one form would hide the base's other SetText overloads from anyone calling
  // through this class. The using-declaration at the top of the class brings them back, so keep it
  // as long as the interface has more than one form.
  void SetText(std::string_view /*text*/) override {}
  const std::string& GetText() const override { return detail::NoText(); }
  void SetTextColor(Color /*color*/) override {}
  void Clear() override {}
  int GetTextLines() const override { return {}; }
  double GetTextExtentWidth(std::string_view /*text*/) const override { return {}; }
  void AddText(std::string_view /*text*/, Color /*base*/) override {}
  void clearHistory() override {}
  // Zero lines is also what GetTextLines answers, so both counts agree on an empty view even after
  // AddText has been called.
  int GetAccurateViewLines() const override { return {}; }
  int GetStartDispPos() const override { return {}; }
  void SetDispPos(int /*line*/) override {}
  void SetDefaultText(std::string_view /*text*/) override {}
  const std::string& GetDefaultText() const override { return detail::NoText(); }
  const std::string& GetPassWord() const override { return detail::NoText(); }
  void AddStringToHistory(std::string_view /*text*/) override {}
  void SetTexture(std::string_view /*path*/) override {}
  void SetTextureHuires(IconHandle /*icon*/) override {}
  void SetTexUV(const TexRect& /*region*/) override {}
  void SetColor(Color /*tint*/) override {}
  void SetGray(bool /*gray*/) override {}
  void SetBlendAlpha(double /*alpha*/) override {}
  double GetBlendAlpha() const override { return {}; }
  void SetAngle(double /*degrees*/) override {}
  double GetAngle() const override { return {}; }
  void SetUVAnimation(int /*intervalMs*/, bool /*loop*/) override {}
  void setMask(std::string_view /*path*/) override {}
  void SetOverlay(bool /*on*/) override {}
  void Enable() override {}
  void Disable() override {}
  void SetChecked(bool /*checked*/) override {}
  bool IsChecked() const override { return {}; }
  void ClearPushState() override {}
  void SetValue(double /*value*/) override {}
  void SetCurValue(double /*value*/, bool /*atOnce*/) override {}
  // Second form of SetCurValue. Both forms are overridden side by side, so neither hides the other
  // and no using-declaration is needed for them. A derived class that overrides just one does hide
  // the other for calls made through that class, unless it adds its own using-declaration.
  void SetCurValue(double /*value*/, bool /*atOnce*/, double /*delay*/, double /*secondsPerBar*/) override {}
  void ShowSpecialIcon(bool /*special*/) override {}
  double GetValue() const override { return {}; }
  void SetMinValue(double /*value*/) override {}
  void SetMaxValue(double /*value*/) override {}
  // Both ends of the range count as unset: SetMaxValue(100) leaves this at 0. Code that works out
  // a fraction such as GetValue() / GetMaxValue() gets 0.0 / 0.0 here, which is not a number.
  double GetMaxValue() const override { return {}; }
  void SetValueStep(double /*step*/) override {}
  void setCurOffsetX(double /*offset*/) override {}
  void setCurOffsety(double /*offset*/) override {}
  void resetOffsetPos() override {}
  void setDealMsg(bool /*takesTouches*/) override {}
  double getCanMoveTopDistance() const override { return {}; }
  double getCanMoveLeftDistance() const override { return {}; }
  double getCanMoveBottomDistance() const override { return {}; }
  double getCanMoveRightDistance() const override { return {}; }
  void Resize(int /*group*/, int /*count*/) override {}
  // Null for every group and row, including rows that Resize was just asked for. Resize(0, 3)
  // creates nothing, so a loop filling rows 0 to 2 meets null each time.
  LayoutFrame* GetItemFrame(int /*group*/, int /*row*/) const override { return {}; }
  // Stays false after ToggleGroupOpen, so code that toggles until a group reports open would not
  // finish on this default.
  bool IsGroupOpen(int /*group*/) const override { return {}; }
  void ToggleGroupOpen(int /*group*/) override {}
  void SetFilterFunc(std::string_view /*callback*/) override {}
  void SetViewPos(double /*position*/) override {}
  double GetTotalHeight() const override { return {}; }
  void AddLine(int /*fromColumn*/, int /*fromRow*/, int /*toColumn*/, int /*toRow*/,
               Color /*color*/) override {}
  void clearLine() override {}
  void setBackground(std::string_view /*model*/) override {}
  void addBackgroundEffect(std::string_view /*effect*/, Vec3 /*position*/) override {}
  void setCameraLookAt(Vec3 /*eye*/, Vec3 /*target*/) override {}
  void setCameraFov(double /*degrees*/) override {}
  void setCameraWidthFov(double /*degrees*/) override {}
  void setRotateAngle(double /*degrees*/) override {}
  void setRotateSpeed(double /*degreesPerSecond*/) override {}
  void setActorPosition(Vec3 /*position*/, int /*slot*/) override {}
  void setActorScale(Vec3 /*scale*/, int /*slot*/) override {}
  void setActorCollide(bool /*collides*/, int /*slot*/) override {}
  void bindActorToAnchor(int /*anchor*/, int /*slot*/) override {}
  void playActorAnim(int /*animation*/, int /*slot*/) override {}
  void playEffect(int /*effect*/, int /*slot*/) override {}
  void stopEffect(int /*effect*/, int /*slot*/) override {}
  int getActorOnScreenPoint(double /*x*/, double /*y*/) const override { return {}; }
  void SetClientID(int /*id*/) override {}
  int GetClientID() const override { return {}; }
  void SetClientString(std::string_view /*text*/) override {}
  const std::string& GetClientString() const override { return detail::NoText(); }
  void SetClientUserData(int /*slot*/, int /*value*/) override {}
  // The slots have no storage behind them. SetClientUserData(1, 42) followed by
  // GetClientUserData(1) gives 0, and the 64-bit pair below behaves the same way.
  int GetClientUserData(int /*slot*/) const override { return {}; }
  void SetClientUserDataLL(int /*slot*/, std::int64_t /*value*/) override {}
  std::int64_t GetClientUserDataLL(int /*slot*/) const override { return {}; }
};

class DefaultUIFrameMgr : public IUIFrameMgr {
 public:
  // The result of the lookup travels through ToGlobal_TmpVar, which is declared outside this
  // class, since the method itself returns nothing. Clearing it matters: without the assignment, a
  // caller reading it after this call could pick up the frame left by an earlier lookup. An
  // override has to set it on every path too, with null when the name is unknown.
  void SetLayoutFrameToGlobal(std::string_view /*name*/) override { ToGlobal_TmpVar = nullptr; }
  // Answers a usable frame rather than null, so a caller can go on calling methods on the result
  // and each call does nothing. Every missing name gets the same object: two different names yield
  // equal pointers, and nothing set through one can be told from the other. The manager owns the
  // frame, so callers must not delete it.
  Frame* reportMissingFrame(std::string_view /*name*/) override { return &inert_; }
  void reportLayoutFault(const Frame& /*frame*/, std::string_view /*fault*/) override {}
  void frameShow(Frame* /*frame*/) override {}
  void frameHide(Frame* /*frame*/) override {}
  void setCurEditBox(Frame* /*editBox*/) override {}
  void ForceUpdateFramePos() override {}
  void UIBeginDrag(std::string_view /*frame*/, double /*dx*/, double /*dy*/, DragMode /*mode*/) override {}
  void UIEndDrag(std::string_view /*frame*/) override {}
  // The scale is 0, not 1. A length multiplied by it collapses to 0, and a positive length divided
  // by it becomes infinite, so an engine that lays out frames needs its own value here.
  double GetScreenScaleY() const override { return {}; }
  double GetScreenWidth() const override { return {}; }
  double GetScreenHeight() const override { return {}; }
  double GetCursorPosX() const override { return {}; }
  double GetCursorPosY() const override { return {}; }
  // Null means no modal frame is open. It is not the inert frame, because callers testing for a
  // modal would otherwise find one all the time.
  Frame* GetTopModalFrame() const override { return nullptr; }

 private:
  // Held by value, so the pointer from reportMissingFrame is good for exactly as long as this
  // manager lives. Since a member needs a concrete type, a pure virtual left unanswered in
  // DefaultLayoutFrame would already stop the build at this line.
  DefaultLayoutFrame inert_;
};

class DefaultGameEventQue : public IGameEventQue {
 public:
  // Refers to the member below, not to a temporary, so the reference holds while the queue exists.
  // Every call gives the same object, and no event ever replaces it.
  const GameEvent& getCurEvent() const override { return event_; }

 private:
  // The braces value-initialise the event. If GameEvent is a plain struct, fields without an
  // initialiser of their own then start at zero instead of holding indeterminate values that
  // getCurEvent would pass on.
  GameEvent event_{};
};

class DefaultPlatform : public IPlatform {
 public:
  // The clock stands still: two calls give the same time, so any elapsed time worked out from them
  // is 0. A loop that waits for now() to pass a deadline needs an engine clock to end.
  EpochSeconds now() override { return {}; }
  // The argument is not converted. Every time, early or late, gives the same value-initialised
  // CalendarTime, so two different days can't be told apart through it.
  CalendarTime localTime(EpochSeconds /*time*/) override { return {}; }
  // Both bounds are ignored, so the answer can lie outside them: randomInt(1, 6) gives 0. Code
  // that uses the result as an index or a dice roll depends on an override that keeps to the
  // range.
  int randomInt(int /*low*/, int /*high*/) override { return {}; }
  // The same 0.0 on every call. A test of the form randomReal() < chance succeeds for any positive
  // chance, so with this default such an event happens every time.
  double randomReal() override { return {}; }
};

// An empty set of definitions: each count is 0 and each lookup is null. The two go together,
// because a loop bounded by a count runs no steps and so does not reach a null entry. Override a
// count and its lookup as a pair, or such a loop will start to dereference null.
class DefaultDefMgr : public IDefMgr {
 public:
  std::string getStringDef(StringId /*id*/) override { return {}; }
  std::string getRandomName(int /*kind*/) override { return {}; }
  // False whatever the text is, empty text included. No word list is consulted, so the answer says
  // nothing about the text itself.
  bool checkFilterString(std::string_view /*text*/) override { return {}; }
  // Gives back an empty string, not the text unchanged: filterString("hello") is "". An engine
  // without a filter that wants text to show must override this to return its argument.
  std::string filterString(std::string_view /*text*/) override { return {}; }
  // Null for every id, so a caller with an item id in hand, rather than one taken from a counted
  // loop, has to test the result before reading a field.
  const ItemDef* getItemDef(ItemId /*item*/) override { return {}; }
  int getItemNum() override { return {}; }
  const ToolDef* getToolDef(ItemId /*item*/) override { return {}; }
  const FoodDef* getFoodDef(ItemId /*item*/) override { return {}; }
  const FurnaceDef* getFurnaceDef(ItemId /*item*/) override { return {}; }
  const ChestDef* getChestDef(int /*id*/) override { return {}; }
  const EnchantDef* getEnchantDef(int /*id*/) override { return {}; }
  const EnchantMentDef* getEnchantMentDef(int /*stuffType*/) override { return {}; }
  // The kind offered is not remembered, so it has no effect on what getEnchantDef or
  // getEnchantMentDef answer afterwards.
  void setCurAccordEnchants(ToolKind /*offered*/) override {}
  const CraftingDef* findCrafting(ItemId /*product*/) override { return {}; }
  const MonsterDef* getMonsterDef(MobId /*mob*/) override { return {}; }
  int getAchievementDefNum() override { return {}; }
  const AchievementDef* getAchievementDef(AchievementId /*id*/) override { return {}; }
  int getHeadIconNum() override { return {}; }
  const HeadIconDef* getHeadIconDef(int /*number*/) override { return {}; }
  const RoleDef* getRoleDef(int /*roleModel*/, int /*level*/) override { return {}; }
  int getRoleSkinNum() override { return {}; }
  const RoleSkinDef* getRoleSkinDef(int /*skin*/) override { return {}; }
  int getStoreHorseNum() override { return {}; }
  const StoreHorseDef* getStoreHorseByIndex(int /*index*/) override { return {}; }
  const StoreHorseDef* getStoreHorseByIDLevel(MobId /*mount*/, int /*level*/) override { return {}; }
  const HorseDef* getHorseDef(MobId /*mount*/) override { return {}; }
  int getVornCoinNum() override { return {}; }
  const VornCoinDef* getVornCoinDef(int /*pack*/) override { return {}; }
  int getStorePropNum() override { return {}; }
  const StorePropDef* getStorePropByIndex(int /*index*/) override { return {}; }
  const SignInDef* getSignInDef(SignInKind /*kind*/, int /*day*/) override { return {}; }
};

// Settings, logging, sound and statistics calls end here without effect, and queries give the zero
// value of their type. Nothing signals that a call was ignored, since most of these methods return
// void.
class DefaultClientMgr : public IClientMgr {
 public:
  void gotoGame(std::string_view /*stage*/) override {}
  void gameExit() override {}
  bool isMobile() override { return {}; }
  bool mobileDevice() override { return {}; }
  // The value is whatever NetworkState's zero value stands for. Anyone reordering that type
  // changes what this default reports without touching this line.
  NetworkState getNetworkState() override { return {}; }
  bool isSharingOWorld() override { return {}; }
  int getApiId() override { return {}; }
  bool hasTPPay() override { return {}; }
  void sdkLogin() override {}
  void moreGamePelta() override {}
  void setAccount(Uin /*account*/) override {}
  int clientVersion() override { return {}; }
  int clientVersionFromStr(std::string_view /*text*/) override { return {}; }
  // The two version conversions do not undo each other here: any text becomes 0, and 0 becomes an
  // empty string. Comparing two versions parsed by clientVersionFromStr finds them equal.
  std::string clientVersionToStr(int /*version*/) override { return {}; }
  void startUpdate() override {}
  void setNoticeCode(int /*code*/) override {}
  std::string getGameNoticeContent() override { return {}; }
  void playSound2D(std::string_view /*path*/, double /*volume*/) override {}
  void playMusic(std::string_view /*path*/, bool /*loop*/) override {}
  void stopMusic() override {}
  ItemIcon getItemIcon(ItemId /*item*/) override { return {}; }
  IconHandle getNullItemIcon() override { return {}; }
  // Reads 0 for every key, including one just written: setGameData("volume", 80) and then
  // getGameData("volume") gives 0. A caller can't tell an unset key from one that holds 0.
  int getGameData(std::string_view /*key*/) override { return {}; }
  void setGameData(std::string_view /*key*/, int /*value*/) override {}
  void appalyGameSetData() override {}
  void setGameVar(std::string_view /*name*/, std::string_view /*value*/) override {}
  void clientLog(std::string_view /*text*/) override {}
  void DebugString(std::string_view /*text*/) override {}
  void statisticsGameEvent(std::string_view /*name*/) override {}
  void statisticsGameChooseRole(std::string_view /*role*/) override {}
  void statisticsGameBuyRole(std::string_view /*role*/) override {}
  void statisticsGamePurchaseVornCoin(std::string_view /*name*/, int /*count*/, int /*coins*/) override {}
};

// Ignores the view it is given and keeps no pointer to it, so attach and detach need no pairing on
// this default and the view may be destroyed in between.
class DefaultModelActor : public ModelActor {
 public:
  void attachUIModelView(Frame* /*view*/, int /*slot*/) override {}
  void detachUIModelView(Frame* /*view*/, int /*slot*/) override {}
};

// Reports no running game and no main player, yet does hand out a model for the selected role.
// Code using it must therefore check getMainPlayer for null but can call straight through
// getSelectRole.
class DefaultClientCurGame : public IClientCurGame {
 public:
  std::string getName() override { return {}; }
  bool isInGame() override { return {}; }
  void setOperateUI(bool /*windowOpen*/) override {}
  // Independent of setOperateUI: after setOperateUI(true) this is still false, so an engine that
  // tracks open windows has to override both.
  bool isOperateUI() override { return {}; }
  Player* getMainPlayer() override { return {}; }
  void createClickPos(int /*x*/, int /*y*/) override {}
  bool requestCheckNickname(std::string_view /*name*/) override { return {}; }
  void requestLogin(std::string_view /*name*/, std::string_view /*password*/) override {}
  void requestRegister(std::string_view /*name*/, std::string_view /*password*/) override {}
  bool requestLoginOnline() override { return {}; }
  // Points at the member below, so it is not null and is the same model on every call. The game
  // keeps ownership.
  ModelActor* getSelectRole() override { return &role_; }
  bool requestCreateWorld(WorldType /*type*/, std::string_view /*name*/, Terrain /*terrain*/,
                          std::string_view /*seed*/) override {
    // False goes back at once with no world made. The offline form that follows returns void, so
    // there a caller has no result to tell it that nothing happened.
    return {};
  }
  void offlineCreateWorld(WorldType /*type*/, std::string_view /*name*/, Terrain /*terrain*/,
                          std::string_view /*seed*/, int /*roleModel*/) override {}
  void requestEnterWorld(WorldId /*world*/) override {}
  void requestDeleteWorld(WorldId /*world*/) override {}
  void requestOpenWorld(WorldId /*world*/, bool /*open*/) override {}
  void requestRefreshOpenWorlds(int /*page*/) override {}
  void requestSetWorldPermits(WorldId /*world*/, int /*close*/, int /*normal*/, int /*other*/) override {}
  void setCurToolID(ItemId /*item*/) override {}
  int getGameTimeHour() override { return {}; }
  int getGameTimeMinute() override { return {}; }
  void enableMinimap(bool /*on*/) override {}
  void playEffect(WorldPos /*at*/, std::string_view /*effect*/) override {}
  void stopEffect() override {}
  void addmob(MobId /*mob*/, std::string_view /*effect*/) override {}
  void sendChat(std::string_view /*text*/) override {}
  int getNumPlayerBriefInfo() override { return {}; }
  // Null for every index, in step with the count of 0 above it. Overriding the count alone would
  // lead callers to null entries.
  const PlayerBriefInfo* getPlayerBriefInfo(int /*index*/) override { return {}; }

 private:
  // Lives and dies with the game object, so a pointer obtained from getSelectRole must not be kept
  // past it.
  DefaultModelActor role_;
};

// An account that owns nothing and can't gain anything. Coins, items, purchases and collected
// owners are accepted and dropped: addVornCoin(50) leaves getVornCoin() at 0, and addCollectUin
// leaves isCollectUin false.
class DefaultAccountData : public AccountData {
 public:
  int getVornCoin() override { return {}; }
  void addVornCoin(int /*coins*/) override {}
  bool isPaying() override { return {}; }
  // No server is contacted. The 0 is simply the zero value of the return type, as in the other
  // notifyServer methods of this class, and the balance is not touched, so the answer is not
  // evidence that coins were spent.
  int notifyServerConsumeVornCoin(int /*coins*/) override { return {}; }
  int notifyServerCharge(int /*coins*/, std::string_view /*productId*/, std::string_view /*tradeId*/,
                         int /*channel*/) override {
    return {};
  }
  int getAccountItemNum(ItemId /*item*/) override { return {}; }
  void addAccountItem(ItemId /*item*/, int /*count*/) override {}
  int getBagSize() override { return {}; }
  // Here {} makes an empty optional, not an AccountItem filled with zeros. That fits getBagSize()
  // being 0: no index holds an item. Callers need has_value() or an equivalent test before reading
  // it.
  std::optional<AccountItem> getAccountItem(int /*index*/) override { return {}; }
  int notifyServerUseAccountItem(ItemId /*item*/, int /*count*/) override { return {}; }
  int getAlreadyBuyNum(int /*limitId*/) override { return {}; }
  void addAlreadyBuyNum(int /*limitId*/, int /*purchases*/) override {}
  int notifyServerBuyItem(int /*productId*/) override { return {}; }
  int getGenuisLv(int /*roleModel*/) override { return {}; }
  int notifyServerUnlockRole(int /*roleModel*/, int /*level*/) override { return {}; }
  // The zero of EpochSeconds. Compared with DefaultPlatform's now(), which is also zero, the two
  // are equal, so a strict and a non-strict comparison of expiry times give different answers.
  EpochSeconds getSkinTime(int /*skin*/) override { return {}; }
  int notifyServerBuySkin(int /*skin*/, int /*option*/) override { return {}; }
  int getFirstSeventDayGift() override { return {}; }
  EpochSeconds getFirstSeventDayTimeGift() override { return {}; }
  int getSevenDayGiftFlag() override { return {}; }
  int notifyServerSignReward() override { return {}; }
  int notifyServerActivationCodeReward(int /*channel*/, std::string_view /*code*/) override { return {}; }
  bool isCollectUin(Uin /*owner*/) override { return {}; }
  void addCollectUin(Uin /*owner*/) override {}
  void delCollectUin(Uin /*owner*/) override {}
  int getCollectUinNum() override { return {}; }
  int getOWScore(WorldId /*world*/) override { return {}; }
  int getOWHighestScore() override { return {}; }
  int getNickModify() override { return {}; }
  int getNickModifyCost() override { return {}; }
  int notifyServerAddNickModify(int /*cost*/) override { return {}; }
};

// An empty list: no positions, and null for any position asked for. DefaultAccountManager holds
// two of these, so an override written for one list does not alter the other.
class DefaultWorldList : public WorldList {
 public:
  int getNumWorld() override { return {}; }
  const WorldDesc* getWorldDesc(int /*position*/) override { return {}; }
  int getMyCreateWorldNum() override { return {}; }
  int getDownWorldNum() override { return {}; }
};

// A signed-out account without worlds, rooms or buddies. Requests that return bool answer false
// and start nothing, so no later call sees a result from them. The sub-objects are the exception
// to the empty answers: the account data and both world lists are real objects that can be called
// without a null check.
class DefaultAccountManager : public IAccountManager {
 public:
  bool isLogin() override { return {}; }
  bool requestEnterGame() override { return {}; }
  bool needConvertDBData() override { return {}; }
  bool isBindAccount() override { return {}; }
  BindResult bindAccount(std::string_view /*password*/) override { return {}; }
  void setAccountPasswd(Uin /*account*/, std::string_view /*password*/) override {}
  Uin getUin() override { return {}; }
  std::string getNickName() override { return {}; }
  int getRoleModel() override { return {}; }
  int getRoleSkinModel() override { return {}; }
  bool useRoleModel(int /*roleModel*/) override { return {}; }
  bool useRoleSkinModel(int /*skin*/) override { return {}; }
  IconHandle getRoleIcon(int /*roleModel*/) override { return {}; }
  bool requestCheckNickname(std::string_view /*name*/) override { return {}; }
  bool requestModifyRole(std::string_view /*nickname*/, int /*roleModel*/, int /*skin*/,
                         bool /*newRole*/) override {
    return {};
  }
  int getDiamond() override { return {}; }
  int getAchievementPoints() override { return {}; }
  int getAchievementFinishNum() override { return {}; }
  bool uniAchievementFinish(int /*achievement*/) override { return {}; }
  int getCredit() override { return {}; }
  int getFlower() override { return {}; }
  // Points at this manager's own member, so getAccountData()->getVornCoin() works without a test
  // and gives 0. An override that may return null would break callers that chain in this way.
  AccountData* getAccountData() override { return &account_; }
  bool isSameDay(EpochSeconds /*first*/, EpochSeconds /*second*/) override { return {}; }
  bool isSameWeek(EpochSeconds /*first*/, EpochSeconds /*second*/) override { return {}; }
  bool getNoviceGuideState(std::string_view /*key*/) override { return {}; }
  void setNoviceGuideState(std::string_view /*key*/, bool /*state*/) override {}
  int getCurNoviceGuideTask() override { return {}; }
  void setCurNoviceGuideTask(int /*task*/) override {}
  // The two list getters return different objects, though both are empty. A caller comparing the
  // pointers can still tell its own worlds from the open ones.
  WorldList* getMyWorldList() override { return &myWorlds_; }
  WorldList* getOpenWorldList() override { return &openWorlds_; }
  // Null for any id. There is no fallback description, unlike the lists above, so the result has
  // to be tested.
  const WorldDesc* findWorldDesc(WorldId /*world*/) override { return {}; }
  const WorldDesc* getCurWorldDesc() override { return {}; }
  void updateWorld() override {}
  bool requestCreateWorld(WorldType /*type*/, std::string_view /*name*/, Terrain /*terrain*/,
                          std::string_view /*seed*/, int /*roleModel*/) override {
    return {};
  }
  bool requestEnterWorld(WorldId /*world*/, bool /*asRoomOwner*/) override { return {}; }
  bool requestDeleteWorld(WorldId /*world*/) override { return {}; }
  bool requestLockOWorld(WorldId /*world*/) override { return {}; }
  bool requestMemoOWorld(WorldId /*world*/, std::string_view /*memo*/) override { return {}; }
  std::string getCurWorldSeed() override { return {}; }
  bool isOWSnapLocked(WorldId /*world*/) override { return {}; }
  void setOWSnapLock(WorldId /*world*/, bool /*locked*/) override {}
  bool requestDownWorld(WorldId /*world*/, DownloadKind /*kind*/) override { return {}; }
  void continueDownloadWorld(WorldId /*world*/) override {}
  void pauseDownloadWorld(WorldId /*world*/) override {}
  int checkLoadWorld(WorldId /*world*/) override { return {}; }
  bool requestOpenOWorld(WorldId /*world*/, Sharing /*sharing*/, GameLabel /*label*/,
                         std::string_view /*name*/, std::string_view /*description*/) override {
    return {};
  }
  bool requestContinueOpenWorld(WorldId /*world*/) override { return {}; }
  bool requestPauseOpenWorld(WorldId /*world*/) override { return {}; }
  bool requestAbortOpenWorld(WorldId /*world*/) override { return {}; }
  bool requestWatchOWList(WorldOrder /*order*/, GameLabel /*label*/, Uin /*author*/) override { return {}; }
  int getWarchOwNum() override { return {}; }
  // Null at every index, matching the count of 0 before it. requestWatchOWList answers false and
  // does not fill this list.
  const WorldDesc* getWarchOwDesc(int /*index*/) override { return {}; }
  void requestWatchOWPic(WorldId /*sharedWorld*/) override {}
  // The author, the world and the grade are all ignored, and nothing is recorded: isGradeOW for
  // the same world is false before and after this call.
  RatingResult requestAddCreditWorld(Uin /*author*/, WorldId /*sharedWorld*/, int /*grade*/) override {
    return {};
  }
  bool isGradeOW(WorldId /*sharedWorld*/) override { return {}; }
  bool isAttentionWorld(WorldId /*sharedWorld*/) override { return {}; }
  // False, and the id is not stored, so isAttentionWorld stays false and getAttentionOwNum stays
  // 0. The three agree with one another as long as they are overridden together.
  bool addAttentionIds(WorldId /*sharedWorld*/) override { return {}; }
  void removeAttentionIds(WorldId /*sharedWorld*/) override {}
  int getAttentionOwNum() override { return {}; }
  void clearAttentionOW() override {}
  bool requestWatchAttention() override { return {}; }
  const WorldDesc* getAttentionWorldDesc(int /*index*/) override { return {}; }
  // The zero value of MultiPlayer. loginRoomServer and createRoom have no effect on it, so this
  // state does not change during a session on this default.
  MultiPlayer getMultiPlayer() override { return {}; }
  bool loginRoomServer(bool /*lan*/) override { return {}; }
  void logoutRoomServer() override {}
  void sendToClientKickInfo(KickCause /*cause*/, Uin /*kicked*/) override {}
  void requestRoomKickPlayer(Uin /*player*/) override {}
  void createRoom(WorldType /*type*/, std::string_view /*name*/, int /*capacity*/,
                  std::string_view /*password*/, std::string_view /*description*/,
                  std::string_view /*extraData*/, GameLabel /*label*/) override {}
  bool requestConnectWorld(Uin /*owner*/, std::string_view /*password*/) override { return {}; }
  bool requestJoinWorld() override { return {}; }
  Uin getForeRoomUin() override { return {}; }
  bool requestRoomList(GameLabel /*filter*/, EpochSeconds /*before*/) override { return {}; }
  bool requestRoomListByUin(Uin /*owner*/) override { return {}; }
  bool requestRoomListByCollect() override { return {}; }
  void clearRoomList() override {}
  int getNumRoom() override { return {}; }
  // Null at every position, with getNumRoom at 0. Since the room list can't be filled,
  // clearRoomList has nothing to release.
  const RoomDesc* getIthRoom(int /*position*/) override { return {}; }
  EpochSeconds getRoomListEarliestCreateTime() override { return {}; }
  void needGetRoomPic(bool /*wanted*/) override {}
  int getNetProvince() override { return {}; }
  int getNetIsp() override { return {}; }
  int getRSLatestVersion() override { return {}; }
  bool requestBuddyAttention(Uin /*player*/) override { return {}; }
  bool requestBuddyAttentionDel(Uin /*player*/) override { return {}; }
  bool requestBuddyFind() override { return {}; }
  bool requestBuddyWatch(Uin /*player*/) override { return {}; }
  bool isBuddy(Uin /*player*/) override { return {}; }
  int getBuddyNum() override { return {}; }
  // Returns the zero Uin rather than a pointer, so there is no null to test for. Only the count
  // from getBuddyNum tells a caller that the index has no buddy behind it.
  Uin getBuddyUin(int /*index*/) override { return {}; }
  std::string getBuddyName(Uin /*player*/) override { return {}; }
  int getBuddyModel(Uin /*player*/) override { return {}; }
  int getBuddySkinModel(Uin /*player*/) override { return {}; }
  int getBuddyCredit(Uin /*player*/) override { return {}; }
  int getWater(Uin /*player*/) override { return {}; }
  int getWorms(Uin /*player*/) override { return {}; }
  void getBuddyOffLineChat() override {}
  void sendBuddyOffLineChat(Uin /*player*/, std::string_view /*text*/) override {}
  void addBuddyChatMsg(std::string_view /*text*/) override {}

 private:
  // These three are built with the manager even if an engine overrides their getters and does not
  // use them. Pointers to them end with the manager, and a copied manager hands out its own
  // members, not those of the source.
  DefaultAccountData account_;
  DefaultWorldList myWorlds_;
  DefaultWorldList openWorlds_;
};

// Stands alone: DefaultBuddyManager does not hold one, so an engine that wants a non-null watched
// buddy has to supply the object itself.
class DefaultBuddyInfo : public BuddyInfo {
 public:
  Uin getUin() override { return {}; }
  std::string getNickName() override { return {}; }
  int getModel() override { return {}; }
  int getSkinMode() override { return {}; }
  int getDiamond() override { return {}; }
  int getFlower() override { return {}; }
  int getCredit() override { return {}; }
  int getAchievementScore() override { return {}; }
  // Returned by value, so the caller gets its own copy and can change it without effect on later
  // calls.
  AchievementTally getAchievementInfo() override { return {}; }
  int getWorldNum() override { return {}; }
  const BuddyWorldDesc* getWorldDesc(int /*index*/) override { return {}; }
};

class DefaultBuddyManager : public IBuddyManager {
 public:
  // Null for every role, whereas getSelectRole of DefaultClientCurGame points at a real model. The
  // shared name does not carry a shared guarantee, so test the result here before attaching a
  // view.
  ModelActor* getSelectRole(int /*roleIndex*/) override { return {}; }
  ModelActor* getSelectRoleSkin(int /*skin*/) override { return {}; }
  ModelActor* getAccountHorse(int /*mount*/, int /*level*/) override { return {}; }
  int getNumCloseBuddy() override { return {}; }
  int getNumNormalBuddy() override { return {}; }
  const BuddyEntry* getCloseBuddy(int /*position*/) override { return {}; }
  const BuddyEntry* getNormalBuddy(int /*position*/) override { return {}; }
  const BuddyEntry* findBuddy(Uin /*buddy*/) override { return {}; }
  void requestBuddyChg(Uin /*buddy*/, bool /*close*/) override {}
  void requestDelBuddy(Uin /*buddy*/) override {}
  void sendPrivateChat(Uin /*buddy*/, std::string_view /*text*/) override {}
  // Null stands for no buddy being watched, and remains so after requestBuddyWatch on the account
  // manager, because the two defaults share no state.
  BuddyInfo* getWatchBuddyInfo() override { return {}; }
  void ClearWatchBuddy() override {}
  int getCreditNumToday() override { return {}; }
  int getBuddyFindNum() override { return {}; }
  const BuddyFindInfo* getBuddyFindInfo(int /*index*/) override { return {}; }
  int getChatMsgNum() override { return {}; }
  const BuddyChatMsg* getChatMsg(int /*index*/) override { return {}; }
  void clearCurChatBuddyNoReadNum(Uin /*sender*/) override {}
};

// Progress is not kept. Setting a state, a reward state or the tracked id leaves the getters at
// the zero value of their type, so code that marks a reward as taken and then reads it back sees
// no change.
class DefaultAchievementMgr : public IAchievementMgr {
 public:
  int getAchievementSize() override { return {}; }
  const AchievementDef* getAchievementDef(AchievementId /*id*/) override { return {}; }
  AchievementState getAchievementState(AchievementId /*id*/) override { return {}; }
  void setAchievementState(AchievementId /*id*/, AchievementState /*state*/) override {}
  RewardState getAchievementRewardState(AchievementId /*id*/) override { return {}; }
  void setAchievementRewardState(AchievementId /*id*/, RewardState /*state*/) override {}
  int getAchievementArryNum(AchievementId /*id*/) override { return {}; }
  AchievementId getCurTrackID() override { return {}; }
  void setCurTrackID(AchievementId /*id*/) override {}
};

class DefaultHomeChestMgr : public IHomeChestMgr {
 public:
  // Null for any level, so there is no body to attach to a view. The sibling defaults that hand
  // out a real model keep one as a member, and this class has none.
  ModelActor* getPlantBody(int /*level*/) override { return {}; }
};

class DefaultSdkManager : public ISdkManager {
 public:
  // No payment is started and no callback follows from here. The 0 comes from value-initialising
  // the int, whatever name, price or pack was passed.
  int pay(std::string_view /*name*/, int /*yuan*/, int /*pack*/, PayType /*type*/) override { return {}; }
};

class DefaultSnapshot : public ISnapshot {
 public:
  void requestSnapshot() override {}
  void saveCurSnapshot(WorldId /*capture*/) override {}
  void loadMyWorldThumb(WorldId /*world*/) override {}
  // The same empty handle for every id, whether or not saveCurSnapshot or loadMyWorldThumb ran
  // first. A caller polling for a picture to arrive will not see the handle change.
  IconHandle getSnapshotTexture(WorldId /*worldOrCapture*/) override { return {}; }
};

// A pack without grids behind it. Every grid reads as zero, and changes such as addItem or
// replaceItem are not seen by later reads. No index is checked against a range, so even a negative
// or very large one gets the same answers.
class DefaultClientBackpack : public IClientBackpack {
 public:
  ItemId getGridItem(GridIndex /*grid*/) override { return {}; }
  int getGridNum(GridIndex /*grid*/) override { return {}; }
  // A maximum stack of 0, so room computed as getGridMaxStack minus getGridNum is 0 - 0 = 0. That
  // agrees with canPutItem answering false.
  int getGridMaxStack(GridIndex /*grid*/) override { return {}; }
  std::string getGridItemName(GridIndex /*grid*/) override { return {}; }
  ToolKind getGridToolType(GridIndex /*grid*/) override { return {}; }
  int getGridDuration(GridIndex /*grid*/) override { return {}; }
  int getGridMaxDuration(GridIndex /*grid*/) override { return {}; }
  int getGridEnchantNum(GridIndex /*grid*/) override { return {}; }
  int getGridEnchantId(GridIndex /*grid*/, int /*index*/) override { return {}; }
  int getGridUserdata(GridIndex /*grid*/) override { return {}; }
  bool canPutItem(GridIndex /*grid*/) override { return {}; }
  // False tells the caller that nothing moved. placeItem and swapItem return void and are just as
  // inert, so of the moves between grids this is the one that reports it.
  bool moveItem(GridIndex /*from*/, GridIndex /*to*/, int /*count*/) override { return {}; }
  void placeItem(GridIndex /*from*/, GridIndex /*to*/, int /*count*/) override {}
  void shiftMoveItem(GridIndex /*from*/, GridIndex /*base*/) override {}
  void swapItem(GridIndex /*first*/, GridIndex /*second*/) override {}
  // Adding 5 of an item gives 0 and leaves every grid empty. A loop that retries until the whole
  // count has been taken would make no progress here.
  int addItem(ItemId /*item*/, int /*count*/) override { return {}; }
  void removeItem(GridIndex /*grid*/, int /*count*/) override {}
  void replaceItem(GridIndex /*grid*/, ItemId /*item*/, int /*count*/, int /*durability*/) override {}
  void clearPack() override {}
  void setCreateModeShortCut() override {}
  int getGridCount(GridIndex /*base*/) override { return {}; }
  // The pointer is not stored, so this default places no lifetime rule on the container. An
  // override that keeps it needs detachContainer overridden too, to drop the pointer before the
  // container goes away.
  void attachContainer(Container* /*container*/) override {}
  void detachContainer(Container* /*container*/) override {}
  bool getGridEnough(GridIndex /*grid*/) override { return {}; }
  int getGridSortId(GridIndex /*grid*/) override { return {}; }
  void updateProductContainer(GridIndex /*base*/) override {}
  void updateCraftContainer(int /*recipe*/, GridIndex /*base*/, int /*enough*/) override {}
};

class DefaultMobRules : public IMobRules {
 public:
  void MobAddBreedingItem(MobId /*mob*/, ItemId /*food*/) override {}
  // Neither the mob nor the player is touched: no food is taken, no feeding is counted, and the
  // mob does not turn into the given kind. Both are references, so a caller must have real objects
  // even though they go unread.
  bool TameAnimal_Interact(Mob& /*mob*/, Player& /*player*/, ItemId /*food*/, MobId /*becomes*/,
                           int /*feedings*/) override {
    return {};
  }
};

class DefaultVehicleClass : public VehicleClass {
 public:
  // Returns void and leaves the world unchanged, so the caller has no sign that no vehicle
  // appeared.
  void create(ItemId /*item*/, World& /*world*/, WorldPos /*at*/) override {}
};

class DefaultContainerMgr : public ContainerMgr {
 public:
  // Null at every coordinate. DefaultWorld answers getContainerMgr with a real manager, so in
  // getContainerMgr()->getStorageBox(1, 2, 3) the first step is good and the second is where the
  // null test belongs.
  StorageContainer* getStorageBox(int /*x*/, int /*y*/, int /*z*/) override { return {}; }
};

// Not joined to a second box even after append: the argument is dropped and getAppend stays null.
// Code following getAppend from box to box therefore stops after the first.
class DefaultStorageContainer : public StorageContainer {
 public:
  void append(StorageContainer* /*second*/) override {}
  StorageContainer* getAppend() override { return {}; }
};

class DefaultFurnaceContainer : public FurnaceContainer {
 public:
  double getAttrib(FurnaceAttrib /*attrib*/) override { return {}; }
};

// Reached through DefaultWorld::getActorMgr. The spawn returns void, and no mob object is made for
// anyone to look up later.
class DefaultActorMgr : public ActorMgr {
 public:
  void spawnMonster(WorldPos /*at*/, MobId /*mob*/) override {}
};

// A world that reads the same in every cell and can't be changed. Writing and then reading back
// gives the zero block and data again. Its managers are members rather than null, which lets
// callers reach them in one chained expression.
class DefaultWorld : public World {
 public:
  WorldId getOWID() override { return {}; }
  bool isCreativeMode() override { return {}; }
  bool isExtremityMode() override { return {}; }
  bool isCreateRunMode() override { return {}; }
  bool isCustomGame() override { return {}; }
  int getCustonGameTime() override { return {}; }
  int getCurMapID() override { return {}; }
  // The zero BlockId for every cell, before and after setBlockAll. A search that scans cells for a
  // non-zero block needs its own limit, since it will not find one here.
  BlockId getBlockID(BlockPos /*cell*/) override { return {}; }
  int getBlockData(BlockPos /*cell*/) override { return {}; }
  // The solid, liquid and normal-cube tests are all false for every cell. Code must not read "not
  // solid" as implying "liquid", and a scan downwards for solid ground needs a lower bound.
  bool isBlockSolid(BlockPos /*cell*/) override { return {}; }
  bool isBlockLiquid(BlockPos /*cell*/) override { return {}; }
  bool isBlockNormalCube(BlockPos /*cell*/) override { return {}; }
  bool canPlaceBlockAt(BlockPos /*cell*/, BlockId /*block*/) override { return {}; }
  void setBlockAll(BlockPos /*cell*/, BlockId /*block*/, int /*data*/) override {}
  void setBlockData(BlockPos /*cell*/, int /*data*/) override {}
  void destroyBlock(BlockPos /*cell*/, bool /*drops*/) override {}
  bool tryCreatePortal(BlockPos /*cell*/, BlockId /*portal*/) override { return {}; }
  bool fertilizeBlock(BlockPos /*cell*/, ItemId /*fertilizer*/) override { return {}; }
  // The pointer is into this world object. It is the same on each call, and it stops being valid
  // when the world is destroyed.
  ActorMgr* getActorMgr() override { return &actors_; }
  ContainerMgr* getContainerMgr() override { return &containers_; }

 private:
  // One actor manager and one container manager per world, so two worlds do not share them. An
  // engine with its own managers overrides the getters, while these members remain but go unused.
  DefaultActorMgr actors_;
  DefaultContainerMgr containers_;
};

// Health and maximum are both 0, and addHP does not move them. A health bar that divides one by
// the other gets 0.0 / 0.0, which is not a number.
class DefaultLivingAttrib : public LivingAttrib {
 public:
  double getHP() override { return {}; }
  double getMaxHP() override { return {}; }
  void addHP(double /*amount*/) override {}
};

// Reads as having 0 health, and a check such as getHP() <= 0 holds for it from the start. Buffs
// are not stored either, so addBuff is followed by a count of 0 and null from getBuffInfo.
class DefaultActor : public Actor {
 public:
  double getHP() override { return {}; }
  double getMaxHP() override { return {}; }
  void addHP(double /*amount*/) override {}
  void addBuff(BuffId /*buff*/, int /*level*/) override {}
  void removeBuff(BuffId /*buff*/) override {}
  int getBuffNum() override { return {}; }
  const BuffInfo* getBuffInfo(int /*position*/) override { return {}; }
  void attackedByBuff(double /*element*/, double /*damage*/) override {}
  void staminaUsed(double /*stamina*/) override {}
  void setFire(int /*ticks*/, int /*level*/) override {}
};

// Takes the whole setup of a mob's behaviour without keeping it. Priorities are not compared or
// checked, so two tasks given the same priority cause no conflict here; that shows up only in an
// engine that stores them.
class DefaultMobAi : public MobAi {
 public:
  void setAvoidWater(bool /*avoids*/) override {}
  void setSunHurt(bool /*hurts*/) override {}
  void setCanPassClosedWoodenDoors(bool /*passes*/) override {}
  void setCanFly(bool /*flies*/) override {}
  void setImmuneToFire(bool /*immune*/) override {}
  void setPathHide(int /*mode*/) override {}
  void setGrowingAge(int /*ticks*/) override {}
  void addAiTaskSwimming(int /*priority*/) override {}
  void addAiTaskSit(int /*priority*/) override {}
  void addAiLeapAtTarget(int /*priority*/, double /*lift*/, int /*minRange*/, int /*maxRange*/) override {}
  void addAiTaskAtk(int /*priority*/, int /*targetKind*/, bool /*keepsChasing*/, double /*speed*/) override {}
  void addAiTaskFollowOwner(int /*priority*/, double /*speed*/, int /*startDistance*/,
                            int /*stopDistance*/) override {}
  void addAiMate(int /*priority*/, double /*speed*/) override {}
  void addAiTaskWander(int /*priority*/, double /*speed*/, int /*interval*/) override {}
  void addAiTaskBeg(int /*priority*/, ItemId /*food*/, int /*distance*/) override {}
  void addAiTaskWatchClosest(int /*priority*/, int /*distance*/) override {}
  void addAiTaskLookIdle(int /*priority*/, int /*interval*/) override {}
  void addAiTaskBreakDoor(int /*priority*/) override {}
  void addAiTaskPanic(int /*priority*/, double /*speed*/) override {}
  void addAiTaskTempt(int /*priority*/, double /*speed*/, ItemId /*lure*/,
                      bool /*scaredByMovement*/) override {}
  void addAiTaskFollowParent(int /*priority*/, double /*speed*/) override {}
  void addAiTaskRestrictSun(int /*priority*/) override {}
  void addAiTaskFleeSun(int /*priority*/, double /*speed*/) override {}
  void addAiTaskArrowAttack(int /*priority*/, double /*speed*/, int /*nearTicks*/, int /*farTicks*/,
                            int /*range*/) override {}
  void addAiTaskCreeperSwell(int /*priority*/) override {}
  void addAiTaskEatGrass(int /*priority*/) override {}
  void addAiTaskTargetOnwnerHurtee(int /*priority*/) override {}
  void addAiTaskTargetOnwnerHurter(int /*priority*/) override {}
  void addAiTaskTargetHurtee(int /*priority*/, bool /*callsForHelp*/) override {}
  void addAiTaskTargetNearest(int /*priority*/, int /*chance*/, bool /*mustSee*/,
                              double /*brightness*/) override {}
  void addAiTaskTargetNonTamed(int /*priority*/, MobId /*prey*/, int /*chance*/) override {}
};

// Held by DefaultMob as a member, which is why it has to be a concrete type and comes before that
// class.
class DefaultMobBody : public MobBody {
 public:
  void setHeadRotRange(int /*degrees*/) override {}
};

// Derives from Mob alone, so the bodies in DefaultActor, DefaultMobAi and DefaultModelActor do not
// reach it and the same operations are written out again. A new operation in the interfaces that
// Mob shares with them needs its default in each place. The override on every method makes the
// compiler reject one whose signature no longer matches.
class DefaultMob : public Mob {
 public:
  double getHP() override { return {}; }
  double getMaxHP() override { return {}; }
  void addHP(double /*amount*/) override {}
  void addBuff(BuffId /*buff*/, int /*level*/) override {}
  void removeBuff(BuffId /*buff*/) override {}
  int getBuffNum() override { return {}; }
  const BuffInfo* getBuffInfo(int /*position*/) override { return {}; }
  void attackedByBuff(double /*element*/, double /*damage*/) override {}
  void staminaUsed(double /*stamina*/) override {}
  void setFire(int /*ticks*/, int /*level*/) override {}
  void setAvoidWater(bool /*avoids*/) override {}
  void setSunHurt(bool /*hurts*/) override {}
  void setCanPassClosedWoodenDoors(bool /*passes*/) override {}
  void setCanFly(bool /*flies*/) override {}
  void setImmuneToFire(bool /*immune*/) override {}
  void setPathHide(int /*mode*/) override {}
  void setGrowingAge(int /*ticks*/) override {}
  void addAiTaskSwimming(int /*priority*/) override {}
  void addAiTaskSit(int /*priority*/) override {}
  void addAiLeapAtTarget(int /*priority*/, double /*lift*/, int /*minRange*/, int /*maxRange*/) override {}
  void addAiTaskAtk(int /*priority*/, int /*targetKind*/, bool /*keepsChasing*/, double /*speed*/) override {}
  void addAiTaskFollowOwner(int /*priority*/, double /*speed*/, int /*startDistance*/,
                            int /*stopDistance*/) override {}
  void addAiMate(int /*priority*/, double /*speed*/) override {}
  void addAiTaskWander(int /*priority*/, double /*speed*/, int /*interval*/) override {}
  void addAiTaskBeg(int /*priority*/, ItemId /*food*/, int /*distance*/) override {}
  void addAiTaskWatchClosest(int /*priority*/, int /*distance*/) override {}
  void addAiTaskLookIdle(int /*priority*/, int /*interval*/) override {}
  void addAiTaskBreakDoor(int /*priority*/) override {}
  void addAiTaskPanic(int /*priority*/, double /*speed*/) override {}
  void addAiTaskTempt(int /*priority*/, double /*speed*/, ItemId /*lure*/,
                      bool /*scaredByMovement*/) override {}
  void addAiTaskFollowParent(int /*priority*/, double /*speed*/) override {}
  void addAiTaskRestrictSun(int /*priority*/) override {}
  void addAiTaskFleeSun(int /*priority*/, double /*speed*/) override {}
  void addAiTaskArrowAttack(int /*priority*/, double /*speed*/, int /*nearTicks*/, int /*farTicks*/,
                            int /*range*/) override {}
  void addAiTaskCreeperSwell(int /*priority*/) override {}
  void addAiTaskEatGrass(int /*priority*/) override {}
  void addAiTaskTargetOnwnerHurtee(int /*priority*/) override {}
  void addAiTaskTargetOnwnerHurter(int /*priority*/) override {}
  void addAiTaskTargetHurtee(int /*priority*/, bool /*callsForHelp*/) override {}
  void addAiTaskTargetNearest(int /*priority*/, int /*chance*/, bool /*mustSee*/,
                              double /*brightness*/) override {}
  void addAiTaskTargetNonTamed(int /*priority*/, MobId /*prey*/, int /*chance*/) override {}
  void attachUIModelView(Frame* /*view*/, int /*slot*/) override {}
  void detachUIModelView(Frame* /*view*/, int /*slot*/) override {}
  // Not null, unlike DefaultDefMgr::getMonsterDef: the mob carries a blank definition of its own.
  // Callers can read fields through it directly, and every default mob reports the same blank
  // values whatever kind was spawned.
  const MonsterDef* getDef() override { return &def_; }
  // Also a real object, so getBody()->setHeadRotRange(30) can be chained and has no effect.
  MobBody* getBody() override { return &body_; }
  bool getTamed() override { return {}; }
  // The zero Uin, in line with getTamed being false. mobTamed changes neither, so the owner reads
  // as zero even after a taming.
  Uin getTamedOwnerID() override { return {}; }
  bool getAngry() override { return {}; }
  void mobTamed(Uin /*owner*/, MobId /*becomes*/) override {}
  void playTameEffect(bool /*succeeded*/) override {}
  bool getSitting() override { return {}; }
  void setAISitting(bool /*sitting*/) override {}
  int getCollarColor() override { return {}; }
  void setCollarColor(int /*color*/) override {}
  // False, and setGrowingAge does not alter it, so a default mob counts as not grown for as long
  // as it exists.
  bool isAdult() override { return {}; }
  bool isBreedItem(ItemId /*item*/) override { return {}; }
  int getColor() override { return {}; }
  void setColor(int /*color*/) override {}
  bool getSheared() override { return {}; }
  void setSheared(bool /*sheared*/) override {}
  void dropItem(ItemId /*item*/, int /*count*/) override {}
  ItemId getEquipItem(int /*slot*/) override { return {}; }
  void addInitEquip(int /*slot*/, ItemId /*item*/) override {}
  void setCanPickUpLoot(bool /*picksUp*/) override {}
  bool isBurning() override { return {}; }
  double getTimeSinceIgnited() override { return {}; }
  void setTimeSinceIgnited(double /*ticks*/) override {}
  double getCurCharge() override { return {}; }
  // With the current charge also 0, current / maximum is 0.0 / 0.0, not a number, while a test for
  // current >= maximum is true. An engine should override the two together.
  double getMaxCharge() override { return {}; }
  // Null, in contrast to getDef just above in this class. A caller asking whether a mob can be
  // ridden may rely on the null, so the result has to be tested before its speed or jump data is
  // read.
  const HorseDef* getHorseDef() override { return {}; }
  int getRiddenLandSpeed() override { return {}; }
  int getMaxJumpHeight() override { return {}; }

 private:
  // Value-initialised with braces for the same reason as the event in DefaultGameEventQue: getDef
  // hands this object out unwritten, so its plain fields must have set values from the start.
  MonsterDef def_{};
  DefaultMobBody body_;
};

// A player that holds nothing and stands at block 0, 0, 0. Its item methods do not forward to the
// backpack member: swapItem here and swapItem on getBackPack() are separate empty bodies, so
// overriding one leaves the other inert.
class DefaultPlayer : public Player {
 public:
  void attachUIModelView(Frame* /*view*/, int /*slot*/) override {}
  void detachUIModelView(Frame* /*view*/, int /*slot*/) override {}
  void swapItem(GridIndex /*first*/, GridIndex /*second*/) override {}
  void mergeItem(GridIndex /*from*/, GridIndex /*to*/) override {}
  void lootItem(GridIndex /*from*/, int /*count*/) override {}
  void storeItem(GridIndex /*from*/, int /*count*/) override {}
  void discardItem(GridIndex /*grid*/, int /*count*/) override {}
  void setItem(ItemId /*item*/, GridIndex /*grid*/) override {}
  void gainItems(ItemId /*item*/, int /*count*/) override {}
  bool craftItem(int /*recipe*/) override { return {}; }
  void sortPack(GridIndex /*base*/) override {}
  void sortStorageBox() override {}
  void closeContainer() override {}
  void useSpecialItem(GridIndex /*grid*/, ItemId /*grant*/, int /*count*/) override {}
  // Gives 0 however many were asked for, and no account is consulted, so nothing has been deducted
  // when this returns.
  int takeAccountItems(ItemId /*item*/, int /*count*/) override { return {}; }
  int getCurShortcut() override { return {}; }
  void setCurShortcut(int /*slot*/) override {}
  // Points at the member, so the result can be used without a null test and stays the same for the
  // player's lifetime. An engine with a real pack returns its own object from an override.
  IClientBackpack* getBackPack() override { return &backpack_; }
  ItemId getCurToolID() override { return {}; }
  void shortcutItemUsed() override {}
  void addCurToolDuration(int /*change*/) override {}
  void starConvert(int /*stars*/) override {}
  void repair(GridIndex /*tool*/, ItemId /*material*/, int /*units*/) override {}
  void enchantRandom(GridIndex /*grid*/) override {}
  void enchant(GridIndex /*main*/, GridIndex /*secondary*/, const EnchantIds& /*kept*/) override {}
  bool npcTrade(TradeRequest /*request*/, int /*payGridOrStars*/) override { return {}; }
  // False for every kind of revival, and no state changes, so a caller waiting for this to succeed
  // must be able to give up.
  bool revive(ReviveKind /*kind*/) override { return {}; }
  int getSurviveDay() override { return {}; }
  Uin getUin() override { return {}; }
  void changePlayerModel(int /*model*/) override {}
  void changeGameMode() override {}
  Direction getCurPlaceDir() override { return {}; }
  void placeBlock(BlockId /*block*/, BlockPos /*cell*/, int /*data*/) override {}
  void playBlockPlaceSound(BlockId /*block*/, BlockPos /*cell*/) override {}
  void postInfoTips(InfoTip /*tip*/) override {}
  void throwItem(ItemId /*item*/, int /*count*/) override {}
  // Differs from the form above only in its first parameter: FromGrid names a grid, ItemId an
  // item. The type alone picks the overload, so passing the wrong one of the two means a different
  // operation. A derived class overriding just one hides the other in calls through that class.
  void throwItem(FromGrid /*grid*/, int /*count*/) override {}
  void dropItem(ItemId /*item*/, int /*count*/) override {}
  void throwBall(ItemId /*item*/) override {}
  void createEnderEye() override {}
  void createFirework(int /*kind*/, int /*effect*/) override {}
  bool isMounting() override { return {}; }
  // Null agrees with isMounting being false. If an override makes isMounting true, this has to
  // return the mob as well, since a caller may test the one and dereference the other.
  Mob* getRidingHorse() override { return {}; }
  void dismountActor() override {}
  int getBlockX() override { return {}; }
  int getBlockY() override { return {}; }
  int getBlockZ() override { return {}; }
  // Stays false after setFlying(true), so code that toggles with setFlying(!getFlying()) asks for
  // true each time.
  bool getFlying() override { return {}; }
  void setFlying(bool /*flying*/) override {}
  void setMoveUp(int /*direction*/) override {}
  void cancelMoveUp(int /*direction*/) override {}
  void setSneaking(bool /*sneaking*/) override {}
  void teleportHome() override {}
  bool beginTraceBlock(BlockId /*block*/) override { return {}; }
  void setUIHide(bool /*hidden*/, bool /*forMap*/) override {}

 private:
  // By value, so each player has its own pack and creating a player allocates no separate object
  // for it here.
  DefaultClientBackpack backpack_;
};

// Repeats the health, buff and stamina bodies of DefaultActor because it derives from PlayerAttrib
// alone. Experience, food and oxygen are zero too, so anything that treats zero oxygen or food as
// a reason for harm will act on this player.
class DefaultPlayerAttrib : public PlayerAttrib {
 public:
  double getHP() override { return {}; }
  double getMaxHP() override { return {}; }
  void addHP(double /*amount*/) override {}
  void addBuff(BuffId /*buff*/, int /*level*/) override {}
  void removeBuff(BuffId /*buff*/) override {}
  int getBuffNum() override { return {}; }
  const BuffInfo* getBuffInfo(int /*position*/) override { return {}; }
  void attackedByBuff(double /*element*/, double /*damage*/) override {}
  void staminaUsed(double /*stamina*/) override {}
  void setFire(int /*ticks*/, int /*level*/) override {}
  int getExp() override { return {}; }
  void addExp(int /*amount*/) override {}
  // False for any amount, spendStars(0) included, because the amount is not looked at. A caller
  // that grants something only on true therefore grants nothing.
  bool spendStars(int /*stars*/) override { return {}; }
  int getFoodLevel() override { return {}; }
  int getFoodSatLevel() override { return {}; }
  int getOxygen() override { return {}; }
  double getArmorPointVal(int /*damageKind*/) override { return {}; }
};

// A default answers every operation of its interface: one added without its default fails to build here.
namespace detail {
// Wraps the check in a class template so that it runs once per default and the compiler's message
// carries the name of the failing type. Folding the trait directly would only say that the list as
// a whole failed.
template <class Default>
struct Complete {
  // Depends on Default, so it is evaluated when Complete is instantiated and not where the
  // template is written. A class is abstract while any pure virtual lacks an override, inherited
  // ones included. An operation that the interface adds with a body of its own does not make it
  // abstract and passes unnoticed.
  static_assert(!std::is_abstract_v<Default>, "an operation of this default's interface has no default");
  static constexpr bool value = true;
};
// Reading value is what instantiates Complete for each type, and with it the assertion inside. For
// two types this becomes Complete<A>::value && Complete<B>::value. As value is true whenever it
// compiles, the fold itself can't come out false, and an empty list gives true.
template <class... Defaults>
inline constexpr bool kAllComplete = (Complete<Defaults>::value && ...);
}  // namespace detail
// The list is kept by hand: a new default class is checked only once its name is added. It has to
// come after the classes, since the trait needs complete types. It costs nothing at run time, and
// it covers the defaults that are not created as members of another, which could otherwise stay
// abstract until an engine tried to build one.
static_assert(detail::kAllComplete<
              DefaultLayoutFrame, DefaultUIFrameMgr, DefaultGameEventQue, DefaultPlatform, DefaultDefMgr,
              DefaultClientMgr, DefaultModelActor, DefaultClientCurGame, DefaultAccountData, DefaultWorldList,
              DefaultAccountManager, DefaultBuddyInfo, DefaultBuddyManager, DefaultAchievementMgr,
              DefaultHomeChestMgr, DefaultSdkManager, DefaultSnapshot, DefaultClientBackpack, DefaultMobRules,
              DefaultVehicleClass, DefaultContainerMgr, DefaultStorageContainer, DefaultFurnaceContainer,
              DefaultActorMgr, DefaultWorld, DefaultLivingAttrib, DefaultActor, DefaultMobAi, DefaultMobBody,
              DefaultMob, DefaultPlayer, DefaultPlayerAttrib>);

}  // namespace vorn
