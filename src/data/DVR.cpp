/*
 * Reads typed remote values, falling back to the default carried by each key when there is no
 * source.
 */
#include "data/DVR.h"

#include "platform/ioc/Injector.h"
#include "platform/sdk/IRemoteConfig.h"

namespace data {

void DVR::Inject(platform::ioc::Injector& in) { in(source_); }

// A missing source counts as not ready.
bool DVR::IsReady() const { return source_ && source_->IsReady(); }

bool DVR::Read(const platform::sdk::IRemoteConfig* from, const RemoteKey<bool>& key) {
  // The default also goes to the source, so the caller passes only the key.
  return from ? from->GetBool(key.Name, key.Default) : key.Default;
}

int DVR::Read(const platform::sdk::IRemoteConfig* from, const RemoteKey<int>& key) {
  return from ? from->GetInt(key.Name, key.Default) : key.Default;
}

double DVR::Read(const platform::sdk::IRemoteConfig* from, const RemoteKey<double>& key) {
  return from ? from->GetDouble(key.Name, key.Default) : key.Default;
}

std::string DVR::Read(const platform::sdk::IRemoteConfig* from, const RemoteKey<std::string_view>& key) {
  // The key holds a string view, so an owned string is made once and serves both branches.
  const std::string fallback(key.Default);
  return from ? from->GetString(key.Name, fallback) : fallback;
}

}  // namespace data
