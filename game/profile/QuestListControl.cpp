/*
 * Copies the answer history into four record lists, opens each in its own view and keeps a single
 * view switched on at a time. Every tab change goes through Show, while the right and wrong tabs
 * also record themselves in state so that leaving the search list can return there. Search filters
 * the copied full list, so answers added to the history later appear only after the next Init.
 * Text is compared one folded code point at a time.
 */
#include "game/profile/QuestListControl.h"

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Button.h"
#include "game/analytics/AnalyticsMsg.h"
#include "game/content/QuestData.h"
#include "game/profile/QuestList.h"
#include "game/profile/QuestResultItem.h"
#include "game/shell/AudioManager.h"

namespace game {
namespace {

/// The lower-case form of the letters of the Latin, Greek and Cyrillic scripts; other characters
/// (Arabic, Thai, Japanese, Korean, Hindi have no case) stay as they are.
char32_t Folded(char32_t c) {
  // The range from 0xC0 to 0xDE also holds the multiplication sign, 0xD7, which is no letter and
  // must not be shifted.
  if ((c >= U'A' && c <= U'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7)) return c + 32;
  // Latin Extended-A pairs its letters upper then lower, starting on even code points in two runs
  // and on odd ones in two others.
  const bool evenPairs = (c >= 0x100 && c <= 0x137 && c != 0x130) || (c >= 0x14A && c <= 0x177);
  // For example 0x139 is odd and folds to 0x13A, while 0x13A itself is even and stays. An even
  // test here would turn lower-case letters into the next capital.
  const bool oddPairs = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
  if ((evenPairs && c % 2 == 0) || (oddPairs && c % 2 == 1)) return c + 1;
  if (c == 0x178) return 0xFF;
  if (c >= 0x391 && c <= 0x3AB && c != 0x3A2) return c + 32;
  if (c >= 0x410 && c <= 0x42F) return c + 32;
  // These capitals lie 80 below their small letters, not 32: 0x401 becomes 0x451.
  if (c >= 0x400 && c <= 0x40F) return c + 80;
  if (c >= 0x1EA0 && c <= 0x1EFF && c % 2 == 0) return c + 1;  // Vietnamese letters with two marks
  return c;
}

// Decoding first makes each element a whole character, so a match cannot start in the middle of a
// multi-byte letter.
std::u32string Fold(const std::string& text) {
  std::u32string folded = engine::Utf8::Decode(text);
  for (char32_t& c : folded) c = Folded(c);
  return folded;
}

}  // namespace

void QuestListControl::Awake() {
  SceneSingle::Awake();
  node().SetActive(false);
}

bool QuestListControl::ContainsIgnoringCase(const std::string& text, const std::string& key) {
  return Fold(text).find(Fold(key)) != std::u32string::npos;
}

void QuestListControl::Init() {
  engine::Log::Debug("AnswerList :" + std::to_string(QuestData::AnsweredList.size()));
  totalList = QuestData::AnsweredList;
  rightList = QuestData::RightList;
  wrongList = QuestData::WrongList;
  // Until the first search, the search list holds every answer, the same as for an empty key.
  searchList = totalList;
  for (auto [view, list] : {std::pair{TotalList, &totalList}, {SearchList, &searchList}, {RightList, &rightList},
                            {WrongList, &wrongList}}) {
    if (view) view->OpenList(*list);
  }
  // Shown from nothing: each list hides first, so the right list's tab is the one lit.
  Show(RightList);
  state = rightstate;
}

void QuestListControl::Open() {
  AnalyticsMsg::Report_StatisticsButtonClick();
  node().SetActive(true);
}

void QuestListControl::Close() { node().SetActive(false); }

void QuestListControl::Show(QuestList* on) {
  for (QuestList* view : {RightList, WrongList, TotalList, SearchList}) {
    if (view && view != on) view->SetSwitch(false);
  }
  if (on) on->SetSwitch(true);
}

void QuestListControl::SetRightListOn() {
  // A tap on the tab already lit changes nothing. Init calls Show directly and so is not stopped
  // by this check.
  if (RightList && RightList->switchOn) return;
  Show(RightList);
  state = rightstate;
}

void QuestListControl::SetWrongListOn() {
  if (WrongList && WrongList->switchOn) return;
  Show(WrongList);
  state = wrongstate;
}

// Leaves state alone, so a later return from the search list goes to the right or wrong list,
// whichever was chosen last.
void QuestListControl::SetTotalListOn() {
  if (TotalList && TotalList->switchOn) return;
  Show(TotalList);
}

void QuestListControl::SetSearchListOn() {
  if (SearchList && SearchList->switchOn) {
    if (state == rightstate) {
      Show(RightList);
    } else {
      Show(WrongList);
    }
    return;
  }
  Show(SearchList);
}

void QuestListControl::Search(const std::string& key) {
  searchList.clear();
  engine::Log::Debug("Search " + key);
  if (key.empty()) {
    searchList = totalList;
  } else {
    engine::Log::Debug(std::to_string(totalList.size()));
    // The key is folded once before the loop; each record's question is decoded and folded anew on
    // every search.
    const std::u32string folded = Fold(key);
    for (const QuestionRecord& record : totalList) {
      if (Fold(record.Text(QuestResultItem::QuestionField(record))).find(folded) != std::u32string::npos) {
        searchList.push_back(record);
      }
    }
  }
  if (SearchList) SearchList->OpenList(searchList);
  // Show is used instead of SetSearchListOn, which would switch away from the search list when it
  // is already on, as it is on a second search.
  Show(SearchList);
}

void QuestListControl::SetOpenButton(engine::Button& open) {
  clicks_.push_back(open.onClick.Subscribe([this] {
    AudioManager::Play(&AudioManager::click);
    Open();
  }));
}

void QuestListControl::SetButtons(engine::Button& right, engine::Button& wrong, engine::Button& all,
                                  engine::Button& search, engine::Button& close) {
  // One handler serves all five buttons: the method to run is captured as a member pointer. The
  // subscriptions are stored in clicks_ with the control.
  const auto tab = [this](engine::Button& button, void (QuestListControl::*on)()) {
    clicks_.push_back(button.onClick.Subscribe([this, on] {
      AudioManager::Play(&AudioManager::click);
      (this->*on)();
    }));
  };
  tab(right, &QuestListControl::SetRightListOn);
  tab(wrong, &QuestListControl::SetWrongListOn);
  tab(all, &QuestListControl::SetTotalListOn);
  tab(search, &QuestListControl::SetSearchListOn);
  tab(close, &QuestListControl::Close);
}

}  // namespace game
