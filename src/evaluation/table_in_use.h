// The condition table in use, loaded at most once per run unless it is reloaded on purpose
// (after its numbers or the table in use changed).
#pragma once

#include "evaluation/condition_table.h"
#include "settings/settings.h"

namespace km {

class TableInUse {
 public:
  // The table of the settings, loaded the first time it is asked for.
  const ConditionTable& Get(const Settings& settings) {
    if (!loaded_) Reload(settings);
    return table_;
  }
  // Loads the table of the settings again.
  void Reload(const Settings& settings) {
    table_ = LoadConditionTable(settings.conditions.conditionTableFile);
    loaded_ = true;
  }
  bool loaded() const { return loaded_; }

 private:
  ConditionTable table_;
  bool loaded_ = false;
};

}  // namespace km
