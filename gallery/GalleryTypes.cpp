#include "gallery/GalleryTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "gallery/MobileScreenshotManager.h"

void RegisterGalleryTypes(engine::TypeRegistry& registry) { registry.Register<MobileScreenshotManager>(); }
