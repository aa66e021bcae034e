/*
 * Edits a line of text from the keyboard while the field has the focus, which is a single handle
 * in UiSystem, so focusing one field takes it from another. A click sets it; each frame a focused
 * field applies its keys through SetText, and ShowText then refreshes label, placeholder and
 * caret.
 */
#include "engine/core/text.h"
#include "engine/platform/platform.h"
#include "engine/ui/controls.h"
#include "engine/ui/ui_system.h"

namespace engine::ui {
namespace {

constexpr double kBlinkSeconds = 1;

}  // namespace

void TextField::Describe(Fields<TextField>& fields) {
  fields.Add("label", &TextField::label).Add("placeholder", &TextField::placeholder).Add("text", &TextField::text);
  fields.Add("maxLength", &TextField::maxLength).Add("digitsOnly", &TextField::digitsOnly);
  fields.Add("onChanged", &TextField::onChanged);
}

bool TextField::IsAnyFocused() {
  const Component* focus = UiSystem::Current().focus;
  return focus && focus->IsRunning();
}

bool TextField::IsFocused() const { return IsRunning() && UiSystem::Current().focus.Get() == this; }

void TextField::SetText(std::string newText) {
  if (newText == text) return;
  text = std::move(newText);
  ShowText();
  onChanged(text);
}

void TextField::OnLoaded() { ShowText(); }

void TextField::OnPointerClick(const PointerEvent& /*event*/) { UiSystem::Current().focus = this; }

void TextField::OnFrame() {
  if (IsFocused()) TakeKeys();
  // Runs without a text change too, since the caret blinks and the focus may have moved elsewhere.
  ShowText();
}

void TextField::TakeKeys() {
  const Input& input = GetInput();
  std::u32string characters = DecodeUtf8(text);
  // Decoding first makes Backspace remove a whole code point rather than one byte of it; maxLength
  // counts code points as well.
  if (input.WasKeyPressed(Key::Backspace) && !characters.empty()) characters.pop_back();
  for (const char32_t typed : DecodeUtf8(input.TypedText())) {
    const bool allowed = digitsOnly ? typed >= U'0' && typed <= U'9' : typed >= U' ';
    if (allowed && std::ssize(characters) < maxLength) characters += typed;
  }
  // The focus goes before SetText, so a final change is already reported by an unfocused field.
  if (input.WasKeyPressed(Key::Return) || input.WasKeyPressed(Key::Escape)) UiSystem::Current().focus = nullptr;
  SetText(EncodeUtf8(characters));
}

void TextField::ShowText() {
  if (placeholder) placeholder->SetActive(text.empty() && !IsFocused());
  if (!label) return;
  label->SetText(text);
  label->showsCaret = IsFocused() && std::fmod(RealTime(), kBlinkSeconds) < kBlinkSeconds / 2;
}

}  // namespace engine::ui
