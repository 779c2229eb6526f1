/*
 * Formats a colour's red, green and blue as comma-separated text with a fixed alpha of 255.
 */
#include "tools/batch/GetColorData.h"

#include "engine/reflect/TypeBuilder.h"

void GetColorData::GetColor() {
    // The cast cuts off the fraction: 0.5 becomes 127, not 128.
    auto channel = [](float v) { return std::to_string(static_cast<int>(v * 255.0f)); };
    colordata = channel(nowColor.r) + "," + channel(nowColor.g) + "," + channel(nowColor.b) + ",255";
}

void GetColorData::Describe(engine::TypeBuilder<GetColorData>& t) {
    t.Base<engine::Script>();
    t.Field("nowColor", &GetColorData::nowColor);
    t.Field("colordata", &GetColorData::colordata);
    t.Method("获取颜色", &GetColorData::GetColor);
}
