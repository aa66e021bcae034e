/*
 * Holds the behaviour of buttons, toggles and sliders: pointer events change a control's state,
 * the state is shown on linked nodes, and signals tell the game. Toggles and sliders update their
 * look before they signal, so listeners find the control already showing its new state. Linked
 * parts are optional and are tested before use.
 */
#include "engine/ui/controls.h"

namespace engine::ui {

void Button::Describe(Fields<Button>& fields) {
  fields.Add("interactable", &Button::interactable).Add("sinks", &Button::sinks).Add("onClick", &Button::onClick);
  fields.Add("onPress", &Button::onPress).Add("onRelease", &Button::onRelease);
}

void Button::OnPointerDown(const PointerEvent& event) {
  // One finger holds the button at a time; further presses are ignored until that finger is let
  // go.
  if (!interactable || finger) return;
  finger = event.fingerId;
  underFinger = true;
  onPress();
}

void Button::OnPointerUp(const PointerEvent& event) {
  if (finger == event.fingerId) LetGo();
}

void Button::LetGo() {
  // The finger is cleared before the signal, so lifting it and then disabling the button gives one
  // release, not two.
  if (std::exchange(finger, std::nullopt)) onRelease();
}

void Button::OnPointerClick(const PointerEvent& /*event*/) {
  if (interactable) onClick();
}

void Toggle::Describe(Fields<Toggle>& fields) {
  fields.Add("isOn", &Toggle::isOn).Add("interactable", &Toggle::interactable).Add("onLook", &Toggle::onLook);
  fields.Add("label", &Toggle::label).Add("onColor", &Toggle::onColor).Add("offColor", &Toggle::offColor);
  fields.Add("onChanged", &Toggle::onChanged);
}

void Toggle::SetOn(bool on) {
  // Switching off is refused while no other toggle of the group is on. Without a group it always
  // goes through.
  if (on || !IsLastOfGroupOn()) Become(on, true);
}

void Toggle::SetOnSilently(bool on) { Become(on, false); }

void Toggle::OnPointerClick(const PointerEvent& /*event*/) {
  if (interactable) SetOn(!isOn);
}

std::vector<Handle<Toggle>> Toggle::Rivals() const {
  std::vector<Handle<Toggle>> rivals;
  const auto* group = GetNode().GetInParents<ToggleGroup>();
  if (!group) return rivals;
  for (Toggle* other : group->GetNode().GetAllInChildren<Toggle>(true)) {
    // The nearest group must match, which leaves out toggles that belong to a group nested inside
    // this one.
    if (other != this && other->isOn && other->GetNode().GetInParents<ToggleGroup>() == group) rivals.push_back(other);
  }
  return rivals;
}

bool Toggle::IsLastOfGroupOn() const { return GetNode().GetInParents<ToggleGroup>() && Rivals().empty(); }

void Toggle::Become(bool on, bool tell) {
  if (on == isOn) return;
  isOn = on;
  if (on) {
    // Rivals signal first: with A on, turning B on sends A's false and then B's true. They are
    // handles because a listener may destroy one of them.
    for (Toggle* rival : Rivals()) {
      if (rival) rival->Become(false, tell);
    }
  }
  ShowState();
  if (tell) onChanged(on);
}

void Toggle::ShowState() {
  if (onLook) onLook->SetActive(isOn);
  if (label) label->color = isOn ? onColor : offColor;
}

void Slider::Describe(Fields<Slider>& fields) {
  fields.Add("min", &Slider::min).Add("max", &Slider::max).Add("value", &Slider::value);
  fields.Add("wholeNumbers", &Slider::wholeNumbers).Add("fill", &Slider::fill).Add("knob", &Slider::knob);
  fields.Add("onChanged", &Slider::onChanged);
}

void Slider::OnLoaded() { value = Allowed(value); }

float Slider::Allowed(float wanted) const {
  // `std::clamp` needs ordered bounds; if `max` is below `min`, every value becomes `min`.
  return std::clamp(wholeNumbers ? std::round(wanted) : wanted, min, std::max(min, max));
}

void Slider::SetValue(float wanted) {
  const float before = std::exchange(value, Allowed(wanted));
  ShowValue();
  if (value != before) onChanged(value);
}

void Slider::SetRange(float newMin, float newMax) {
  min = newMin;
  max = newMax;
  // Fits the old value to the new range: 8 in 0 to 10 becomes 5 in 0 to 5, and `onChanged` is
  // told.
  SetValue(value);
}

Box2 Slider::Travel(Box2 box) const {
  // Half the knob's width is kept free at both ends, so that the knob stays inside the box.
  const Vec2 inset{knob ? knob->Size().x / 2 : 0, 0};
  return {box.min + inset, box.max - inset};
}

void Slider::OnDrag(const PointerEvent& event) {
  const Box2 travel = Travel(BoxOf(&GetNode()));
  // With no room to travel, the division below would be by zero or turn the direction round.
  if (travel.Size().x <= 0) return;
  SetValue(Lerp(min, max, (ScreenToNode(GetNode(), event.position).x - travel.min.x) / travel.Size().x));
}

void Slider::ShowValue() {
  const float share = max > min ? (value - min) / (max - min) : 0;
  if (fill) fill->fillAmount = share;
  if (!knob) return;
  Node& node = knob->GetNode();
  const Box2 travel = Travel(BoxOf(node.Parent()));
  // Places the knob's centre, not its pivot: for a centre at 45 and a local box centred on 5, the
  // node goes to 40.
  const float x = Lerp(travel.min.x, travel.max.x, share) - knob->LocalBox().Center().x;
  // This runs after every frame, so the position is written only when it differs.
  if (x != node.LocalPosition().x) node.SetLocalPosition({x, node.LocalPosition().y, 0});
}

}  // namespace engine::ui
