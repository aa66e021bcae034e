/*
 * Keeps three things in step: the saved records of all owned mounts, the saved records of those
 * sent out, and the bodies in the pen, matched by `soleID`. A body stays a child of its pen slot
 * even while it follows the player, so bodies are found by searching the slots, and one sent home
 * knows where to go. `InitMountList` builds the bodies from the save and must run before the sent
 * out mounts can be called, since a record without a body cannot be sent out. `SendOut` and
 * `MountRest` move a mount between duty and rest.
 */
#include "creatures/mounts/mount_manager.h"

#include <algorithm>

#include "crafting/building/build_mananger.h"
#include "creatures/mounts/mount_ai.h"
#include "creatures/mounts/mount_ctrl.h"
#include "engine/nav/navigation.h"
#include "engine/scene/scene.h"
#include "framework/config/path_data.h"
#include "framework/config/prop_data.h"
#include "framework/events/event_listener.h"
#include "framework/save/data_manager.h"
#include "framework/ui/ui_manager.h"
#include "framework/util/calculate_utils.h"
#include "world/player/player_ctrl.h"
#include "world/scene/game_scene.h"

namespace game {

using engine::Node;

namespace {

constexpr int kMountsPerPenLevel = 3;
constexpr int kHighestLevel = 3;

using Records = std::vector<std::shared_ptr<MountSaveData>>;

std::shared_ptr<MountSaveData> FindRecord(const Records& records, std::string_view soloID) {
  const auto found = std::ranges::find(records, soloID, &MountSaveData::soleID);
  return found == records.end() ? nullptr : *found;
}

/// Empty without a pen.
std::vector<Node*> PenSlots() {
  const Node* pen = GameScene::instance ? GameScene::instance->mountPointList.Get() : nullptr;
  return pen ? pen->Children() : std::vector<Node*>();
}

// A slot holds one mount, as its first child.
MountAI* BodyIn(const Node& slot) { return slot.ChildCount() == 0 ? nullptr : slot.Child(0).Get<MountAI>(); }

MountAI* FindBody(std::string_view soloID) {
  for (const Node* slot : PenSlots()) {
    if (MountAI* body = BodyIn(*slot); body && body->soloID == soloID) return body;
  }
  return nullptr;
}

/// A record of a kind that cannot be a mount gets no body.
void BuildBody(const MountSaveData& record, Node& slot) {
  // Without a data row or a template the slot simply stays empty.
  if (!PropData::GetMountData(record)) return;
  const auto form = engine::Template::Find(fmt::format("Mount/{}", PropName(record.propID)));
  if (!form) return;
  auto& body = form->Instantiate(slot.Position(), slot.Rotation(), &slot).Require<MountAI>();
  body.navMeshAgent->Warp(slot.Position());
  body.SetData(record);
}

// Also takes a null body, as `MountRest` may pass one, and then answers false.
bool IsCurrentMount(const MountAI* body) {
  const MountCtrl* current = ThePlayer().currentMount;
  return current && current->mountAI == body;
}

/// The HUD's mount buttons would act on nothing from here on.
void ForgetCurrentMount() {
  ThePlayer().currentMount = nullptr;
  EventListener::Dispatch(PathData::Event_UpdateRideButtonUpActive, false, false);
  EventListener::Dispatch(PathData::Event_UpdateFollowButtonUpActive, false);
  EventListener::Dispatch(PathData::Event_UpdateExitFollowButtonUpActive, false);
}

void RedrawAndSave(bool isReleased) {
  EventListener::Dispatch(PathData::Event_UpdateMountPanel, isReleased);
  SaveProgress();
}

}  // namespace

// Multiplying instead of dividing avoids rounding: 1 of 3 is compared as 100 against 3 times the
// percentage. The `LL` keeps the left side from overflowing, and a mount exactly on the limit is
// weak.
bool MountManager::IsWeak(int hp, int maxHp) { return hp * 100LL <= maxHp * kWeakPercent; }

bool MountManager::IsWeak(const MountSaveData& record) {
  const MapAssetsZooData* row = PropData::GetMountData(record);
  // A record without a data row counts as weak, so `InitMountList` drops it from the mounts sent
  // out.
  return !row || IsWeak(record.hp, row->hp);
}

void MountManager::AddMount(PropID propID, bool isDebug) const {
  const MapAssetsZooData* row = GetMountData(propID);
  if (!row) return engine::Log("传入的道具不是zooID，或者数据不存在");

  Records& owned = Progress().MountSaveDataList;
  // The count is taken before the record is added, so the first mount's ID ends in "-0".
  const std::string soleID = fmt::format("{}{}-{}", CalculateUtils::GetSoleID(), PropName(propID), owned.size());
  const auto record = owned.emplace_back(std::make_shared<MountSaveData>(propID, row->hp, row->lv, soleID));

  const auto slots = PenSlots();
  // The first slot without children is the free one.
  const auto freeSlot = std::ranges::find(slots, 0, &Node::ChildCount);
  if (!isDebug && freeSlot != slots.end()) BuildBody(*record, **freeSlot);
  SaveProgress();
  // Does nothing when no body was built, as with a debug mount or a full pen: the mount is then
  // owned but not sent out.
  SendOut(soleID);
}

void MountManager::InitMountList() const {
  if (!GameScene::instance->mountPointList) return;
  const auto slots = PenSlots();
  const Records& owned = Progress().MountSaveDataList;
  // Records and slots are paired by index, so with five mounts and three slots the last two get no
  // body.
  for (std::size_t i = 0; i < std::min(owned.size(), slots.size()); ++i) BuildBody(*owned[i], *slots[i]);

  Records& current = Progress().CurrentMounts;
  // Has to follow the building above, or every mount would be found without a body and dropped.
  std::erase_if(current, [](const auto& record) { return IsWeak(*record) || !FindBody(record->soleID); });
  for (const auto& record : current) SetCurrentMount(record->soleID);
  SaveProgress();
}

void MountManager::SendOut(std::string_view soloID) const {
  const auto record = GetMountSaveData(soloID);
  if (!record || !FindBody(soloID)) return;
  // A mount already out is not listed twice, but it still gets its Follow order again below.
  if (!FindInCurrentMounts(soloID)) Progress().CurrentMounts.push_back(record);
  SetCurrentMount(soloID);
}

void MountManager::SetCurrentMount(std::string_view soloID) const {
  RedrawAndSave(false);
  MountAI* body = FindBody(soloID);
  // A ridden body is under the player already, and a Follow order would enable the navigation
  // agent that riding has switched off.
  if (!body || body->isRide) return;
  // The current mount keeps its place; any other is repositioned before it follows.
  if (!IsCurrentMount(body)) body->UpdatePos();
  body->SetMountOrder(Order::Follow);
}

void MountManager::MountRest(std::string_view soloID) const {
  MountAI* body = FindBody(soloID);
  if (body && body->isRide) return UI().ShowToast("当前坐骑正在骑乘中,无法休息", true);
  if (IsCurrentMount(body)) ForgetCurrentMount();

  std::erase_if(Progress().CurrentMounts, [soloID](const auto& record) { return record->soleID == soloID; });
  // Entering Home takes it off the follower list, and on arrival it is ordered to stay. One that
  // follows nobody is left as it is.
  if (body && body->IsFollower()) body->SetMountState(MountAIState::Home);
  RedrawAndSave(false);
}

// Creatures that were after the body fall back on the player once it is gone.
void MountManager::RemoveMount(std::shared_ptr<MountSaveData> record) const {
  // The pointer is taken by value, so the record outlives its removal from the list and its ID can
  // still be read below.
  std::erase(Progress().MountSaveDataList, record);
  if (MountAI* body = FindBody(record->soleID)) {
    if (IsCurrentMount(body)) ForgetCurrentMount();
    // Taken off the list before it is destroyed, so that the list keeps no entry for a body that
    // is gone.
    std::erase(ThePlayer().followList, body);
    body->GetNode().Destroy();
  }
  RedrawAndSave(true);
}

void MountManager::AddMountHP(std::string_view soloID, int value) const {
  if (MountAI* body = FindBody(soloID)) body->SetHp(value);
}

void MountManager::UpdateMountPos(engine::Vec3 pos) const {
  for (const MountAI* body : ThePlayer().followList) {
    // A ridden mount is skipped because its agent is off and it moves with its rider.
    if (body && !body->IsDead() && !body->isRide) body->navMeshAgent->Warp(pos);
  }
}

void MountManager::AddSaveMountListCount() const {
  // A pen of level 2 gives 6 places.
  Progress().mountListCount = BuildMananger::instance->GetNativeBuildLv(PropID::B_Rail) * kMountsPerPenLevel;
}

void MountManager::MountUpgrade(const MountSaveData& record) const {
  if (record.lv >= kHighestLevel) return UI().ShowToast("已达到最高等级", true);
  RedrawAndSave(false);
  UI().ShowToast("进化成功", true);
}

std::shared_ptr<MountSaveData> MountManager::GetMountSaveData(std::string_view soloID) const {
  return FindRecord(Progress().MountSaveDataList, soloID);
}

std::shared_ptr<MountSaveData> MountManager::GetCurrentMountSaveData(std::string_view soloID) const {
  return FindRecord(Progress().CurrentMounts, soloID);
}

bool MountManager::FindInCurrentMounts(std::string_view soloID) const {
  return GetCurrentMountSaveData(soloID) != nullptr;
}

const MapAssetsZooData* MountManager::GetMountData(PropID propID) const { return PropData::GetZooData(propID); }

int MountManager::GetClickMount(std::string_view soloID) const {
  const MountAI* body = FindBody(soloID);
  // The place of the body's slot among its siblings, counted from 0, or -1 for a mount without a
  // body.
  return body ? body->GetNode().Parent()->SiblingIndex() : -1;
}

}  // namespace game
