// The command table itself: every row is reachable, no shortcut or name is used twice, and
// every operation a mode can offer has a command that runs it.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "app/commands/command_table.h"
#include "modes/mode_registry.h"

namespace orvane {
namespace {

TEST(CommandTable, NoShortcutOrNameIsUsedTwice) {
  std::map<int, std::string_view> keys;
  std::set<std::string_view> names;
  for (const TCommandRow& row : CommandTable()) {
    if (row.Key != 0) {
      EXPECT_TRUE(keys.emplace(row.Key, row.Name).second) << row.Name << " and " << keys[row.Key];
    }
    if (!row.Name.empty()) {
      EXPECT_TRUE(names.insert(row.Name).second) << row.Name;
    }
  }
}

// A row is reached through the menus open above it, from a menu bar, or by its shortcut.
TEST(CommandTable, EveryRowIsReachable) {
  std::vector<const TCommandRow*> open;  // the menu row open at each level
  for (const TCommandRow& row : CommandTable()) {
    const std::string what = row.Name.empty() ? std::string(row.Caption) : std::string(row.Name);
    ASSERT_GE(row.Level, 0) << what;
    ASSERT_LE(row.Level, int(open.size())) << what << " is deeper than the menus open above it";
    open.resize(row.Level);
    if (row.Level == 0) {
      if (row.Kind == TRowKind::Menu) {
        EXPECT_NE(row.Bar, TBar::None) << what << " is a menu on no bar";
      } else {
        EXPECT_TRUE(row.Bar == TBar::None && row.Key != 0) << what << " is neither in a menu nor a shortcut";
      }
    } else {
      ASSERT_EQ(open[row.Level - 1]->Kind, TRowKind::Menu) << what;
    }
    if (row.Kind == TRowKind::Command) {
      EXPECT_NE(row.Run, nullptr) << what << " runs nothing";
    }
    if (row.Kind == TRowKind::Menu) open.push_back(&row);
  }
}

TEST(CommandTable, EveryOfferedOperationHasACommand) {
  TGridGeometry grid;
  TAppSettings settings;
  const TModeSet modes = CreateModes(TModeContext{grid, settings});
  std::set<TModeOp> commanded;
  for (const TCommandRow& row : CommandTable())
    if (row.Rule.Scope == TScope::Offered || row.Rule.Scope == TScope::OfferedEnables) commanded.insert(row.Rule.Op);
  for (const auto& mode : modes)
    for (const TOffer& offer : mode->Traits().Offers) {
      EXPECT_TRUE(commanded.count(offer.Op)) << mode->Traits().Key << " offers operation " << int(offer.Op)
                                             << " that no command runs";
    }
}

}  // namespace
}  // namespace orvane
