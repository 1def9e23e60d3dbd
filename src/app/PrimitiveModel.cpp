#include "app/PrimitiveModel.h"

#include "platform/content/FieldVisitor.h"

namespace app {

void PrimitiveModel::Visit(platform::content::FieldVisitor& v) {
  v.Field("shape", primary.type);
  v.Field("size", primary.size);
  v.Field("offset", primary.offset);
  v.Field("rotation", primary.rotation);
  v.Field("material", primary.material);
  v.Field("color", primary.color);
  v.Field("parts", parts);
  // Before Awake the renderer builds itself; a later reload must rebuild explicitly.
  if (v.IsLoading() && awakened()) Rebuild();
}

}  // namespace app
