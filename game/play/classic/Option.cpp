/*
 * Paints and judges one answer button. InitOption resets it for a question, and a press goes
 * through the live level controller, which gets the option back and decides whether it counts. The
 * two click methods serve the two controllers: each lets its controller judge the option, then
 * reads isWin from it to pick sprite and sound. The flash and hint mark are separate nodes toggled
 * independently of that verdict.
 */
#include "game/play/classic/Option.h"

#include <locale.h>
#include <wctype.h>

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/text/Utf8.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/analytics/AnalyticsMsg.h"
#include "game/play/alternate/NewGameControl.h"
#include "game/play/classic/GameControl.h"
#include "game/shell/AudioManager.h"
#include "game/shell/LevelClocks.h"

namespace game {
namespace {

// Bytes of the UTF-8 sequence its lead byte announces (1 for a stray byte).
size_t SequenceLength(unsigned char lead) {
  if (lead >= 0xF0 && lead < 0xF8) return 4;
  if (lead >= 0xE0) return 3;
  if (lead >= 0xC0) return 2;
  return 1;
}

// Unicode case mapping without depending on the process locale: the C.UTF-8 tables of the C library.
char32_t ToUpper(char32_t cp) {
  // Created once on first use and kept for the life of the process. If the locale is unavailable,
  // just ASCII is mapped and other characters pass through unchanged.
  static const locale_t utf8 = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr));
  if (!utf8) return cp < 0x80 ? static_cast<char32_t>(towupper(static_cast<wint_t>(cp))) : cp;
  return static_cast<char32_t>(towupper_l(static_cast<wint_t>(cp), utf8));
}

constexpr float kFlashPulse = 0.6f;

}  // namespace

std::string Option::UpperFirstChar(const std::string& text) {
  if (text.empty()) return text;
  // Capped at the text's size, so a sequence cut off at the end of the string is not read past it.
  const size_t length = std::min(SequenceLength(static_cast<unsigned char>(text[0])), text.size());
  const std::u32string first = engine::Utf8::Decode(std::string_view(text).substr(0, length));
  if (first.size() != 1 || first[0] == U'\uFFFD') return text;  // not a whole character: leave it be
  std::string out;
  engine::Utf8::Append(out, ToUpper(first[0]));
  // The remainder is cut at the original byte length, since the upper-case form may take a
  // different number of bytes. For "élan" the lead byte 0xC3 gives length 2, so "É" is joined to
  // "lan".
  return out + text.substr(length);
}

void Option::SetOutlines(float r, float g, float b, float a) {
  if (!optionText) return;
  for (auto& outline : optionText->outlines) outline.color = {r, g, b, a};
}

void Option::InitOption(const std::string& text) {
  // The raw text is kept apart from the label: upper-casing the stored answer would break the
  // comparison with the controller's answer.
  option = text;
  if (optionText) optionText->text = UpperFirstChar(text);
  if (optionBtn) optionBtn->sprite = blue;
  SetOutlines(0.0f, 0.25f, 0.35f, 0.25f);
  SetMark(false);
}

void Option::SetRight() {
  if (optionBtn) optionBtn->sprite = green;
  SetOutlines(0.35f, 0.1f, 0.25f, 0.25f);
  HideFlash();
}

void Option::ShowFlash() {
  // A repeat call while the glow is on returns here, so a second endless pulse is not stacked on
  // the first.
  if (!falsh || isFlashing()) return;
  falsh->SetActive(true);
  if (auto* glow = falsh->GetComponent<engine::Image>()) {
    glow->color.a = 1.0f;
    // Alpha runs from 1.0 to 0.25 in 0.6 s and back again, a 1.2 s cycle that repeats until
    // HideFlash kills it.
    flashPulse_ = engine::Tweens::Fade(*glow, 0.25f, kFlashPulse).Ease(engine::Ease::Linear).Loops(-1, engine::LoopType::Yoyo);
  }
}

void Option::HideFlash() {
  flashPulse_.Kill();
  if (falsh) falsh->SetActive(false);
}

bool Option::isFlashing() const { return falsh && falsh->activeSelf(); }

void Option::SetMark(bool active) {
  if (hintMark) hintMark->SetActive(active);
}

void Option::OnPointerClick(const engine::PointerEventData&) {
  if (LevelControl* level = LiveLevel()) level->OnOptionClicked(*this);
}

void Option::OnClickOption() {
  engine::Log::Debug(">>> Check <<<");
  GameControl* control = GameControl::single;
  if (!control) return;
  // Reported ahead of the judging, so right and wrong picks are logged alike.
  AnalyticsMsg::Report_ClickOption(control->category, control->questID, option);
  control->Check(*this);
  // isWin is read after Check because it holds the result of that call.
  ShowVerdict(control->isWin);
}

void Option::OnClickOption_New() {
  engine::Log::Debug(">>> Check(New) <<<");
  NewGameControl* control = NewGameControl::single;
  if (!control) return;
  control->Check(*this);
  ShowVerdict(control->isWin);
}

void Option::ShowVerdict(bool isWin) {
  engine::Log::Debug(isWin ? "GREEN" : "RED");
  AudioManager::Play(isWin ? &AudioManager::ins : &AudioManager::fail);
  if (optionBtn) optionBtn->sprite = isWin ? green : red;
}

}  // namespace game
