#include "economy/skip/NextLevelIsUnlock.h"

#include "core/Main.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/TypeBuilder.h"

void NextLevelIsUnlock::CheckShowSkipLevelButton() {
    bool show = Main::Sington()->CanShowSkipLevelButton();
    if (gameObject()->activeSelf() != show) gameObject()->SetActive(show);
}

void NextLevelIsUnlock::Describe(engine::TypeBuilder<NextLevelIsUnlock>& t) {
    t.Base<engine::Script>();
    t.Method("CheckShowSkipLevelButton", &NextLevelIsUnlock::CheckShowSkipLevelButton);
}
