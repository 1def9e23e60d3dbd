#include "app/MainContextRoot.h"

#include "app/MainContext.h"
#include "app/OptionsRoot.h"
#include "platform/content/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/World.h"

namespace app {

MainContextRoot::MainContextRoot() = default;
MainContextRoot::~MainContextRoot() = default;

void MainContextRoot::Awake() {
  context_ = std::make_unique<MainContext>(*this, optionsRoot);
  context_->Start();
}

void MainContextRoot::OnDestroy() { context_.reset(); }

// The system's pause, resume and focus never pause the game: only the pause popup does.
void MainContextRoot::OnApplicationPause(bool) {
  if (context_) context_->SetPause(false);
}

void MainContextRoot::OnApplicationFocus(bool focused) {
  if (focused && context_) context_->SetPause(false);
}

void MainContextRoot::OnApplicationQuit() {
  if (context_) context_->LogAppQuit();
}

void MainContextRoot::Visit(platform::content::FieldVisitor& v) { v.Field("optionsRoot", optionsRoot); }

MainContextRoot* MainContextRoot::Find(platform::core::World& world) {
  for (platform::core::Scene* scene : world.scenes())
    for (platform::core::GameObject* object : scene->GetRootGameObjects())
      if (auto* root = object->GetComponent<MainContextRoot>(); root && root->context() && !object->IsDestroyed())
        return root;
  return nullptr;
}

}  // namespace app
