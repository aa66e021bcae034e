#pragma once

#include <deque>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/node.h"
#include "framework/events/event_listener.h"
#include "framework/items/prop_id.h"
#include "world/maps/trace_type.h"

namespace engine::ui {
class GridLayout;
class ScrollView;
}  // namespace engine::ui

namespace game {

class GameScene;
class GiftBagPanel;
class KnapsackList;
class Toast;
class UI_Ctrl;
class Prop;
struct LotteryData;
enum class RewardType;

/// A question; an item's picture with a count; a question whose OK plays a video.
enum class PopUpType { HINT, IMG, RADIO };

/// Opens, finds and hides panels, and tells the player things. It keeps no stack: the panels are the children of
/// "Canvas", made from "UIPanel/" + name when first asked for and drawn in child order.
class UIManager : public engine::Component {
 public:
  using EventCallBack = EventListener::EventCallBack;

  /// A screen-edge trace and what it points to.
  struct Trace {
    engine::Handle<engine::Node> target;
    engine::Handle<engine::Node> image;
  };

  static inline engine::Handle<UIManager> instance;

  /// A touch that begins this soon after a panel has gone was aimed at the panel, and reaches nothing beneath it.
  /// People take about a quarter of a second to react to what they see, so no tap meant for what the panel uncovered
  /// can begin sooner, and a quick player never waits for this.
  static constexpr double kTouchesHeldAfterPanel = 0.25;

  static void Describe(engine::Fields<UIManager>& fields);
  void OnCreate() override;
  void OnFrame() override;
  void OnAfterFrame() override;

  // Panels

  engine::Node& Canvas();
  /// Finds or makes the panel and activates it. One that is closing opens again; one that is open stays as it is.
  engine::Node& ShowUIPanel(std::string_view panelName);
  /// The same, giving the panel's component.
  template <class Panel>
  Panel& ShowUIPanel(std::string_view panelName) {
    return ShowUIPanel(panelName).Require<Panel>();
  }
  /// Finds or makes the panel and opens it inside `holder`, where it cannot be found by name.
  engine::Node& HostUIPanel(std::string_view panelName, engine::Node& holder);
  /// Null when there is no such panel.
  engine::Node* HidePnael(std::string_view panelName);
  /// The panel, shown or not; null when it was never made or is hosted in the tabbed frame.
  engine::Node* GetExistUIPanel(std::string_view uiPanelName);
  /// Covers the screen so that nothing can be touched.
  void KeepOutAllPanel(bool isKeepOut);

  /// Whether a modal panel (`UI_Ctrl::modal`) is on the screen, closing ones included.
  bool IsModalOpen() const;
  /// The modal panel drawn on top, or null.
  UI_Ctrl* TopModal() const;
  /// Whether a modal panel or a window that holds the turns (`UI_Ctrl::holdsTurns`) is up, so that what comes by
  /// itself waits.
  bool HoldsTurns() const;
  /// Whether a panel on the screen is still opening (`UI_Ctrl::IsOpening`).
  bool IsPanelOpening() const;
  /// How a panel that comes by itself takes its turn.
  enum class Turn {
    /// After those asked before it.
    InOrder,
    /// Before every other that waits: what the player has to answer at once, such as his death.
    First,
    /// What the player did not ask for and need not see now, such as an offer: it lets every other go first and
    /// waits for a calm moment besides, so that it neither follows hard on a dialog nor stops him in his stride.
    WhenCalm,
    /// After those asked before it, once the player no longer stands at the body of a creature that he has felled
    /// with its loot or taming offered: news that came as he pressed for the loot would take his press.
    AfterTheAction,
  };
  /// A moment is calm when nothing else has come for this long and the player has been at nothing: he has not
  /// touched the screen, walked, acted or fought, carried no building to put down, no screen of his has been open, no
  /// button offered him something at hand, no creature near him has fought or lain fainted, and the lesson has not
  /// pointed him at something to press. It is longer than the pauses between a claim and the lines that follow it,
  /// and than a player's pause to look round before he goes on with what he was doing.
  static constexpr double kCalmSeconds = 4;
  /// A creature this near the player that fights, flees or lies fainted has his attention.
  static constexpr float kCreatureAtHandMetres = 15;
  /// How often the creatures are looked over while none was at hand at the last look and no offer waits. What counts
  /// is the moment the last one leaves the player, and that is seen to the frame, since they are looked over every
  /// frame while one is at hand, as while an offer waits. Only one that comes and goes between two looks goes unseen.
  static constexpr double kCreatureLookSeconds = 0.25;

