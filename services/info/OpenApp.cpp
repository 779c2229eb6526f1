/*
 * Wires the button on the same game object to OpenApplication, which rewrites url through
 * StoreLinkFor and leaves the decision to open it to OpenAllowedLink.
 */
#include "services/info/OpenApp.h"

#include "engine/core/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/widgets/Button.h"
#include "services/info/PublisherInfos.h"
#include "services/promotion/PromotPlatForm.h"

void OpenApp::Start() {
    if (engine::Button* button = gameObject()->GetComponent<engine::Button>())
        button->onClick.AddListener([self = engine::Ref<OpenApp>(this)] {
            if (self) self->OpenApplication();
        });
}

std::string OpenApp::StoreLinkFor(const std::string& url) {
    if (url.rfind("market", 0) == 0) return url;
    const std::string webApps = "https://" + PromotSystem::PromotPlatForm::androidStoreWebHost() + "/store/apps/";
    // Everything behind the web prefix is kept, so a tail of details?id=a.b stands unchanged after
    // the market scheme. Other links pass through as they are.
    if (url.rfind(webApps, 0) == 0) return "market://" + url.substr(webApps.size());
    return url;
}

void OpenApp::OpenApplication() {
    OpenAllowedLink(StoreLinkFor(url), "OpenApp");
}

void OpenApp::Describe(engine::TypeBuilder<OpenApp>& t) {
    t.Base<engine::Script>();
    t.Field("url", &OpenApp::url);
    t.Method("OpenApplication", &OpenApp::OpenApplication);
}
