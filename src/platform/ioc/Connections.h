// A set of listener connections that disconnects them all when it is destroyed, so an
// owner (a mediator, a service) cannot leave a listener behind: `connections.Listen(
// *startAttack, [this] { OnStartAttack(); });` and nothing to undo on removal.
#pragma once

#include <utility>
#include <vector>

#include "platform/ioc/Connection.h"

namespace platform::ioc {

class Connections {
 public:
  Connections() = default;
  ~Connections() { DisconnectAll(); }
  Connections(const Connections&) = delete;
  Connections& operator=(const Connections&) = delete;

  void Add(Connection connection) { items.push_back(std::move(connection)); }
  template <class S, class F>
  void Listen(S& signal, F&& listener) {
    Add(signal.AddListener(std::forward<F>(listener)));
  }
  // A missing signal (already reported by the injector) is skipped.
  template <class S, class F>
  void Listen(S* signal, F&& listener) {
    if (signal) Listen(*signal, std::forward<F>(listener));
  }
  void DisconnectAll() {
    for (auto& c : items) c.Disconnect();
    items.clear();
  }
  size_t size() const { return items.size(); }

 private:
  std::vector<Connection> items;
};

}  // namespace platform::ioc
