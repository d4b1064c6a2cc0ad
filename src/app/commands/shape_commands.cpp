// Shape, Sides and Section menus: the pillar presets, the marks of the section lines and the
// cross-section type.
#include "app/commands/command_runs.h"
#include "app/dialogs/sides_dialog.h"
#include "app/editor.h"
#include "app/render/preview_refresh.h"
#include "grid/marks.h"
#include "modes/contract/capabilities.h"

namespace orvane {

namespace {

// Modes are checked in order and null entries are skipped. The first mode with the capability
// gives the section type, and nullptr means no mode has one.
TSectionTypes* SectionTypesOf(const TModeSet& modes) {
  for (const auto& mode : modes)
    if (TSectionTypes* types = mode ? Capability<TSectionTypes>(*mode) : nullptr) return types;
  return nullptr;
}

// The marks the Sides menu edits: the section lines of the mode's cursor.
TMarkArray* SidesMarks(TEditor& editor) {
  TSectionCursor* section = Capability<TSectionCursor>(editor.ActiveMode());
  return section ? &section->SectionMarks() : nullptr;
}

}  // namespace

// Nothing is committed, redrawn or recorded unless RunOfferedOperation reports success.
void RunPillarPreset(TEditor& editor, const TCommandRow& row) {
  if (!RunOfferedOperation(editor, row)) return;
  TDocument& document = editor.Document();
  // A second identical entry: the first Undo after a preset shows no change.
  CommitBase(document.Model(), document.Grid());
  editor.Refresh().SetMeshDirty();
  document.Record();
}

// Tag 0 sets every mark to 1, -1 sets every mark to 0 and -2 inverts them. Any other tag is passed
// to PatternMarks. No edit is applied; the view is redrawn even when the mode has no section
// cursor.
void RunSidesMarks(TEditor& editor, const TCommandRow& row) {
  if (editor.CommandsBlocked()) return;
  if (TMarkArray* marks = SidesMarks(editor)) {
    switch (row.Tag) {
      case 0: FillMarks(*marks, 1); break;
      case -1: FillMarks(*marks, 0); break;
      case -2: InvertMarks(*marks); break;
      default: PatternMarks(*marks, row.Tag); break;
    }
  }
  editor.RefreshView();
}

void RunSidesCustom(TEditor& editor, const TCommandRow&) {
  if (editor.CommandsBlocked()) return;
  TSectionCursor* section = Capability<TSectionCursor>(editor.ActiveMode());
  if (!section) return;
  // The dialog's buttons run the Sides menu's rows.
  auto run = [&editor](const char* name) {
    // Each button looks its row up by name when clicked and runs it as the menu would. The editor
    // then updates its actions so the menu states follow.
    return [&editor, name] {
      const TCommandRow& row = *FindCommand(name);
      row.Run(editor, row);
      editor.UpdateActions();
    };
  };
  TSidesDlg dialog(TSidesCommands{run("SidesAll"), run("SidesNone"), run("SidesReverse"), run("SideSmooth"),
                                  [&editor] { editor.RefreshView(); }},
                   editor.Window());
  // The dialog gets the section orientation, the first side index for the model, the cursor's
  // marks and the grid.
  dialog.Execute(section->SectionsAreColumns(), section->SidesFirstIndex(editor.Document().Model()),
                 section->SectionMarks(), editor.Document().Grid());
}

void RunSideSmooth(TEditor& editor, const TCommandRow&) {
  // Only modes that edit the model may smooth. The work goes to the mode that owns the SideSmooth
  // operation, and an edit is applied only when that call reports a change.
  if (editor.CommandsBlocked() || !editor.ActiveMode().Traits().EditsModel) return;
  if (editor.OwnerOf(TModeOp::SideSmooth).SideSmooth(editor.Document().Model())) editor.ApplyEdit();
}

void RunSectionType(TEditor& editor, const TCommandRow& row) {
  // The rule's state is worked out against the active mode before the blocked check.
  const TCommandState state = StateOf(row.Rule, editor.ActiveMode(), editor.CommandContext());
  if (editor.CommandsBlocked() || !state.Enabled) return;
  // The type is stored on the first mode offering section types. It stays set even when
  // ApplySectionToAll then reports no change and no edit is applied.
  if (TSectionTypes* types = SectionTypesOf(editor.Modes())) types->SetSectionType(row.Tag);
  if (editor.OwnerOf(TModeOp::Section).ApplySectionToAll(editor.Document().Model())) editor.ApplyEdit();
}

bool SectionTypeChecked(TEditor& editor, const TCommandRow& row) {
  const TSectionTypes* types = SectionTypesOf(editor.Modes());
  // False when no mode offers section types.
  return types && types->SectionType() == row.Tag;
}

}  // namespace orvane
