// The panel manager's opens, closes, stacking and mask, with bare dialogs of the catalogue.
#include <gtest/gtest.h>

#include <ostream>

#include "tests/game/shell/PanelTestScene.h"

using game::PanelId;
using game::PanelManager;

namespace {

// Opens and closes bare dialogs through the panel manager and checks its two records, the active
// panel and the sub-panel stacked on it, along with the scales and the shared mask. The records
// change at once while most scales and fades take time, so many tests check right after a call and
// again after a run. Run(0.4f) outlasts the 0.3 s animations that the tests ask for. A second
// panel becomes the sub-panel only if it may be stacked and none is recorded yet; otherwise its
// open changes nothing.
class PanelManagerTest : public panel_test::PanelSceneTest {};

TEST_F(PanelManagerTest, OpenDimsTheScreenAndRecordsThePanel) {
  Load("Shop", {PanelId::failPanel});
  EXPECT_FALSE(manager->mask->node().activeSelf()) << "no mask before a panel";
  manager->OpenFailPanel();
  EXPECT_EQ(Active(), &P(PanelId::failPanel));
  Run(0.4f);
  EXPECT_FLOAT_EQ(MaskAlpha(), PanelManager::kMaskAlpha);
  EXPECT_FLOAT_EQ(Scale(PanelId::failPanel), 1.0f);
  manager->CloseFailPanel();
  EXPECT_EQ(Active(), nullptr);
  Run(0.4f);
  EXPECT_FALSE(Shown(PanelId::failPanel));
  EXPECT_FALSE(manager->mask->node().activeSelf()) << "the mask hides when its fade-out ends";
}

TEST_F(PanelManagerTest, MaskMovesDirectlyUnderThePanelWhateverTheBuildOrder) {
  // With the manager added last the mask starts behind neither dialog in the child order, so the
  // open has to move it.
  Load("Shop", {PanelId::failPanel, PanelId::shopPanel}, panel_test::Level::None, {}, /*managerLast=*/true);
  manager->OpenFailPanel();
  Run(0.4f);
  const engine::Node& fail = P(PanelId::failPanel).node();
  // A higher sibling index draws later. With the failure panel at index 2, the mask belongs at 1
  // and the shop at 3, so the mask dims the scene but neither panel.
  EXPECT_EQ(manager->mask->node().siblingIndex(), fail.siblingIndex() - 1);
  manager->OpenShopPanel();
  EXPECT_EQ(P(PanelId::shopPanel).node().siblingIndex(), fail.siblingIndex() + 1) << "the sub-panel draws on top";
  EXPECT_EQ(manager->mask->node().siblingIndex(), fail.siblingIndex() - 1);
}

// Opening the shop from the failure panel: the failure panel vanishes, the mask darkens; closing the
// shop brings the failure panel back at full size at once and keeps the mask.
TEST_F(PanelManagerTest, ShopStackedOnTheFailurePanel) {
  Load("Game", {PanelId::failPanel, PanelId::shopPanel});
  manager->OpenFailPanel();
  Run(0.4f);
  manager->OpenShopPanel();
  EXPECT_EQ(Active(), &P(PanelId::failPanel));
  EXPECT_EQ(Sub(), &P(PanelId::shopPanel));
  // No tick has run since the shop was opened, so this zero is set directly and not reached by an
  // animation.
  EXPECT_EQ(Scale(PanelId::failPanel), 0.0f);
  EXPECT_FLOAT_EQ(MaskAlpha(), PanelManager::kSubMaskAlpha) << "set at once";
  Run(0.4f);
  EXPECT_FLOAT_EQ(Scale(PanelId::shopPanel), 1.0f);

  manager->CloseShopPanel();
  EXPECT_EQ(Sub(), nullptr);
  EXPECT_EQ(Active(), &P(PanelId::failPanel));
  // Again checked before any tick: the failure panel returns at full size without growing.
  EXPECT_FLOAT_EQ(Scale(PanelId::failPanel), 1.0f);
  Run(0.4f);
  EXPECT_FALSE(Shown(PanelId::shopPanel));
  // The mask keeps its sub-panel opacity and does not go back to kMaskAlpha once a single panel is
  // left.
  EXPECT_FLOAT_EQ(MaskAlpha(), PanelManager::kSubMaskAlpha) << "the failure panel still needs the mask";
}

TEST_F(PanelManagerTest, APanelStillGrowingVanishesForTheSubPanel) {
  Load("Game", {PanelId::failPanel, PanelId::shopPanel});
  manager->OpenFailPanel();
  Run(0.1f);
  // Recording the sub-panel and then opening it are two separate calls here, done 0.1 s into the
  // failure panel's open. If that open kept running, it would raise the scale again after it was
  // set to zero.
  manager->SetSubPanel(&P(PanelId::shopPanel));
  manager->OpenSubPanel();
  Run(0.4f);
  EXPECT_EQ(Scale(PanelId::failPanel), 0.0f) << "its open was stopped";
}

TEST_F(PanelManagerTest, OpenSubPanelWithNothingOpenOpensItAsTheActivePanel) {
  Load("Game", {PanelId::shopPanel});
  manager->SetSubPanel(&P(PanelId::shopPanel));
  manager->OpenSubPanel();
  EXPECT_EQ(Active(), &P(PanelId::shopPanel));
  // With no active panel to stack on, the recorded sub-panel moves up to be the active one, and
  // the mask gets the normal opacity.
  EXPECT_EQ(Sub(), nullptr);
  Run(0.4f);
  EXPECT_FLOAT_EQ(MaskAlpha(), PanelManager::kMaskAlpha);
}

// The ways a sub-panel gets closed. OwnCloseOtherPanel passes true as the last argument of
// ClosePanel, which keeps the panel underneath from coming back.
enum class CloseBy { OwnClose, CloseActivePanel, BackKey, OwnCloseOtherPanel };
// Coarse classes of a panel's scale, so the cases need not name exact values in the middle of an
// animation.
enum class Size { Zero, Growing, Full };

struct ReturnCase {
  const char* label;
  PanelId under;
  PanelId sub;
  CloseBy closeBy;
  Size soon;   // 0.1 s after the close
  Size later;  // 0.6 s after the close
};

/// gtest names the failing case by this instead of a byte dump.
void PrintTo(const ReturnCase& c, std::ostream* os) { *os << c.label; }

// A scale from 0.999 to 1.001 counts as full. Anything else above zero is Growing, so 0.4 falls
// there and so would an overshoot such as 1.05.
Size SizeOf(float scale) {
  if (scale <= 0.0f) return Size::Zero;
  return scale >= 0.999f && scale <= 1.001f ? Size::Full : Size::Growing;
}

class SubPanelReturnTest : public panel_test::PanelSceneTest, public ::testing::WithParamInterface<ReturnCase> {};

// How the panel underneath comes back when the sub-panel closes.
TEST_P(SubPanelReturnTest, PanelUnderneathComesBack) {
  const ReturnCase& c = GetParam();
  Load("Start", {c.under, c.sub});
  manager->OpenPanel(c.under, 0.3f);
  Run(0.4f);
  manager->OpenPanel(c.sub, 0.3f);
  // Stops the case here if the second panel was not stacked, since the closes below would then act
  // on something else.
  ASSERT_EQ(Sub(), &P(c.sub));
  Run(0.4f);
  switch (c.closeBy) {
    case CloseBy::OwnClose: manager->ClosePanel(c.sub, 0.3f); break;
    case CloseBy::OwnCloseOtherPanel: manager->ClosePanel(c.sub, 0.3f, {}, true); break;
    case CloseBy::CloseActivePanel: manager->CloseActivePanel(); break;
    case CloseBy::BackKey: PressBack(); break;
  }
  EXPECT_EQ(Sub(), nullptr);
  // The panel underneath is the active one right after the close, whatever its scale is at that
  // moment.
  EXPECT_EQ(Active(), &P(c.under));
  // PressBack has already run one tick, so in the back key case this looks at 0.11 s and not at
  // 0.1 s.
  Run(0.1f);
  EXPECT_EQ(SizeOf(Scale(c.under)), c.soon);
  Run(0.5f);
  EXPECT_EQ(SizeOf(Scale(c.under)), c.later);
  EXPECT_FALSE(Shown(c.sub));
  EXPECT_FLOAT_EQ(MaskAlpha(), PanelManager::kSubMaskAlpha) << "the mask stays for the panel underneath";
}

// The pairs of sizes tell the returns apart. Zero then Full waits before growing, Growing then
// Full starts at once, Full twice is back without an animation, and Zero twice stays away. The
// setting panel shows that the way of closing matters too: it waits after the sub-panel's own
// close but not after CloseActivePanel or the back key.
INSTANTIATE_TEST_SUITE_P(
    Cases, SubPanelReturnTest,
    ::testing::Values(
        ReturnCase{"LanguageOwnCloseGrowsAfterDelay", PanelId::settingPanel, PanelId::languagePanel,
                   CloseBy::OwnClose, Size::Zero, Size::Full},
        ReturnCase{"ThemeThroughCloseActivePanelPops", PanelId::settingPanel, PanelId::themePanel,
                   CloseBy::CloseActivePanel, Size::Growing, Size::Full},
        ReturnCase{"BackKeyClosesOnlyTheSubPanel", PanelId::settingPanel, PanelId::getMoneyPanel, CloseBy::BackKey,
                   Size::Growing, Size::Full},
        ReturnCase{"ShopBackAtOnce", PanelId::pausePanel, PanelId::shopPanel, CloseBy::OwnClose, Size::Full,
                   Size::Full},
        ReturnCase{"UnlockGrowsBack", PanelId::categoryPanel, PanelId::categoryunlockPanel, CloseBy::OwnClose,
                   Size::Zero, Size::Full},
        ReturnCase{"UnlockReplacedByAnotherPanelStaysAway", PanelId::categoryPanel, PanelId::categoryunlockPanel,
                   CloseBy::OwnCloseOtherPanel, Size::Zero, Size::Zero}),
    [](const auto& tp) { return std::string(tp.param.label); });

TEST_F(PanelManagerTest, BackKeyClosesTheSubPanelThenThePanel) {
  Load("Start", {PanelId::settingPanel, PanelId::languagePanel});
  manager->OpenSettingPanel();
  Run(0.4f);
  manager->OpenLanguagePanel(0.3f);
  Run(0.4f);
  PressBack();
  Run(0.4f);
  EXPECT_EQ(Active(), &P(PanelId::settingPanel));
  EXPECT_TRUE(Shown(PanelId::settingPanel));
  PressBack();
  Run(0.4f);
  EXPECT_EQ(Active(), nullptr);
  EXPECT_FALSE(Shown(PanelId::settingPanel));
  EXPECT_FALSE(manager->mask->node().activeSelf());
}

// A series of opens whose last one must be ignored, with the state expected afterwards.
struct IgnoredOpen {
  const char* label;
  std::vector<PanelId> opened;  // opened in turn, 0.4 s apart
  PanelId expectedActive;
  bool expectSub;
  PanelId expectedHidden;
};

/// gtest names the failing case by this instead of a byte dump.
void PrintTo(const IgnoredOpen& c, std::ostream* os) { *os << c.label; }

class IgnoredOpenTest : public panel_test::PanelSceneTest, public ::testing::WithParamInterface<IgnoredOpen> {};

TEST_P(IgnoredOpenTest, OpenChangesNothing) {
  const IgnoredOpen& c = GetParam();
  Load("Start", {PanelId::failPanel, PanelId::ratePanel, PanelId::shopPanel, PanelId::languagePanel});
  for (PanelId id : c.opened) {
    manager->OpenPanel(id, 0.3f);
    Run(0.4f);
  }
  EXPECT_EQ(Active(), &P(c.expectedActive));
  // Compares whether a sub-panel is recorded, not which one it is.
  EXPECT_EQ(Sub() != nullptr, c.expectSub);
  EXPECT_FALSE(Shown(c.expectedHidden));
}

// In the second case the shop is stacked on the failure panel, so the language panel finds the
// sub-panel place taken. In the third the shop is opened twice and must not be stacked on itself;
// the failure panel listed there is simply one that was not opened.
INSTANTIATE_TEST_SUITE_P(
    Cases, IgnoredOpenTest,
    ::testing::Values(
        IgnoredOpen{"NonStackableOverAnOpenPanel", {PanelId::failPanel, PanelId::ratePanel}, PanelId::failPanel,
                    false, PanelId::ratePanel},
        IgnoredOpen{"StackableWhileASubPanelIsRecorded",
                    {PanelId::failPanel, PanelId::shopPanel, PanelId::languagePanel},
                    PanelId::failPanel,
                    true,
                    PanelId::languagePanel},
        IgnoredOpen{"ActivePanelAgainAsItsOwnSubPanel", {PanelId::shopPanel, PanelId::shopPanel}, PanelId::shopPanel,
                    false, PanelId::failPanel}),
    [](const auto& tp) { return std::string(tp.param.label); });

TEST_F(PanelManagerTest, DialogsTheSceneLacksAreNoOps) {
  Load("Start", {PanelId::failPanel});
  manager->OpenShopPanel();
  // The callback fails the test if it runs, so a missing dialog must not report a finished open.
  manager->OpenLanguagePanel(0.3f, [] { ADD_FAILURE() << "no open happened"; });
  Run(0.4f);
  EXPECT_EQ(Active(), nullptr);
  EXPECT_FALSE(manager->mask->node().activeSelf());
  manager->OpenFailPanel();
  Run(0.4f);
  manager->CloseShopPanel();
  Run(0.4f);
  EXPECT_EQ(Active(), &P(PanelId::failPanel)) << "closing a missing dialog leaves the open one alone";
  EXPECT_FLOAT_EQ(MaskAlpha(), PanelManager::kMaskAlpha);
}

TEST_F(PanelManagerTest, ClickSoundOnlyOnANormalOpenOfTheSettingLanguageFreeCoinsAndThemePanels) {
  Load("Start", {PanelId::settingPanel, PanelId::languagePanel, PanelId::shopPanel, PanelId::themePanel});
  TakeClicks();
  manager->OpenShopPanel();
  EXPECT_EQ(TakeClicks(), 0);
  // The shop is still active, so the language panel opens as a sub-panel.
  manager->OpenLanguagePanel(0.3f);
  EXPECT_EQ(Sub(), &P(PanelId::languagePanel));
  EXPECT_EQ(TakeClicks(), 0) << "not when opened as a sub-panel";
  manager->CloseLanguagePanel(0.3f);
  manager->CloseShopPanel();
  // Leaves time for a panel underneath that comes back after a delay, as well as for the closes.
  Run(0.6f);
  for (PanelId id : {PanelId::settingPanel, PanelId::languagePanel, PanelId::themePanel}) {
    manager->OpenPanel(id);
    EXPECT_EQ(TakeClicks(), 1) << game::PanelCatalogue::Traits(id).name;
    // Without this close the next panel in the loop would open over this one and not as a normal
    // open, and its click would be missing.
    manager->ClosePanel(id);
    Run(0.4f);
  }
}

TEST_F(PanelManagerTest, RollingPanelIsThereAtOnceWhileTheMaskFadesIn) {
  Load("Start", {PanelId::rollingPanel});
  manager->OpenRollingPanel();
  EXPECT_FLOAT_EQ(Scale(PanelId::rollingPanel), 1.0f) << "the roll panel is there at once";
  // Looks 0.1 s into the fade, while the opacity is still between zero and its goal.
  Run(0.1f);
  EXPECT_GT(MaskAlpha(), 0.0f);
  EXPECT_LT(MaskAlpha(), PanelManager::kMaskAlpha) << "while the mask still fades in";
}

TEST_F(PanelManagerTest, ClosingTheExpertPanelLeavesTheMaskToItsCaller) {
  Load("Game", {PanelId::expertPanel});
  manager->OpenExpertPanel();
  Run(0.4f);
  manager->CloseExpertPanel();
  Run(0.4f);
  EXPECT_EQ(Active(), nullptr);
  EXPECT_FLOAT_EQ(MaskAlpha(), PanelManager::kMaskAlpha);
  // The expert panel's close drops the panel but not the mask, so the fade-out has to be asked for
  // separately.
  manager->SetMaskFalse(0.3f);
  Run(0.4f);
  EXPECT_FALSE(manager->mask->node().activeSelf());
}

TEST_F(PanelManagerTest, MaskFadesCancelEachOther) {
  Load("Start", {});
  manager->SetMaskTrue(0.55f, 0.3f);
  Run(0.1f);
  manager->SetMaskFalse(0.3f);
  Run(0.4f);
  EXPECT_FALSE(manager->mask->node().activeSelf()) << "the fade-in did not finish after the fade-out";
  manager->SetMaskTrue(0.55f, 0.3f);
  // Counted from this second fade-in, the fade-out starts at 0.1 s and would hide the mask at 0.4
  // s. The third fade starts at 0.2 s and ends at 0.5 s, so a fade-out left running would hide the
  // mask in the middle of it; the check comes at 0.6 s.
  Run(0.1f);
  manager->SetMaskFalse(0.3f);
  Run(0.1f);
  manager->SetMaskTrue(0.55f, 0.3f);
  Run(0.4f);
  EXPECT_TRUE(manager->mask->node().activeSelf()) << "the stopped fade-out did not hide it";
  EXPECT_FLOAT_EQ(MaskAlpha(), 0.55f);
}

TEST_F(PanelManagerTest, NewestManagerIsSingleAndANewSceneStartsWithNoPanel) {
  Load("Start", {PanelId::failPanel});
  manager->OpenFailPanel();
  Run(0.4f);
  // The failure panel is left open on purpose. Load takes the new manager from
  // PanelManager::single, so Active below asks the new scene's manager.
  Load("Game", {PanelId::failPanel});
  EXPECT_EQ(Active(), nullptr);
  EXPECT_FALSE(Shown(PanelId::failPanel)) << "the new scene's own dialog";
}

}  // namespace
