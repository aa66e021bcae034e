/*
 * Checks the shop, the packs and the gift bags, which are paid for with gold or with a video. A
 * purchase goes straight into the pocket, while packs and item bags go to the mail box and the
 * reward dialog says so. Screens are opened by taps on the HUD or directly through UI(), and
 * CompleteVideo gives the answer on which the reward waits.
 */
#include "progression/progression_test.h"
#include "progression/rewards/reward_type.h"
#include "world/hud/game_panel.h"
#include "world/scene/game_scene.h"

namespace game {
namespace {

using ShopTest = ProgressionTest;

TEST_F(ShopTest, AnOfferNeedsItsPriceAndRoomAndCountsForNoMission) {
  const ShopDataJsonData& offer = PropData::shopData[0];
  player.Tap("GamePanel/shop_bt");
  // One gold too few stops the first tap and a full pocket the second. Only with the exact price
  // and a free slot does the third go through, which leaves 0 gold.
  Progress().gold = offer.price - 1;
  player.Tap("panels/content/0");
  Progress().gold = offer.price;
  FillPocket();
  player.Tap("panels/content/0");
  EXPECT_EQ(Count(offer.propID), 0);

  KnapsackManager::DestroyProp(*Pocket().Slot(0));
  player.Tap("panels/content/0");
  EXPECT_EQ(Count(offer.propID), offer.count);
  EXPECT_EQ(Label("panels/goldText"), "0");
  // Bought items are not recorded as obtained, so a purchase cannot advance a mission.
  EXPECT_THAT(Progress().propTypeDataList, testing::IsEmpty());
}

TEST_F(ShopTest, ThePackScreenStaysOnItsPageForAnUnknownName) {
  // The order of the cases matters: the unknown name has to leave the page of the case before,
  // food, in place even though the screen was hidden in between.
  for (const auto& [asked, shown] : {std::pair{"", "material"}, {"food", "food"}, {"nowhere", "food"}}) {
    const engine::Node& screen = UI().ShowCoreSystemPanel("TopUpPanel", asked);
    // The page on show is the last child, which is how the test tells it from the others.
    EXPECT_EQ(screen.LastChild().Name(), shown);
    EXPECT_TRUE(screen.LastChild().IsActiveInScene());
    EXPECT_TRUE(player.Find(std::string("selection_system/") + shown)->Require<engine::ui::Toggle>().IsOn());
    UI().HideCoreSystemPanel();
  }
}

TEST_F(ShopTest, ADailyPackIsEarnedOnceAndTakesItsButtonOffTheHud) {
  UI().ShowCoreSystemPanel("TopUpPanel", "dailyGiftBag");
  for (int i = 0; i < 2; ++i) {
    Click("pack18/get_bt");
    CompleteVideo();
  }
  // Two requests were answered, yet the mail holds one entry for each item of the pack and no
  // more.
  EXPECT_EQ(SavedMail().size(), PropData::payDataConfigs[18].propIDArr.size());
  EXPECT_THAT(SavedSettings().payGiftBag, testing::ElementsAre(false, true, false, false));
  EXPECT_EQ(Label("pack18/get_bt/Text"), "已获取");
  EXPECT_FALSE(GameScene::instance->gamePanel->giftBag_bts->Child(0).IsActiveSelf());
}

TEST_F(ShopTest, APackBeyondTheDailyOnesIsUnlimited) {
  // Gives the pack made below, with id 21, a row to pay from by repeating the first one. Two
  // videos then leave two entries in the mail, as no claim is remembered for it.
  PropData::payDataConfigs.push_back(PropData::payDataConfigs[0]);
  engine::Node& page = UI().ShowCoreSystemPanel("TopUpPanel").LastChild();
  engine::Template::FromYaml("extra", "{extends: UI/SinglePack, with: {id: 21}}")->Instantiate(&page);
  for (int i = 0; i < 2; ++i) {
    Click("extra(Clone)/get_bt");
    CompleteVideo();
  }
  EXPECT_EQ(SavedMail().size(), 2U);
}

TEST_F(ShopTest, ALongPressOnAPacksItemDescribesIt) {
  UI().ShowCoreSystemPanel("TopUpPanel", "material");
  player.Wait(0.2);
  const engine::Vec2 icon = playtest::CenterOf(*player.Find("pack0/img"));
  // The finger is held down by hand because a tap would lift it. Nothing shows after 0.4 seconds,
  // the description is there after 0.6, and lifting the finger takes it away.
  player.Touch(engine::TouchPhase::Began, 0, icon);
  player.Wait(0.4);
  EXPECT_FALSE(player.IsActive("DescriptionPanel"));
  player.Wait(0.2);
  EXPECT_TRUE(player.IsActive("DescriptionPanel"));
  player.Touch(engine::TouchPhase::Ended, 0, icon);
  EXPECT_FALSE(player.IsActive("DescriptionPanel"));
}

TEST_F(ShopTest, AnItemBagIsTheOneThatItsVideoWasAskedFor) {
  player.Tap("GamePanel/weapon_bt");
  player.Tap("WeaponGiftBag/getButton");
  // Another bag is brought up while the video runs. The mail must still receive the weapons that
  // were asked for, not the food.
  UI().ShowGiftBag(RewardType::FoodGiftBag);
  CompleteVideo();
  EXPECT_EQ(
      SavedMail(),
      (Items{{W_Iron_Axe, 1}, {W_Iron_PickAxe, 1}, {W_Mack, 1}, {W_Hand_Gun, 1}, {W_Shot_Gun, 1}, {C_Bandage, 3}}));
  // Confirming the dialog only closes it: the items stay in the mail and the pocket stays empty.
  player.Tap("RewardPanel/ok_bt");
  EXPECT_THAT(ItemsIn(Pocket()), testing::IsEmpty());
  EXPECT_FALSE(player.IsActive("GamePanel/weapon_bt"));
}

TEST_F(ShopTest, WhatIsMailedSaysThatItWaitsInTheMailBox) {
  const struct {
    std::string_view what;
    std::function<void()> earn;
    bool isMailed;
  } cases[] = {
      {"an item bag",
       [this] {
         player.Tap("GamePanel/material_bt");
         EXPECT_TRUE(player.IsActive("MaterialGiftBag/mailNote")) << "the bag does not say where its items go";
         player.Tap("MaterialGiftBag/getButton");
         CompleteVideo();
       },
       true},
      {"a daily pack",
       [this] {
         UI().ShowCoreSystemPanel("TopUpPanel", "dailyGiftBag");
         for (int i = 0; i < 2; ++i) {
           Click("pack18/get_bt");
           CompleteVideo();
         }
         UI().HideCoreSystemPanel();
       },
       true},
      {"a list granted into the pocket", [] { UI().ShowRewardPanel({PropID::M_Wood}, {3}, nullptr, false, true); },
       false},
  };
  for (const auto& [what, earn, isMailed] : cases) {
    earn();
    player.WaitFor("RewardPanel");
    EXPECT_EQ(player.IsActive("RewardPanel/mailNote"), isMailed) << what;
    player.Tap("RewardPanel/ok_bt");
    // Lets the dialog finish closing, since a list that arrives earlier would wait behind it.
    player.Wait(1);
  }
}

TEST_F(ShopTest, ThePocketRowIsAnnouncedOnlyWhenItWasAdded) {
  // The case without room runs first, so no announcement from a successful round can be on screen
  // when its absence is checked.
  for (const bool hasRoom : {false, true}) {
    const int slots = Pocket().SlotCount();
    Pocket().maxRow = Pocket().row + 1;
    UI().ShowGiftBag(RewardType::AddKnapsackGiftBag);
    player.Tap("AddKnapsackGiftBag/getButton");
    // The limit drops after the video was asked for, so the room has to be checked again at its
    // end. With room the pocket grows by one row of 5 slots, and the bag's panel closes in both
    // cases.
    if (!hasRoom) Pocket().maxRow = Pocket().row;
    CompleteVideo();
    EXPECT_EQ(Pocket().SlotCount(), slots + (hasRoom ? 5 : 0));
    EXPECT_EQ(player.IsActive("PopUpPanel"), hasRoom);
    EXPECT_FALSE(player.IsActive("GiftBagPanel"));
  }
}

}  // namespace
}  // namespace game
