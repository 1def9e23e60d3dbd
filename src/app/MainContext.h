// The game's context: binds every option record, service, signal, mediator and command (in
// the order listed in MainContextBindings.cpp) and launches the game with StartSignal.
#pragma once

#include "platform/ioc/Context.h"

namespace app {

class MainContextRoot;
class OptionsRoot;

class MainContext : public platform::ioc::Context {
 public:
  MainContext(MainContextRoot& view, OptionsRoot* optionsRoot);
  ~MainContext() override;

  // The system's pause notification: resolves the pause signal and changes nothing.
  void SetPause(bool isPause);
  // The application is quitting: reported to analytics; nothing is saved here.
  void LogAppQuit();

 protected:
  void MapBindings() override;
  void Launch() override;

 private:
  void BindPlatform();
  void BindServices();
  void BindSignals();
  void BindMediators();
  void BindCommands();

  MainContextRoot& view_;
  OptionsRoot* optionsRoot;
};

}  // namespace app
