/*
 * Binds component classes to the string names they are registered under, all in one call of
 * `RegisterWorldComponents`. Each string repeats its class's C++ name, but the compiler doesn't
 * compare the two: a class renamed without its string still builds and stays registered under the
 * old name. Components are passed as types, through the template argument, while the state hook at
 * the end is passed as an object.
 */
#include "app/components.h"

#include "world/camera/camera_controls.h"
#include "world/camera/see_through.h"
#include "world/display/damage_display.h"
#include "world/display/head_hp_panel.h"
#include "world/effects/effect_ctrl.h"
#include "world/hud/game_panel.h"
#include "world/hud/page_content.h"
#include "world/maps/map_panel.h"
#include "world/maps/screen_ui_trace.h"
#include "world/maps/small_map.h"
#include "world/maps/ui_map_icon3d.h"
#include "world/player/animtor_clip_state.h"
#include "world/player/ease_ctrl.h"
#include "world/player/move_joystick.h"
#include "world/player/weapon_ctrl.h"
#include "world/projectiles/boss_projectiles.h"
#include "world/projectiles/projectile_mover.h"
#include "world/projectiles/projectile_script.h"
#include "world/projectiles/rocket.h"
#include "world/props/prop3d.h"
#include "world/scene/extras.h"
#include "world/scene/game_scene.h"
#include "world/scene/teleport_pad.h"

namespace game {

void RegisterWorldComponents() {
  using engine::RegisterComponent;

  RegisterComponent<GameScene>("GameScene");
  RegisterComponent<TeleportPad>("TeleportPad");
  RegisterComponent<LogoPiece>("LogoPiece");
  RegisterComponent<WeatherManager>("WeatherManager");
  RegisterComponent<LayerCulling>("LayerCulling");
  // This is a different class from `Test` further down. The two names differ only in case, so they
  // stay apart only while names are compared case-sensitively.
  RegisterComponent<test>("test");
  RegisterComponent<Prop3D>("Prop3D");
  RegisterComponent<SeeThrough>("SeeThrough");

  RegisterComponent<PlayerCtrl>("PlayerCtrl");
  RegisterComponent<WeaponCtrl>("WeaponCtrl");
  RegisterComponent<EaseCtrl>("EaseCtrl");
  RegisterComponent<MoveJoystick>("MoveJoystick");
  RegisterComponent<CameraControls>("CameraControls");

  RegisterComponent<GamePanel>("GamePanel");
  RegisterComponent<PageContent_2>("PageContent_2");
  RegisterComponent<SmallMap>("SmallMap");
  RegisterComponent<NavMark>("NavMark");
  RegisterComponent<MapPanel>("MapPanel");
  RegisterComponent<UIMapIcon3D>("UIMapIcon3D");
  RegisterComponent<ScreenUITrace>("ScreenUITrace");

  // `HeadHPPanel` works with the next two: its trail is a `SlowHp`, and it requires a `DamageText`
  // on the node that it takes for a number.
  RegisterComponent<HeadHPPanel>("HeadHPPanel");
  RegisterComponent<SlowHp>("SlowHp");
  RegisterComponent<DamageText>("DamageText");
  RegisterComponent<DamageIndicator>("DamageIndicator");

  RegisterComponent<EffectCtrl>("EffectCtrl");
  RegisterComponent<FixParticlePos>("FixParticlePos");
  RegisterComponent<RpgMove>("RpgMove");
  RegisterComponent<RpgBoomCheck>("RpgBoomCheck");
  RegisterComponent<ProjectileScript>("ProjectileScript");
  RegisterComponent<PowerBallCtrl>("PowerBallCtrl");
  RegisterComponent<PowerBallBoomCheck>("PowerBallBoomCheck");
  RegisterComponent<ThrowProp>("ThrowProp");
  RegisterComponent<Test>("Test");
  RegisterComponent<ProjectileMover>("ProjectileMover");

  // One instance is made here and handed over by shared pointer, so any state kept in it is common
  // to everything that runs this hook.
  engine::RegisterStateHook("AnimtorClipState", std::make_shared<AnimtorClipState>());
}

}  // namespace game
