// The command rules as tables of cases: mode x sculpt type x aspect x selection.
#include <gtest/gtest.h>

#include <string>

#include "app/commands/command_rules.h"
#include "grid/types.h"

namespace orvane {
namespace {

// One row of a rule table: the command name, the mode, sculpt type, aspect and selected count it
// is asked with, and the visibility and enabled state expected back.
struct TRuleCase {
  const char* Action;
  TEditMode Mode;
  int Type;
  int Aspect;
  int Selected;
  bool Visible;
  bool Enabled;
};

// Builds the failure message, so a failing expectation names every input of its case. Enum values
// print as integers.
std::string Describe(const TRuleCase& c) {
  return std::string(c.Action) + " mode " + std::to_string(c.Mode) + " type " + std::to_string(c.Type) + " aspect " +
         std::to_string(c.Aspect) + " selected " + std::to_string(c.Selected);
}

// The registered modes the rules ask, built for each test.
struct TRules {
  TGridGeometry grid;
  TAppSettings settings;
  TViewState view;
  // Members initialise in declaration order, so grid, settings and view already exist when this
  // line builds the context from them.
  TModeSet modes = CreateModes(TModeContext{grid, settings, &view});

  // Picks the mode object registered for the mode value and asks CommandState about the action in
  // that mode under the given context.
  TCommandState In(const char* action, TEditMode mode, const TCommandContext& context) const {
    return CommandState(action, *modes[mode], context);
  }
  // The case supplies the context's first three fields. The fourth is false unless the caller
  // passes true, as the last two checks of the first test do.
  void Check(const TRuleCase& c, bool clayEqual = false) const {
    const TCommandState s = In(c.Action, c.Mode, {c.Type, c.Aspect, c.Selected, clayEqual});
    EXPECT_EQ(s.Visible, c.Visible) << Describe(c);
    EXPECT_EQ(s.Enabled, c.Enabled) << Describe(c);
  }
};

// Each group of cases sets one condition against another. EditEqual in LATHE turns on at 3
// selected but not at 2, while in Bitmap even 40 selected leave it off when the fourth context
// field is false.
TEST(CommandRules, EditCommandsFollowModeAndSelection) {
  const TRules rules;
  const TRuleCase cases[] = {
      // Rotate and Align: shown in the drawing modes, offered with a selection.
      {"EditRotate0", emLathe, stSphere, ar32x32, 1, true, true},
      {"EditRotate1", emLathe, stSphere, ar32x32, 0, true, false},
      {"EditRotate0", emBitmap, stSphere, ar32x32, 5, false, true},
      {"EditHorizontal", emClay, stPlane, ar32x32, 2, true, true},
      {"EditVertical", emBendTorus, stTorus, ar32x32, 2, true, true},
      // Equal Intervals needs three points in the curve modes.
      {"EditEqual", emLathe, stSphere, ar32x32, 2, true, false},
      {"EditEqual", emLathe, stSphere, ar32x32, 3, true, true},
      {"EditEqual", emBitmap, stSphere, ar32x32, 40, true, false},  // no straight run
      {"EditEQCurves", emExtrude, stCylinder, ar32x32, 3, true, true},
      {"EditEQCurves", emLathe, stCylinder, ar32x32, 3, false, true},
      // TWist by sculpt type and mode.
      {"EditTWist0", emLathe, stSphere, ar32x32, 0, true, false},
      {"EditTWist0", emLathe, stSphere, ar32x32, 1, true, true},
      {"EditTwist1", emExtrude, stSphere, ar32x32, 0, true, true},
      {"EditTWist0", emBend, stSphere, ar32x32, 1, true, true},
      {"EditTWist0", emExtrude, stCylinder, ar32x32, 1, false, false},
      {"EditTwist1", emLathe, stTorus, ar32x32, 0, true, true},
      {"EditTwist1", emLathe, stCylinder, ar32x32, 0, true, true},
      {"EditTWist0", emClay, stPlane, ar32x32, 9, false, false},
      {"EditSameWidth", emBend, stSphere, ar32x32, 0, true, false},
      {"EditSameWidth", emBendTorus, stTorus, ar32x32, 1, true, true},
      {"EditSameWidth", emLathe, stSphere, ar32x32, 1, false, true},
      {"EditOptimize", emExtrude, stSphere, ar32x32, 0, true, true},
      {"EditOptimize", emHoop, stSphere, ar32x32, 0, false, true},
      {"EditMagnet", emBitmap, stPlane, ar32x32, 0, true, true},
      {"EditMagnet", emExtrude, stSphere, ar32x32, 0, false, true},
      {"EditMagnet", emHoop, stTorus, ar32x32, 0, false, true},
      {"EditOffset", emHoop, stTorus, ar32x32, 0, true, true},
      {"EditSmooth", emBitmap, stPlane, ar32x32, 0, true, true},
  };
  // Each case is checked on its own, and Describe tags any failure with that case's inputs.
  for (const TRuleCase& c : cases) rules.Check(c);
  // The Bitmap and CLAY Equal Intervals go by the straight run, not the count.
  rules.Check({"EditEqual", emClay, stPlane, ar32x32, 3, true, true}, true);
  rules.Check({"EditEqual", emBitmap, stPlane, ar32x32, 0, true, true}, true);
}

// In the Texture tab nothing may reshape the grid; history, locks and selection stay.
TEST(CommandRules, TextureTabHidesOrDisablesEveryGridCommand) {
  const TRules rules;
  // Every sculpt type is tried with 100 selected and the fourth field true. A hidden or disabled
  // result therefore cannot come from an empty selection.
  for (int type : {stSphere, stTorus, stPlane, stCylinder}) {
    const TCommandContext texture{type, ar32x32, 100, true};
    for (const char* hidden :
         {"EditRotate0", "EditRotate1", "EditHorizontal", "EditVertical", "EditEqual", "EditSmooth",
          "EditFlipHorizontal", "EditFlipVertical", "EditMaximize", "EditHorizontalMirror", "EditVerticalMirror",
          "EditInsideOut", "EditOffset", "EditMagnet", "EditTWist0", "EditSameWidth", "ShapeBall", "ShapeCap",
          "ShapeCone", "ShapeBevel", "ShapeFillPillar", "ShapeCushion", "ViewDispBkground", "ViewLoadBkground"})
      EXPECT_FALSE(rules.In(hidden, emTexture, texture).Visible) << hidden << " type " << type;
    // Only Enabled is checked for these, so they may still be shown in the Texture tab.
    for (const char* disabled : {"ShapeCylinder", "ShapePrism", "ShapeOctagon", "Zoom02", "Zoom08", "MenuSides",
                                 "Bend_Type"})
      EXPECT_FALSE(rules.In(disabled, emTexture, texture).Enabled) << disabled << " type " << type;
    // History, locks, selection and saving must stay both visible and enabled in every sculpt
    // type.
    for (const char* available : {"EditUndo", "EditRedo", "EditLock", "EditUnlockAll", "ActSelectAll",
                                  "ActSelectReverse", "FileSTSave"}) {
      const TCommandState s = rules.In(available, emTexture, texture);
      EXPECT_TRUE(s.Visible && s.Enabled) << available;
    }
  }
}

// ShapePillar in LATHE is disabled for CYLINDER and PLANE but enabled for SPHERE. ShapeCushion
// depends on the aspect as well: it is visible at 32 x 32 and hidden at 64 x 16.
TEST(CommandRules, ShapeCommandsFollowTypeAspectAndMode) {
  const TRules rules;
  const TRuleCase cases[] = {
      // The LATHE pillar presets need a body that closes round the axis.
      {"ShapePillar", emLathe, stCylinder, ar32x32, 0, true, false},
      {"ShapePillar", emLathe, stPlane, ar32x32, 0, true, false},
      {"ShapePillar", emLathe, stSphere, ar32x32, 0, true, true},
      {"ShapeHexagon", emLathe, stTorus, ar64x16, 0, true, true},
      {"ShapeCylinder", emClay, stPlane, ar32x32, 0, true, true},
      {"ShapeOctagon", emBendTorus, stTorus, ar32x32, 0, true, true},
      {"ShapeBall", emBitmap, stPlane, ar32x32, 0, true, true},
      {"ShapeCone", emBend, stSphere, ar32x32, 0, false, true},
      {"ShapeBevel", emExtrude, stCylinder, ar32x32, 0, true, true},
      {"ShapeFillPillar", emClay, stSphere, ar32x32, 0, true, true},
      {"ShapeFillPillar", emLathe, stCylinder, ar32x32, 0, false, true},
      {"ShapeCushion", emLathe, stSphere, ar32x32, 0, true, true},
      {"ShapeCushion", emLathe, stSphere, ar64x16, 0, false, true},
      {"ShapeCushion", emExtrude, stSphere, ar32x32, 0, false, true},
  };
  for (const TRuleCase& c : cases) rules.Check(c);
}

// MenuSides is enabled in HOOP but not in BEND. Bend_Type is enabled for BEND with a CYLINDER but
// not in the BEND TORUS mode, and BendSection6 is disabled in LATHE.
TEST(CommandRules, ViewSidesAndSectionMenusFollowTheMode) {
  const TRules rules;
  const TRuleCase cases[] = {
      {"ViewSymmetry", emExtrude, stCylinder, ar32x32, 0, true, true},
      {"ViewSymmetry", emHoop, stTorus, ar32x32, 0, true, true},
      {"ViewSymmetry", emLathe, stSphere, ar32x32, 0, false, true},
      {"ViewEditLine", emClay, stPlane, ar32x32, 0, true, true},
      {"ViewEditLine", emBitmap, stPlane, ar32x32, 0, false, true},
      {"ViewDispBkground", emClay, stPlane, ar32x32, 0, true, true},
      {"ViewLoadBkground", emBitmap, stPlane, ar32x32, 0, false, true},
      {"ViewLoadBkground", emBendTorus, stTorus, ar32x32, 0, true, true},
      {"Zoom05", emBitmap, stPlane, ar32x32, 0, true, true},
      {"MenuSides", emHoop, stTorus, ar32x32, 0, true, true},
      {"MenuSides", emBend, stSphere, ar32x32, 0, true, false},
      {"Bend_Type", emBend, stCylinder, ar32x32, 0, true, true},
      {"Bend_Type", emBendTorus, stTorus, ar32x32, 0, true, false},
      {"BendSection6", emLathe, stSphere, ar32x32, 0, true, false},
      {"BendSection3", emBend, stSphere, ar32x32, 0, true, true},
  };
  for (const TRuleCase& c : cases) rules.Check(c);
}

// Compares each name with every later one, so any repeated entry in RuledCommands fails once for
// each matching pair.
TEST(CommandRules, EveryRuledNameIsKnownOnce) {
  const auto names = RuledCommands();
  for (std::size_t a = 0; a < names.size(); ++a)
    for (std::size_t b = a + 1; b < names.size(); ++b) EXPECT_NE(names[a], names[b]);
}

}  // namespace
}  // namespace orvane
