// The one command table: for every menu, submenu, separator and shortcut-only command its
// caption, object name, shortcut, place, availability rule and what it runs. The menu bars,
// the edit view's context menu, the shortcuts and the update pass are all built from it.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include <QKeyCombination>
#include <QString>

#include "app/commands/command_rules.h"

namespace orvane {

class TEditor;
struct TCommandRow;

// What a row runs, with the row (its tag and operation) at hand.
using TRun = void (*)(TEditor&, const TCommandRow&);
// A mode operation: the owner carries it out on the model; true when it ran.
using TModeOperation = bool (*)(TMode& owner, TSculptData& model, const TAppSettings& settings, int tag);
using TChecked = bool (*)(TEditor&, const TCommandRow&);
// What the window knows beyond the rule (a history to undo, a file to save again).
using TRefine = TCommandState (*)(TEditor&);
// A caption that follows the model or the files.
using TCaption = QString (*)(TEditor&);

enum class TRowKind : std::uint8_t { Menu, Command, Separator };
// Where a row of level 0 goes: the preview's menu bar, the main one, or nowhere (a
// command reached by its shortcut only).
enum class TBar : std::uint8_t { Preview, Main, None };

struct TCommandRow {
  // 0: a menu of a bar (or a shortcut-only command); 1: an item of it; 2: an item of a
  // submenu at level 1 ...
  int Level = 1;
  TRowKind Kind = TRowKind::Command;
  std::string_view Caption;
  std::string_view Name;  // the action's object name; for a menu, its menu action's
  int Key = 0;            // a QKeyCombination, combined
  int Tag = 0;            // the value the command runs with
  TCommandRule Rule{};
  TRun Run = nullptr;
  TModeOperation Operation = nullptr;
  TChecked Checked = nullptr;  // checkable when set
  TRefine Refine = nullptr;
  TCaption Text = nullptr;
  int Popup = 0;           // its place in the edit view's context menu; 0: not there
  bool Radio = false;      // checked rows of one menu exclude each other
  // The caption and icon are those of section type Tag, of the registered mode that has them.
  bool NamedBySection = false;
  TBar Bar = TBar::Main;

  constexpr TCommandRow WithKey(QKeyCombination key) const { return Set(&TCommandRow::Key, key.toCombined()); }
  constexpr TCommandRow WithTag(int tag) const { return Set(&TCommandRow::Tag, tag); }
  constexpr TCommandRow WithRule(TCommandRule rule) const { return Set(&TCommandRow::Rule, rule); }
  constexpr TCommandRow WithOperation(TModeOperation op) const { return Set(&TCommandRow::Operation, op); }
  constexpr TCommandRow WithChecked(TChecked checked, bool radio = false) const {
    TCommandRow row = Set(&TCommandRow::Checked, checked);
    row.Radio = radio;
    return row;
  }
  constexpr TCommandRow WithRefine(TRefine refine) const { return Set(&TCommandRow::Refine, refine); }
  constexpr TCommandRow WithText(TCaption text) const { return Set(&TCommandRow::Text, text); }
  constexpr TCommandRow InPopup(int place) const { return Set(&TCommandRow::Popup, place); }
  constexpr TCommandRow OnBar(TBar bar) const { return Set(&TCommandRow::Bar, bar); }
  constexpr TCommandRow NamedBySectionType() const { return Set(&TCommandRow::NamedBySection, true); }

 private:
  template <class T>
  constexpr TCommandRow Set(T TCommandRow::*field, T value) const {
    TCommandRow row = *this;
    row.*field = value;
    return row;
  }
};

constexpr TCommandRow MenuRow(int level, std::string_view caption, std::string_view name = {}) {
  TCommandRow row;
  row.Level = level;
  row.Kind = TRowKind::Menu;
  row.Caption = caption;
  row.Name = name;
  return row;
}

constexpr TCommandRow SeparatorRow(int level) {
  TCommandRow row;
  row.Level = level;
  row.Kind = TRowKind::Separator;
  return row;
}

constexpr TCommandRow CommandRow(int level, std::string_view caption, std::string_view name, TRun run) {
  TCommandRow row;
  row.Level = level;
  row.Caption = caption;
  row.Name = name;
  row.Run = run;
  return row;
}

std::span<const TCommandRow> CommandTable();

// The row of the named action or submenu, if any.
const TCommandRow* FindCommand(std::string_view name);

}  // namespace orvane
