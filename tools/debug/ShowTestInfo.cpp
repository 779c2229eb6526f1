/*
 * Counts frames over half-second periods and shows the rate as text.
 */
#include "tools/debug/ShowTestInfo.h"

#include "engine/core/Time.h"
#include "engine/reflect/Codec.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/graphics/Text.h"

// Counted from now; starting from 0, the first frames would close a string of periods already
// past.
void ShowTestInfo::Start() { m_FpsNextPeriod = static_cast<float>(engine::Time::realtimeSinceStartup()) + fpsMeasurePeriod; }

void ShowTestInfo::Update() {
    ++m_FpsAccumulator;
    if (engine::Time::realtimeSinceStartup() <= m_FpsNextPeriod) return;
    // Frames divided by seconds: 30 frames in 0.5 s give 60.
    m_CurrentFps = static_cast<int>(m_FpsAccumulator / fpsMeasurePeriod);
    m_FpsAccumulator = 0;
    // From the old period end, not from now: a long frame is followed by several short periods.
    m_FpsNextPeriod += fpsMeasurePeriod;
    // The measuring goes on even when no label is set.
    if (info) info->text = std::to_string(m_CurrentFps) + " FPS";
}

void ShowTestInfo::Describe(engine::TypeBuilder<ShowTestInfo>& t) {
    t.Base<engine::Script>();
    t.Field("info", &ShowTestInfo::info);
    t.Field("m_FpsAccumulator", &ShowTestInfo::m_FpsAccumulator);
    t.Field("m_FpsNextPeriod", &ShowTestInfo::m_FpsNextPeriod);
    t.Field("m_CurrentFps", &ShowTestInfo::m_CurrentFps);
}
