// The rows of the command table, menu by menu, in the order the menus show them.
#include "app/commands/command_table.h"

#include <array>

#include "app/commands/command_runs.h"
#include "grid/types.h"
#include "viewer/viewer_mesh.h"

namespace orvane {

namespace {

// Builds a Ctrl+key combination at compile time so that rows of the constant table can carry it. A
// shortcut that needs two modifiers, such as Save's Ctrl+Alt+S, builds its QKeyCombination
// directly.
constexpr QKeyCombination Ctrl(Qt::Key key) { return QKeyCombination(Qt::ControlModifier, key); }

// One rule shared by the whole-grid rows: the flips, Maximize, the two mirrors, Inside Out and
// Offset. RunGridOperation passes each of these rows to RunOffered, which refuses the edit unless
// this rule makes the row both visible and enabled for the active mode.
constexpr TCommandRule kEditing = ScopeRule(TScope::Editing);

// A mode operation with its rule: what it is offered as, and what the owner runs.
constexpr TCommandRow ModeRow(int level, std::string_view caption, std::string_view name, TModeOperation op,
                              TCommandRule rule) {
  // Every mode row runs through RunModeOperation, which calls Operation on editor.OwnerOf(Rule.Op)
  // with the row's Tag. So the rule passed here decides both when the row is offered and which
  // mode carries it out. Tag starts at 0; rows that need a direction add WithTag, as Rotate+ does
  // with 1 and Rotate- with -1, and OpRotate multiplies that by the rotate step from the settings.
  return CommandRow(level, caption, name, RunModeOperation).WithOperation(op).WithRule(rule);
}

constexpr TCommandRow NewAspect(std::string_view caption, std::string_view name, int type, int aspect) {
  // Packs type and aspect into one tag as type * 16 + aspect, and RunNew splits it back with Tag /
  // 16 and Tag % 16. For example, type 2 with aspect 3 gives 35, which decodes back to 2 and 3.
  // The split holds only while the aspect stays in 0..15. Level 3 puts these rows under a type
  // submenu of File > New. No radio flag is passed, so each row's check is tested on its own.
  return CommandRow(3, caption, name, RunNew).WithTag(type * 16 + aspect).WithChecked(NewAspectChecked);
}

constexpr TCommandRow NewType(std::string_view caption, std::string_view name, int type) {
  // A submenu at level 2 under New. Its tag holds the type alone, not the packed value its aspect
  // rows carry, and NewTypeChecked tests that tag.
  return MenuRow(2, caption, name).WithTag(type).WithChecked(NewTypeChecked);
}

constexpr TCommandRow Pillar(std::string_view caption, std::string_view name, int corners) {
  // Level 1 puts the presets straight under Shape. The tag is the corner count: 0 for the cylinder
  // and 3 to 8 for the others. OpPillar passes tag & 0xF on, so any count up to 15 reaches the
  // mode unchanged.
  return CommandRow(1, caption, name, RunPillarPreset)
      .WithOperation(OpPillar)
      .WithTag(corners)
      .WithRule(OfferedEnables(TModeOp::Pillar));
}

constexpr TCommandRow Zoom(std::string_view caption, std::string_view name, int zoom) {
  // The tag is the zoom factor, 2 to 8 in the table, and the Zoom scope rule governs when these
  // rows are offered. The true second argument marks the rows as radio, so the checked rows of the
  // Zoom submenu exclude each other.
  return CommandRow(2, caption, name, RunZoom).WithTag(zoom).WithRule(ScopeRule(TScope::Zoom)).WithChecked(ZoomChecked, true);
}

constexpr TCommandRow Section(std::string_view name, int type) {
  // The caption is left empty because NamedBySectionType takes the caption and icon from the
  // registered mode's section type Tag. The seven rows are radio, and the same OfferedEnables rule
  // also gates the Se&ction menu row above them.
  return CommandRow(1, {}, name, RunSectionType)
      .WithTag(type)
      .WithRule(OfferedEnables(TModeOp::Section))
      .WithChecked(SectionTypeChecked, true)
      .NamedBySectionType();
}

// A macro rather than a function, because it has to yield several array elements: the type's
// submenu row followed by its seven aspect rows. Each aspect row's name is joined by string
// literal concatenation, so prefix must be a literal; "ResetSphere" with "32" becomes
// "ResetSphere32".
#define ORVANE_NEW_TYPE(caption, prefix, type)                              \
  NewType(caption, prefix, type), NewAspect("&32x32", prefix "32", type, ar32x32), \
      NewAspect("&64x16", prefix "64", type, ar64x16), NewAspect("&128x8", prefix "128", type, ar128x8), \
      NewAspect("&256x4", prefix "256", type, ar256x4), NewAspect("16&x64", prefix "16", type, ar16x64), \
      NewAspect("&8x128", prefix "8", type, ar8x128), NewAspect("&4x256", prefix "4", type, ar4x256)

// The element type and count are deduced from the rows, so rows can be added without touching a
// size. Level records depth only, so a row's place after its menu row is what puts it in that
// menu; moving a row past another menu row moves it into that menu. Undo and Redo share RunUndo
// and differ only by tag 1. The array has static storage, so the pointers FindCommand returns stay
// valid while the program runs.
constexpr std::array kTable = {
    // The preview's menu bar.
    MenuRow(0, "&Texture").OnBar(TBar::Preview),
    CommandRow(1, "&Reset", "FileTxInit", RunTextureReset),
    CommandRow(1, "L&oad Last Texture", "FileTxLoadLast", RunTextureLoadLast)
        .WithRefine(LoadLastTextureState)
        .WithText(LoadLastTextureCaption),
    CommandRow(1, "&Load...", "FileTxLoad", RunTextureLoad),
    CommandRow(1, "&Save...", "FileTxSave", RunTextureSave),

    MenuRow(0, "&File"),
    MenuRow(1, "&New"),
    ORVANE_NEW_TYPE("&Sphere", "ResetSphere", stSphere),
    ORVANE_NEW_TYPE("&Torus", "ResetTorus", stTorus),
    ORVANE_NEW_TYPE("&Plane", "ResetPlane", stPlane),
    ORVANE_NEW_TYPE("&Cylinder", "ResetCylinder", stCylinder),
    CommandRow(1, "&Load...", "FileSTLoad", RunLoadModel),
    CommandRow(1, "S&ave Last Sculpted Map File", "FileStSaveLast", RunSaveLast)
        .WithKey(Ctrl(Qt::Key_S))
        .WithRefine(SaveLastState)
        .WithText(SaveLastCaption),
    CommandRow(1, "&Save...", "FileSTSave", RunSave)
        .WithKey(QKeyCombination(Qt::ControlModifier | Qt::AltModifier, Qt::Key_S)),
    SeparatorRow(1),
    CommandRow(1, "S&etup...", "FileSetup", RunSetup),
    SeparatorRow(1),
    CommandRow(1, "E&xit", "FileExit", RunExit),

    MenuRow(0, "&Edit"),
    CommandRow(1, "&Undo", "EditUndo", RunUndo).WithKey(Ctrl(Qt::Key_Z)).WithRefine(UndoState),
    CommandRow(1, "&Redo", "EditRedo", RunUndo).WithKey(Ctrl(Qt::Key_Y)).WithTag(1).WithRefine(RedoState),
    SeparatorRow(1),
    ModeRow(1, "R&otate+", "EditRotate0", OpRotate, Offered(TModeOp::Rotate, AnySelected))
        .WithKey(Ctrl(Qt::Key_R)).WithTag(1).InPopup(3),
    ModeRow(1, "Ro&tate-", "EditRotate1", OpRotate, Offered(TModeOp::Rotate, AnySelected))
        .WithKey(Ctrl(Qt::Key_T)).WithTag(-1).InPopup(4),
    ModeRow(1, "&Horizontal Align", "EditHorizontal", OpAlign, Offered(TModeOp::Align, AnySelected))
        .WithKey(Ctrl(Qt::Key_W)).InPopup(5),
    ModeRow(1, "&Vertical Align", "EditVertical", OpAlign, Offered(TModeOp::Align, AnySelected))
        .WithKey(Ctrl(Qt::Key_E)).WithTag(1).InPopup(6),
    ModeRow(1, "&Equal Intervals", "EditEqual", OpEqualIntervals, Offered(TModeOp::EqualIntervals, ThreeSelected))
        .WithKey(Ctrl(Qt::Key_D)).InPopup(7),
    ModeRow(1, "E&qual Curves", "EditEQCurves", OpEqualCurves, Offered(TModeOp::EqualCurves, ThreeSelected))
        .InPopup(8),
    // Each mode that twists says when.
    ModeRow(1, "T&Wist+", "EditTWist0", OpTwist, Offered(TModeOp::Twist, Never)).WithTag(1).InPopup(10),
    ModeRow(1, "TW&ist-", "EditTwist1", OpTwist, Offered(TModeOp::Twist, Never)).WithTag(-1).InPopup(11),
    ModeRow(1, "&Same Width", "EditSameWidth", OpSameWidth, Offered(TModeOp::SameWidth, AnySelected)).InPopup(12),
    ModeRow(1, "O&ptimize", "EditOptimize", OpOptimize, Offered(TModeOp::Optimize)),
    CommandRow(1, "F&lip Horizontal ", "EditFlipHorizontal", RunGridOperation).WithTag(gcFlipHorizontal).WithRule(kEditing),
    CommandRow(1, "&Flip Vertical ", "EditFlipVertical", RunGridOperation).WithTag(gcFlipVertical).WithRule(kEditing),
    CommandRow(1, "&Maximize", "EditMaximize", RunGridOperation).WithTag(gcMaximize).WithRule(kEditing),
    CommandRow(1, "Mirror &80-GG from 00-7G", "EditHorizontalMirror", RunGridOperation)
        .WithTag(gcMirrorColumns)
        .WithRule(kEditing)
        .WithText(HorizontalMirrorText),
    CommandRow(1, "Mirror &08-GG from 00-G7", "EditVerticalMirror", RunGridOperation)
        .WithTag(gcMirrorRows)
        .WithRule(kEditing)
        .WithText(VerticalMirrorText),
    CommandRow(1, "I&nside Out", "EditInsideOut", RunGridOperation).WithTag(gcInsideOut).WithRule(kEditing),
    CommandRow(1, "Offset", "EditOffset", RunGridOperation).WithTag(gcOffset).WithRule(kEditing),
    ModeRow(1, "M&agnet", "EditMagnet", OpMagnet, Offered(TModeOp::Magnet)).InPopup(13),
    MenuRow(1, "Loc&k / Unlock", "EditLockMenu").InPopup(1),
    CommandRow(2, "&Lock", "EditLock", RunFlagCommand).WithTag(fcLock).WithKey(Ctrl(Qt::Key_L)),
    CommandRow(2, "&Unlock", "EditUnlock", RunFlagCommand).WithTag(fcUnlock),
    CommandRow(2, "Unlock &All", "EditUnlockAll", RunFlagCommand).WithTag(fcUnlockAll),
    CommandRow(2, "&Reverse", "EditLockReverse", RunFlagCommand).WithTag(fcLockReverse),
    MenuRow(1, "Sele&ct", "EditSelectMenu").InPopup(2),
    CommandRow(2, "&All", "ActSelectAll", RunFlagCommand).WithTag(fcSelectAll).WithKey(Ctrl(Qt::Key_A)),
    CommandRow(2, "&None", "ActSelectNone", RunFlagCommand).WithTag(fcSelectNone).WithKey(Ctrl(Qt::Key_N)),
    CommandRow(2, "&Reverse", "ActSelectReverse", RunFlagCommand).WithTag(fcSelectReverse),
    ModeRow(1, "Smooth", "EditSmooth", OpSmooth, Offered(TModeOp::Smooth)).WithKey(Ctrl(Qt::Key_F)).InPopup(9),
    // Copy and Paste have no menu entry; their shortcuts work anywhere in the window.
    CommandRow(0, "Copy", "EditCopy", RunCopy).WithKey(Ctrl(Qt::Key_C)).OnBar(TBar::None),
    CommandRow(0, "Paste", "EditPaste", RunPaste).WithKey(Ctrl(Qt::Key_V)).OnBar(TBar::None),

    MenuRow(0, "&Shape"),
    Pillar("C&ylinder", "ShapeCylinder", 0),
    Pillar("&Prism", "ShapePrism", 3),
    Pillar("P&illar", "ShapePillar", 4),
    Pillar("Pe&ntagon", "ShapePentagon", 5),
    Pillar("H&exagon", "ShapeHexagon", 6),
    Pillar("&Heptagon", "ShapeHeptagon", 7),
    Pillar("&Octagon", "ShapeOctagon", 8),
    // Fill Pillar fills a SPHERE's poles.
    ModeRow(1, "&Fill Pillar", "ShapeFillPillar", OpFillPillar, Offered(TModeOp::FillPillar, nullptr, OnSphere)),
    ModeRow(1, "C&ushion", "ShapeCushion", OpCushion, Offered(TModeOp::Cushion)),
    SeparatorRow(1),
    ModeRow(1, "Be&vel", "ShapeBevel", OpBevel, Offered(TModeOp::Bevel)).WithTag(1),
    ModeRow(1, "&Ball", "ShapeBall", OpBall, Offered(TModeOp::Ball)),
    ModeRow(1, "&Cap", "ShapeCap", OpBall, Offered(TModeOp::Ball)).WithTag(1),
    ModeRow(1, "Cone", "ShapeCone", OpBall, Offered(TModeOp::Ball)).WithTag(2),

    MenuRow(0, "&View"),
    MenuRow(1, "&Zoom", "ViewZoom"),
    Zoom("x&2", "Zoom02", 2),
    Zoom("x&3", "Zoom03", 3),
    Zoom("x&4", "Zoom04", 4),
    Zoom("x&5", "Zoom05", 5),
    Zoom("x&6", "Zoom06", 6),
    Zoom("x&7", "Zoom07", 7),
    Zoom("x&8", "Zoom08", 8),
    MenuRow(1, "&Grid", "ViewGrid"),
    CommandRow(2, "&None", "Grid00", RunGrid).WithTag(0).WithChecked(GridChecked, true),
    CommandRow(2, "&1", "Grid01", RunGrid).WithTag(1).WithChecked(GridChecked, true),
    CommandRow(2, "&4", "Grid04", RunGrid).WithTag(4).WithChecked(GridChecked, true),
    CommandRow(2, "&8", "Grid08", RunGrid).WithTag(8).WithChecked(GridChecked, true),
    CommandRow(1, "Dis&p Mesh", "ViewDispCtrl", RunDispMesh).WithChecked(DispMeshChecked),
    MenuRow(1, "&Symmetry", "ViewSymmetry").WithRule(Offered(TModeOp::Symmetry)),
    CommandRow(2, "&None", "ViewSymmetryNone", RunSymmetry).WithTag(0).WithChecked(SymmetryChecked, true),
    CommandRow(2, "&Mirror Image", "ViewSymmetryMirror", RunSymmetry).WithTag(1).WithChecked(SymmetryChecked, true),
    CommandRow(2, "&Rotation", "ViewSymmetryRotation", RunSymmetry).WithTag(2).WithChecked(SymmetryChecked, true),
    CommandRow(2, "&4 Mirror", "ViewSymmetry4Mirror", RunSymmetry).WithTag(3).WithChecked(SymmetryChecked, true),
    CommandRow(2, "4 R&otation", "ViewSymmetry4Rotation", RunSymmetry).WithTag(4).WithChecked(SymmetryChecked, true),
    MenuRow(1, "Level of &Detail"),
    CommandRow(2, "&Near", "ViewLevel01", RunViewLevel).WithTag(1).WithChecked(ViewLevelChecked, true),
    CommandRow(2, "&Middle", "ViewLevel02", RunViewLevel).WithTag(2).WithChecked(ViewLevelChecked, true),
    CommandRow(2, "&Far", "ViewLevel04", RunViewLevel).WithTag(4).WithChecked(ViewLevelChecked, true),
    MenuRow(1, "Second &Life LOD", "ViewSlLod"),
    CommandRow(2, "&High", "ViewSlLodHigh", RunViewerLod).WithTag(int(TViewerLod::High)).WithChecked(ViewerLodChecked, true),
    CommandRow(2, "&Medium", "ViewSlLodMedium", RunViewerLod)
        .WithTag(int(TViewerLod::Medium))
        .WithChecked(ViewerLodChecked, true),
    CommandRow(2, "L&ow", "ViewSlLodLow", RunViewerLod).WithTag(int(TViewerLod::Low)).WithChecked(ViewerLodChecked, true),
    CommandRow(2, "Lo&west", "ViewSlLodLowest", RunViewerLod)
        .WithTag(int(TViewerLod::Lowest))
        .WithChecked(ViewerLodChecked, true),
    CommandRow(2, "O&ff", "ViewSlLodOff", RunViewerLod).WithTag(-1).WithChecked(ViewerLodChecked, true),
    SeparatorRow(2),
    CommandRow(2, "Upload &Check...", "ViewSlCheck", RunUploadCheck),
    CommandRow(1, "&Edit Line...", "ViewEditLine", RunEditLine).WithRule(ScopeRule(TScope::LineChoice)),
    SeparatorRow(1),
    CommandRow(1, "D&isp Background", "ViewDispBkground", RunDispBackground)
        .WithRule(ScopeRule(TScope::Background))
        .WithRefine(BackgroundState)
        .WithChecked(BackgroundChecked),
    CommandRow(1, "&Load Background...", "ViewLoadBkground", RunLoadBackground)
        .WithRule(ScopeRule(TScope::Background))
        .WithRefine(BackgroundState),
    SeparatorRow(1),
    CommandRow(1, "&Fit 3D View", "ViewFit3D", RunFit3D),
    CommandRow(1, "S&haded", "ViewShaded", RunShaded).WithChecked(ShadedChecked),

    MenuRow(0, "S&ides", "MenuSides").WithRule(ScopeRule(TScope::SectionCursor)),
    CommandRow(1, "Select &All", "SidesAll", RunSidesMarks).WithTag(0),
    CommandRow(1, "Select &None", "SidesNone", RunSidesMarks).WithTag(-1),
    CommandRow(1, "&Reverse", "SidesReverse", RunSidesMarks).WithTag(-2),
    SeparatorRow(1),
    CommandRow(1, "Every &16 point", "Sides16", RunSidesMarks).WithTag(16),
    CommandRow(1, "Every &8 point", "Sides08", RunSidesMarks).WithTag(8),
    CommandRow(1, "Every &4 point", "Sides04", RunSidesMarks).WithTag(4),
    CommandRow(1, "Every &2 point", "Sides02", RunSidesMarks).WithTag(2),
    CommandRow(1, "&Every 1 point", "Sides01", RunSidesMarks).WithTag(1),
    SeparatorRow(1),
    CommandRow(1, "&Custom", "SidesCustom", RunSidesCustom),
    CommandRow(1, "&Smooth", "SideSmooth", RunSideSmooth).WithRule(OfferedEnables(TModeOp::SideSmooth)),

    MenuRow(0, "Se&ction", "Bend_Type").WithRule(OfferedEnables(TModeOp::Section)),
    Section("BendSection0", 0),
    Section("BendSection1", 1),
    Section("BendSection2", 2),
    Section("BendSection3", 3),
    Section("BendSection4", 4),
    Section("BendSection5", 5),
    Section("BendSection6", 6),

    MenuRow(0, "&Help"),
    CommandRow(1, "&About...", "HelpAbout", RunAbout),
};

#undef ORVANE_NEW_TYPE

}  // namespace

// Gives a read-only view of the whole table in its row order; nothing is copied.
std::span<const TCommandRow> CommandTable() { return kTable; }

const TCommandRow* FindCommand(std::string_view name) {
  // Separators, and menus built without a name, have an empty Name. An empty query would otherwise
  // match the first of them, which here is the unnamed Texture menu row.
  if (name.empty()) return nullptr;
  // A linear scan in table order; if two rows shared a name, the earlier one would be returned.
  for (const TCommandRow& row : kTable)
    if (row.Name == name) return &row;
  return nullptr;
}

}  // namespace orvane