  /// Runs `open`, which opens a panel that comes by itself, at once when nothing holds the turns (`HoldsTurns`), the
  /// player is in no fight (`IsPlayerInAFight`) and none waits; otherwise when the panels before it have closed and the
  /// fight is over, one at a time. The player's death alone (`Turn::First`) waits for no window of his own and for no
  /// fight, only for a modal panel. A request whose `key` is waiting already is dropped. The panel takes no touch that
  /// begins while its window grows or just after (`kTouchesHeldAfterPanel`), nor does anything else: such a touch was
  /// aimed at what was there before. Its close button alone works from the moment it is seen. An offer
  /// (`Turn::WhenCalm`) holds back no touch: one that begins while its window grows or just after makes it go at once,
  /// unused, to wait first among the offers for the next calm moment, and goes on to what it was aimed at.
  void OpenInTurn(EventCallBack open, std::string key = {}, Turn turn = Turn::InOrder);
  bool IsWaitingTurn(std::string_view key) const;
  /// Whether the player is in a fight: he struck a creature or was struck a moment ago
  /// (`PlayerCtrl::kFightLingersSeconds`), or a wild creature near him makes for its foe or strikes. A panel that came
  /// now would cover the creature and take the press meant for his weapon.
  static bool IsPlayerInAFight();
  /// Whether a modal panel that came by itself is up, or one waits to come. The player can do nothing in the world
  /// meanwhile, so what he has to be quick about does not run down.
  bool HoldsThePlayer() const;

  /// Opens the tabbed frame with that screen in it. `payPanelName` is the page of "TopUpPanel".
  engine::Node& ShowCoreSystemPanel(std::string_view panelName, std::string_view payPanelName = {});
  void HideCoreSystemPanel();

  // Messages

  /// Toasts take turns. While it is another's turn a strict one is dropped and any other waits.
  void ShowToast(std::string str, bool isAstrict);
  void ShowPopUpPanel(PopUpType popUIType, std::string hint, EventCallBack cancelCallBack, EventCallBack okCallBack);
  void ShowPopUpPanel(PopUpType popUIType, std::string_view skin, int count, EventCallBack cancelCallBack,
                      EventCallBack okCallBack);
  /// The HUD's speech bubble.
  void ShowDialog(std::string text);
  void ShowRamdonDialog(const std::vector<std::string>& textArr);
  /// The story dialog, a page for each text, in its turn.
  void ShowDialogPanel(std::vector<std::string> textArr);

  // Other screens

  /// With `isShowMty` the player claims the items on the panel; otherwise it only shows what the caller grants.
  /// A request waits while another reward is unclaimed. One for the main mission `missionID` is dropped when that
  /// mission's reward is already waiting, shown or claimed.
  void ShowRewardPanel(std::vector<PropID> propIDArr, std::vector<int> countArr, EventCallBack getSucceedCall,
                       bool isShowMty, bool isMissionReward, std::optional<int> missionID = std::nullopt);
  /// Null when the bag would add a row to a pocket that has all its rows.
  GiftBagPanel* ShowGiftBag(RewardType rewardType);
  /// The tooltip of an item beside what was pressed, off that and off what else the player reads there (in pixels).
  void ShowDescriptionPanel(const Prop& prop, const engine::Box2& pressed,
                            std::span<const engine::Box2> keepClear = {});
  void ShowPickupAssetsPanel(PropID propID);
  void ShowUpgradePanel();
  void ShowUpgradeProgressPanel(PropID propID, std::string msg, EventCallBack callBack);
  void ShowJackpotPanel(const std::vector<LotteryData>& lotterData);
  /// The card of a creature, in its turn.
  void ShowZooMsgPanel(PropID propID, bool isNew);

