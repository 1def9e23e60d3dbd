/*
 * Adds the spider's own fields to those the base view hands to a visitor, base fields first.
 */
#include "campaign/SpiderEnemyView.h"

#include "platform/content/FieldVisitor.h"

namespace campaign {

void SpiderEnemyView::Visit(platform::content::FieldVisitor& v) {
  BaseEnemyView::Visit(v);
  v.Field("spawnOnDeadCount", spawnOnDeadCount);
  v.Field("spawnType", spawnType);
  v.Field("spawnRadius", spawnRadius);
}

}  // namespace campaign
