/*
 * Ties the life of the game's context to an object in the main scene: waking builds and starts it,
 * destruction drops it and writes out pending saves. Pausing and losing focus write them out too.
 * The context pointer can be null, so the system's callbacks test it before use. Code outside the
 * scene can look up the running root or ask why a loaded scene failed to start.
 */
#include "app/MainContextRoot.h"

#include "app/MainContext.h"
#include "app/OptionsRoot.h"
#include "platform/content/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/World.h"
#include "platform/storage/TextWriter.h"

namespace app {

MainContextRoot::MainContextRoot() = default;
// Defined where MainContext is a complete type, which deleting it through the unique_ptr requires.
MainContextRoot::~MainContextRoot() = default;

void MainContextRoot::Awake() {
  // Stored before Start runs, so that code reached during the start already finds the context on
  // this root.
  context_ = std::make_unique<MainContext>(*this, optionsRoot);
  context_->Start();
}

void MainContextRoot::OnDestroy() {
  // Dropped before the flush, so that text written while the context shuts down is flushed too.
  context_.reset();
  // The next scene starts from what is on disk.
  FlushSaves();
}

void MainContextRoot::FlushSaves() {
  if (auto* writer = world().Facility<platform::storage::TextWriter>()) writer->Flush();
}

// The system's pause, resume and focus never pause the game: only the pause popup does. A
// paused application may be killed without a word: what it saved must be on disk by then.
void MainContextRoot::OnApplicationPause(bool paused) {
  if (context_) context_->SetPause(false);
  if (paused) FlushSaves();
}

void MainContextRoot::OnApplicationFocus(bool focused) {
  if (focused && context_) context_->SetPause(false);
  if (!focused) FlushSaves();
}

void MainContextRoot::OnApplicationQuit() {
  if (context_) context_->LogAppQuit();
}

void MainContextRoot::Visit(platform::content::FieldVisitor& v) { v.Field("optionsRoot", optionsRoot); }

MainContextRoot* MainContextRoot::Find(platform::core::World& world) {
  // Looks at root objects only, and passes over a root that has no context or is already
  // destroyed, as an old scene's may be.
  for (platform::core::Scene* scene : world.scenes())
    for (platform::core::GameObject* object : scene->GetRootGameObjects())
      if (auto* root = object->GetComponent<MainContextRoot>(); root && root->context() && !object->IsDestroyed())
        return root;
  return nullptr;
}

// An empty result means the game started. The first root object with a MainContextRoot decides;
// later ones are not looked at.
std::string MainContextRoot::StartProblem(const platform::core::Scene* scene) {
  if (!scene) return "the main scene did not load";
  const std::vector<platform::core::GameObject*> roots = scene->GetRootGameObjects();
  if (roots.empty()) return scene->name() + " has no objects";
  for (platform::core::GameObject* object : roots) {
    const auto* root = object->GetComponent<MainContextRoot>();
    if (!root) continue;
    if (!root->context()) return scene->name() + ": the MainContextRoot of " + object->name + " has no context";
    if (root->context()->failed()) return scene->name() + ": the game's context failed to start";
    return {};
  }
  return scene->name() + " has no root object with a MainContextRoot: nothing starts the game";
}

}  // namespace app
