// The authoring side of the level data: builds the document from the main scene's states as
// they are set in the scene (reward, multipliers, posed first wave, barracks) and writes it to
// the data folder, where a designer picks it up for the remote value or the shipped file.
#pragma once

#include <string>
#include <vector>

#include "data/StateRemoteInfo.h"
#include "platform/core/Component.h"

namespace platform::storage {
class Storage;
}

namespace campaign {

class EnemiesStateView;

class RemoteConfigurator : public platform::core::Component {
 public:
  static constexpr const char* SavingPathFormat = "/Varndale/Data/RemoteData/RemoteConfigLevels_{0}.json";

  std::vector<EnemiesStateView*> EnemyStates;

  // Every enemy-held state of the scene, by order.
  void CollectEnemiesStates();
  // One record per state of EnemyStates, in list order.
  std::vector<data::StateRemoteInfo> BuildStatesConfig() const;
  // The data folder's path of the document for a file name.
  static std::string SavingPath(const std::string& fileName);
  // Writes the document, replacing any file; false (logged) when it cannot be written.
  bool CreateRemoteConfigJson(const std::string& fileName, platform::storage::Storage& storage) const;

  void Visit(platform::content::FieldVisitor& v) override;
};

}  // namespace campaign