  /// Scrolls so that cell `posIndex`, counted from 1, of a grid with `row` cells in a row comes into view.
  static void ScrollRectSpecificPosition(engine::ui::GridLayout& gridLayoutGroup, int posIndex, float row,
                                         engine::ui::ScrollView& scrollRect);

  // Traces

  void AddUITrace(engine::Node& targetSprite3D, TraceType traceType);
  /// Ignores a target without a trace, and null.
  void RemoveUITrace(const engine::Node* targetSprite3D);
  bool HasUITrace(const engine::Node& targetSprite3D) const;

  /// Whether a long press shows an item's description.
  bool isShowMsgPanel = true;
  /// One for each target; the HUD adds them.
  std::vector<Trace> traceUIList;
  /// The item list whose cell was last made or tapped.
  engine::Handle<KnapsackList> currentKnapsackList;

 private:
  /// Where toasts stand: lines upwards from `base`, in canvas units.
  struct ToastColumn {
    engine::Vec2 base{0};
    int lines = 0;
    friend bool operator==(const ToastColumn&, const ToastColumn&) = default;
  };
  /// What the last search for the toasts' place read, and what it found. The screen seldom changes while toasts show,
  /// and over a window that fills it the search tries thousands of places, so it runs again only when what it reads
  /// has changed.
  struct ToastPlaceSearch {
    engine::Vec2 canvasSize{0};
    engine::Vec2 toastSize{0};
    std::vector<ToastColumn> free;
    std::vector<engine::Box2> parts;
    std::vector<engine::Box2> content;
    std::vector<engine::Box2> boards;
    ToastColumn found;
    friend bool operator==(const ToastPlaceSearch& a, const ToastPlaceSearch& b) {
      return a.canvasSize == b.canvasSize && a.toastSize == b.toastSize && a.free == b.free && a.parts == b.parts &&
             a.content == b.content && a.boards == b.boards;
    }
  };

  void ForgetScene();
  void TakeShowToast();
  engine::Node& TakeToast();
  /// Where the toasts stand: beside the modal panel's window, and only on lines clear of the top panel's title, buttons
  /// and content and of the HUD's buttons and speech bubble; over a window that fills the screen, in its margin or on
  /// the bare part of a board.
  ToastColumn FindToastColumn(const Toast& toast);
  ToastColumn SearchToastColumn(const ToastPlaceSearch& search);
  /// The places beside the modal panel's window, the roomier first, or the toasts' usual place.
  std::vector<ToastColumn> FindFreeColumns(const Toast& toast);
  std::vector<Toast*> ShownToasts() const;
  /// Toasts are drawn over every panel, one that opened after them too.
  void KeepToastsOnTop();
  void KeepToastsClear();

  struct Waiting {
    EventCallBack open;
    std::string key;
    Turn turn;
  };

  void TakeTurn(Waiting waiting);
  /// A touch begins: an offer that has only just opened makes way for it.
  void MakeWayForTouch();
  bool IsCalm();
  /// Whether a creature at hand holds the player's attention, looked at only as often as it can matter.
  bool IsCreatureAtHand(const GameScene& scene, engine::Vec3 position);

  engine::Handle<engine::Node> canvas;
  std::deque<Waiting> turns;
  /// The modal panels that turns have opened, while they are up.
  std::vector<engine::Handle<UI_Ctrl>> unbidden;
  /// The offer that opened last, while a touch would still make it go: its panel, how to open it again, and until when
  /// in real time.
  struct FreshOffer {
    engine::Handle<UI_Ctrl> panel;
    Waiting again;
    double until = 0;
  };
  std::optional<FreshOffer> freshOffer;
  /// Game time at which the moment stopped being calm.
  double lastStir = 0;
  /// What the last look over the creatures found, and when the next is due.
  bool wasCreatureAtHand = false;
  double nextCreatureLook = 0;
  std::vector<engine::Handle<engine::Node>> toastList;
  /// Whether the next toast may show.
  bool isShowToast = true;
  /// The toasts that wait, oldest first.
  std::vector<std::string> toastCallList;
  /// The lowest line of the column that the toasts on the screen stand in.
  engine::Vec2 toastBase{0};
  ToastPlaceSearch lastToastSearch;
  engine::TaskHandle dialogTimer;
};

inline UIManager& UI() { return *UIManager::instance; }

}  // namespace game
