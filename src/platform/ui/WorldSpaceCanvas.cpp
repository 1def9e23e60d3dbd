/*
 * Centres the root rectangle on the object's origin: the default 100 by 100 size starts at (-50,
 * -50).
 */
#include "platform/ui/WorldSpaceCanvas.h"

#include "platform/content/FieldVisitor.h"

namespace platform::ui {

Canvas::Frame WorldSpaceCanvas::RootFrame() const { return {{-size.x * 0.5f, -size.y * 0.5f, size.x, size.y}, {}}; }

void WorldSpaceCanvas::Visit(content::FieldVisitor& v) {
  v.Field("size", size);
  v.Field("faceCamera", faceCamera);
  v.Field("sortingOrder", sortingOrder);
}

}  // namespace platform::ui
