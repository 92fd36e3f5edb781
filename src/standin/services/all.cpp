/*
 * Builds the services of the machine and points the host's global objects at them. Where one host
 * object is the work of several services, Joined makes a single object out of them. AddServices()
 * goes from the definitions through the client, the account and the items to the world, and later
 * lines fetch services that earlier ones have added. ForgetHostObjects() is the counterpart that
 * sets the globals back to null.
 */
#include "standin/services/all.h"

#include "host/screen_state.h"
#include "standin/machine.h"
#include "standin/services/account/account_defs.h"
#include "standin/services/account/accounts.h"
#include "standin/services/account/achievements.h"
#include "standin/services/account/garden.h"
#include "standin/services/account/roles.h"
#include "standin/services/archives/archives.h"
#include "standin/services/archives/shared_worlds.h"
#include "standin/services/archives/snapshots.h"
#include "standin/services/archives/transfers.h"
#include "standin/services/client/client.h"
#include "standin/services/client/network.h"
#include "standin/services/client/platform.h"
#include "standin/services/client/quick_start.h"
#include "standin/services/client/settings.h"
#include "standin/services/client/stages.h"
#include "standin/services/client/text_defs.h"
#include "standin/services/client/updates.h"
#include "standin/services/desktop/accelerators.h"
#include "standin/services/desktop/buddies.h"
#include "standin/services/desktop/container_windows.h"
#include "standin/services/desktop/login.h"
#include "standin/services/desktop/open_worlds.h"
#include "standin/services/desktop/world_requests.h"
#include "standin/services/items/block_containers.h"
#include "standin/services/items/crafting.h"
#include "standin/services/items/grid_space.h"
#include "standin/services/items/item_defs.h"
#include "standin/services/items/player_items.h"
#include "standin/services/items/recipe_defs.h"
#include "standin/services/rooms/favourite_rooms.h"
#include "standin/services/rooms/room_list.h"
#include "standin/services/rooms/room_players.h"
#include "standin/services/rooms/rooms.h"
#include "standin/services/social/followed_players.h"
#include "standin/services/social/other_players.h"
#include "standin/services/social/player_news.h"
#include "standin/services/social/watched_player.h"
#include "standin/services/stations/furnaces.h"
#include "standin/services/stations/mob_containers.h"
#include "standin/services/stations/player_workshop.h"
#include "standin/services/stations/station_defs.h"
#include "standin/services/store/payments.h"
#include "standin/services/store/purchases.h"
#include "standin/services/store/rewards.h"
#include "standin/services/store/store_defs.h"
#include "standin/services/store/wallet.h"
#include "standin/services/world/actors.h"
#include "standin/services/world/bearings.h"
#include "standin/services/world/block_world.h"
#include "standin/services/world/interaction.h"
#include "standin/services/world/lair.h"
#include "standin/services/world/match.h"
#include "standin/services/world/player_body.h"
#include "standin/services/world/player_fate.h"
#include "standin/services/world/player_hands.h"
#include "standin/services/world/player_vitals.h"
#include "standin/services/world/scene.h"
#include "standin/services/world/tutorial.h"
#include "standin/services/world/world_chat.h"
#include "standin/services/world/world_clock.h"
#include "standin/services/world/world_defs.h"
#include "standin/services/world/world_view.h"

