// Visits every object that is active in the hierarchy, in every loaded scene and in the
// persistent one, skipping inactive subtrees. A template so that the per-frame walk of the
// renderer costs no std::function and no allocation per object.
#pragma once

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/World.h"

namespace platform::render {

template <class Fn>
void VisitActiveTree(core::GameObject& object, Fn& fn) {
  if (!object.activeInHierarchy()) return;
  fn(object);
  const auto& children = object.children();
  for (size_t i = 0; i < children.size(); ++i) VisitActiveTree(*children[i], fn);
}

template <class Fn>
void ForEachActiveObject(core::World& world, Fn&& fn) {
  for (core::Scene* scene : world.scenes())
    for (const auto& root : scene->roots()) VisitActiveTree(*root, fn);
  for (const auto& root : world.dontDestroyOnLoadScene().roots()) VisitActiveTree(*root, fn);
}

}  // namespace platform::render
