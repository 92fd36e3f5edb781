/*
 * Looks up the child frames of a list row once, then paints room data into them as often as
 * needed. Rows are reused for different rooms, so each painting must overwrite or blank what the
 * last room left behind. PaintRoomRow covers what the room description holds, while the signal
 * comes later through PaintRoomSignal. `RoomRow::owner` ties the two together: it tells whether a
 * signal already on the row still belongs to the room.
 */
#include "ui/mobile/rooms/room_row.h"

#include <fmt/core.h>

#include <span>
#include <utility>

#include "host/account_data.h"
#include "host/account_manager.h"
#include "host/def_mgr.h"
#include "host/markup.h"
#include "host/snapshot.h"
#include "ui/mobile/common/type_picker.h"
#include "ui/mobile/play/signal_band.h"
#include "ui/mobile/rooms/extra_data.h"
#include "ui/shared/frames.h"

namespace vorn::mobile {
namespace {

// The room's province number is the index into this table, so the order must stay as it is. Entry
// 0 doubles as the fallback for numbers outside the table.
constexpr std::string_view t_Province[] = {
    "未知", "山西", "辽宁", "吉林", "黑龙江", "江苏", "浙江", "安徽", "福建", "江西", "山东", "河南",
    "湖北", "湖南", "广东", "海南", "四川",   "贵州", "云南", "陕西", "甘肃", "青海", "台湾", "北京",
    "天津", "上海", "重庆", "广西", "内蒙古", "西藏", "宁夏", "新疆", "香港", "澳门", "河北", "中国"};

constexpr std::string_view t_Isp[] = {"未知", "澜桥", "联通", "移动", "网通",
                                      "铁通", "有线", "长江", "广电", "长城"};

constexpr Color kHomeNetworkColor{244, 178, 31};

struct SignalLook {
  StringId text;
  Color color;
  TexRect icon;
};

// In the order of `SignalBand`.
constexpr SignalLook kSignalLooks[] = {
    {StringId{148}, kRed, {598, 145, 27, 20}},
    {StringId{149}, kYellow, {566, 146, 27, 20}},
    {StringId{150}, kGreen, {520, 136, 39, 29}},
};

// Zero, negative and too large numbers all get the first name. With province 5 and isp 99,
// NetworkName gives 江苏未知.
std::string_view NameIn(std::span<const std::string_view> names, int index) {
  return index > 0 && index < std::ssize(names) ? names[index] : names.front();
}

bool IsOnHomeNetwork(const RoomDesc& room) {
  // Both numbers must be above 0, or a room of unknown network would match a player whose own
  // network is unknown too, 0 being equal to 0.
  return room.province > 0 && room.isp > 0 && room.province == AccountManager->getNetProvince() &&
         room.isp == AccountManager->getNetIsp();
}

void PaintPlayers(const RoomRow& row, const RoomDesc& room) {
  // A count above the maximum is treated as full as well. At 6/6 the text gets its own colour code
  // and the icon turns grey; at 5/6 it stays plain white.
  const bool full = room.nplayers >= room.maxplayers;
  const std::string count = fmt::format("{}/{}", room.nplayers, room.maxplayers);
  row.players->SetText(full ? "#c060606" + count + "#n" : count, kWhite);
  row.playersIcon->SetGray(full);
}

void PaintVersion(Frame* label, std::string_view extraData) {
  const std::optional<std::string> version = ReadRoomVersion(extraData);
  // Blanked, not skipped, or the row would go on showing the version of the room it held before.
  if (!version) return label->SetText("");
  label->SetText(LiteralText(*version), IsCompatibleVersion(*version) ? kWhite : kRed);
}

}  // namespace

std::string NetworkName(int province, int isp) {
  return std::string(NameIn(t_Province, province)).append(NameIn(t_Isp, isp));
}

// `owner` isn't set here and stays 0, so the first room painted with a real owner starts without a
// signal.
RoomRow FindRoomRow(Frame* row) {
  return {.row = row,
          .highlight = Ui(row, "Check"),
          .picture = Ui(row, "Pic"),
          .name = Ui(row, "RoomName"),
          .ownerUin = Ui(row, "Uin"),
          .players = Ui(row, "Num"),
          .playersIcon = Ui(row, "NumIcon"),
          .lock = Ui(row, "PassWord"),
          .lastRoomMark = Ui(row, "ForeEnter"),
          .favouriteIcon = Ui(row, "CollectIcon"),
          .tag = Ui(row, "Tag"),
          .tagIcon = Ui(row, "TagIcon"),
          .version = Ui(row, "Version"),
          .network = Ui(row, "NetName"),
          .signal = Ui(row, "NetDelay"),
          .signalIcon = Ui(row, "NetIcon")};
}

void PaintRoomRow(RoomRow& row, const RoomDesc& room) {
  // The exchange stores the new owner and compares the old one in a single step. When a refresh
  // brings the same owner's room back to this row, the last ping stays visible.
  if (std::exchange(row.owner, room.owneruin) != room.owneruin) {
    row.signal->SetText("");
    row.signalIcon->Hide();
  }
  // The room name is text from a player, so it goes through LiteralText before it is shown.
  row.name->SetText(LiteralText(room.roomname));
  row.ownerUin->SetText(room.owneruin);
  PaintPlayers(row, room);
  PaintVersion(row.version, room.extraData);
  SetRoomTag(row.tagIcon, row.tag, DisplayLabel(room));
  row.network->SetText(NetworkName(room.province, room.isp),
                       IsOnHomeNetwork(room) ? kHomeNetworkColor : kWhite);
  row.favouriteIcon->SetGray(!AccountManager->getAccountData()->isCollectUin(room.owneruin));
  row.lock->SetShown(!room.password.empty());
  row.lastRoomMark->SetShown(AccountManager->getForeRoomUin() == room.owneruin);
  row.picture->SetTextureHuires(Snapshot->getSnapshotTexture(room.owid));
}

void PaintRoomSignal(const RoomRow& row, int pingms) {
  // The band is used directly as an index, so a new SignalBand value needs its own entry in
  // kSignalLooks.
  const SignalLook& look = kSignalLooks[static_cast<int>(BandOfPing(pingms))];
  row.signal->SetText(Str(look.text), look.color);
  row.signalIcon->SetTexUV(look.icon);
  row.signalIcon->Show();
}

}  // namespace vorn::mobile
