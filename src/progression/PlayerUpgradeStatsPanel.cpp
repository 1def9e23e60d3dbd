#include "progression/PlayerUpgradeStatsPanel.h"

#include "platform/content/FieldVisitor.h"

namespace progression {

void PlayerUpgradeStatsPanel::Visit(platform::content::FieldVisitor& v) {
  UpgradeStatsPanel::Visit(v);
  // "type" names the component in content files, so the stat is authored as statType.
  v.Field("statType", type);
}

}  // namespace progression
