/*
 * Names the row's fields for the reflection code that reads the panel table.
 */
#include "ui/panels/WidgetData.h"

void WidgetData::Describe(engine::TypeBuilder<WidgetData>& t) {
    t.Field("Id", &WidgetData::Id);
    t.Field("perfabPath", &WidgetData::perfabPath);
    t.Field("PoolOnLoad", &WidgetData::PoolOnLoad);
    t.Field("dialogWidget", &WidgetData::dialogWidget);
}