namespace vorn::standin {
namespace {

// A host object that consists of these services.
template <class... Parts>
class Joined final : public Parts... {
 public:
  // The parts are built in the order in which they are listed, so a part's constructor can't count
  // on one that comes after it.
  explicit Joined(Machine& machine) : Parts(machine)... {}
};

template <class... Parts>
Joined<Parts...>* AddJoined(Machine& machine) {
  // Names the parts as well as the whole, so that each can be found by its own type, as
  // get<PaymentService>() and get<GardenService>() do below.
  return &machine.add<Joined<Parts...>, Parts...>();
}

}  // namespace

void AddServices(Machine& machine) {
  Platform = &machine.add<PlatformService>();

  // Definitions.
  DefMgr = AddJoined<TextDefs, AccountDefs, ItemDefs, RecipeDefs, StationDefs, WorldDefs, StoreDefs>(machine);

  // The first service that wants a key gets it.
  if (machine.options().desktop) machine.add<Accelerators>();

  // The client and the account.
  machine.add<OtherPlayers>();
  ClientMgr = AddJoined<ClientService, NetworkService, SettingService, UpdateService>(machine);
  ClientCurGame = AddJoined<StageService, DesktopLogin, WorldRequests, WorldClockService, WorldChat,
                            TutorialService, RoomPlayerService>(machine);
  // AccountService and GardenService each implement a share of IAccountManager. They inherit it
  // virtually, so the joined object has that base only once; with two copies, the conversion to
  // the host's pointer would be ambiguous.
  AccountManager = AddJoined<AccountService, OpenWorlds, ArchiveService, TransferService, SharedWorldService,
                             GardenService, RoomService, RoomListService, FollowedPlayerService>(machine);
  // No host pointer stands for this object as a whole, so the result is dropped and its parts are
  // fetched from the machine by type.
  AddJoined<WalletService, PaymentService, PurchaseService, RewardService, FavouriteRoomService>(machine);
  // Has to follow the line above, which adds the PaymentService.
  SdkManager = &machine.get<PaymentService>();
  BuddyManager = AddJoined<RoleService, BuddyService, WatchedPlayerService, PlayerNewsService>(machine);
  Snapshot = &machine.add<SnapshotService>();
  // Its constructor already reads the definitions file, but its start() asks for Interaction,
  // which is added further down. The services must therefore all be added before this one is
  // started.
  AchievementMgr = &machine.add<AchievementService>();
  // The garden was added as a part of the account manager and serves a second host interface from
  // the same object, so both pointers lead to the same state.
  HomeChestMgr = &machine.get<GardenService>();
  machine.add<QuickStart>();

  // Items.
  ClientBackpack = &machine.add<GridSpace>();
  machine.add<Crafting>();
  machine.add<BlockContainers>();
  machine.add<Furnaces>();
  if (machine.options().desktop) machine.add<ContainerWindows>();

  // The world and the player, whose host objects are set only while a world is open.
  machine.add<BlockWorld>();
  Actors& actors = machine.add<Actors>();
  // One Actors object answers for boats, minecarts and, below, the rules of mobs.
  ActorBoat = ActorMinecart = &actors;
  MobRules = &actors;
  machine.add<PlayerVitals>();
  AddJoined<PlayerItems, PlayerBody, PlayerHands, PlayerWorkshop, PlayerFate>(machine);
  machine.add<Match>();
  machine.add<Lair>();
  machine.add<Bearings>();
  machine.add<Interaction>();
  machine.add<MobContainers>();
  machine.add<Scene>();
  machine.add<WorldView>();
}

// Covers every pointer that AddServices() sets, along with those of an open world, such as
// CurWorld and CurMainPlayer. The pointers own nothing, so a new host object needs its line here
// too, or its pointer would go on leading to a service that is gone.
void ForgetHostObjects() {
  Platform = nullptr;
  ClientMgr = nullptr;
  ClientCurGame = nullptr;
  AccountManager = nullptr;
  BuddyManager = nullptr;
  SdkManager = nullptr;
  Snapshot = nullptr;
  AchievementMgr = nullptr;
  HomeChestMgr = nullptr;
  DefMgr = nullptr;
  ClientBackpack = nullptr;
  CurWorld = nullptr;
  ActorBoat = ActorMinecart = nullptr;
  MobRules = nullptr;
  MainPlayerAttrib = nullptr;
  CurMainPlayer = nullptr;
  OpenContainer = CurAttachedFurnace = nullptr;
  OpenedContainerMob = nullptr;
}

}  // namespace vorn::standin
