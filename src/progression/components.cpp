/*
 * Makes the components of the progression folders known to the engine under their names: missions,
 * tutorial, rewards, shop and lottery. Everything happens in one function that ties each class to
 * a string and keeps no state of its own. General components that these panels rely on, such as
 * ModelRoteteCtrl, are not registered here.
 */
#include "app/components.h"

#include "progression/lottery/jackpot_panel.h"
#include "progression/lottery/main_box_assets.h"
#include "progression/lottery/my_stery_model3d_ctrl.h"
#include "progression/lottery/mystery_box_panel.h"
#include "progression/missions/mission_manager.h"
#include "progression/missions/misson_guide.h"
#include "progression/missions/task_panel.h"
#include "progression/rewards/ddol.h"
#include "progression/rewards/mail_panel.h"
#include "progression/rewards/purse_view.h"
#include "progression/rewards/reward_panel.h"
#include "progression/rewards/signin_panel.h"
#include "progression/rewards/timer_reward.h"
#include "progression/shop/gift_bag_panel.h"
#include "progression/shop/pay_single_data.h"
#include "progression/shop/shop_panel.h"
#include "progression/shop/top_up_panel.h"
#include "progression/tutorial/guidance_event_penetrate.h"
#include "progression/tutorial/guidance_mananger.h"

namespace game {

void RegisterProgressionComponents() {
  using engine::RegisterComponent;
  // Each string repeats the spelling of its class, odd ones such as MissonGuide included. Renaming
  // a class therefore does not change the name it is registered under.
  RegisterComponent<MissionManager>("MissionManager");
  RegisterComponent<MissonGuide>("MissonGuide");
  RegisterComponent<TaskPanel>("TaskPanel");
  RegisterComponent<GuidanceMananger>("GuidanceMananger");
  RegisterComponent<GuidanceEventPenetrate>("GuidanceEventPenetrate");
  RegisterComponent<RewardPanel>("RewardPanel");
  RegisterComponent<SigninPanel>("SigninPanel");
  RegisterComponent<MailPanel>("MailPanel");
  RegisterComponent<TimerReward>("TimerReward");
  RegisterComponent<PurseView>("PurseView");
  // The name leaves out the namespace, so a class called DDOL in another namespace would clash
  // with it.
  RegisterComponent<ad::DDOL>("DDOL");
  RegisterComponent<ShopPanel>("ShopPanel");
  RegisterComponent<TopUpPanel>("TopUpPanel");
  RegisterComponent<PaySingleData>("PaySingleData");
  RegisterComponent<PayItem>("PayItem");
  RegisterComponent<GiftBagPanel>("GiftBagPanel");
  RegisterComponent<MysteryBoxPanel>("MysteryBoxPanel");
  RegisterComponent<MySteryModel3DCtrl>("MySteryModel3DCtrl");
  // This class shares a header with MySteryModel3DCtrl, which is why it has no include of its own
  // above.
  RegisterComponent<MySteryBox3D>("MySteryBox3D");
  RegisterComponent<JackpotPanel>("JackpotPanel");
  RegisterComponent<MainBoxAssets>("MainBoxAssets");
}

}  // namespace game
