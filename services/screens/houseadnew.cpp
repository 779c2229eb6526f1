/*
 * Logs an error with the object's name and the real time since start-up as soon as it wakes, then
 * switches the whole object off, not just this component.
 */
#include "services/screens/houseadnew.h"

#include "core/helpers/FloatText.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/reflect/TypeBuilder.h"

void houseadnew::Awake() {
    engine::LogError(gameObject()->name + " should be delete :" +
                     FloatText::Format(static_cast<float>(engine::Time::realtimeSinceStartup())));
    gameObject()->SetActive(false);
}

void houseadnew::Describe(engine::TypeBuilder<houseadnew>& t) {
    t.Base<SDKComponent>();
}
