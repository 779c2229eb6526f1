/*
 * Connects three groups of drop-down lists to one banner component. InitFoldItems shows the
 * component's current options in the lists and adds a listener to each group. A later choice runs
 * a handler, which has ChangeOption parse it into the component and then reloads the banner. The
 * component holds the options themselves, so the panel keeps no second copy. Without a component
 * the handlers return silently, while the two button actions log an error.
 */
#include "tools/testscenes/SDKBannarTest.h"

#include <exception>

#include "engine/log/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "services/screens/SDKBannerAdComponent.h"
#include "ui/dropdown/DropDownItem.h"

namespace {

// Keeps order and length, one plain pointer per Ref, unset entries included.
std::vector<DropDownItem*> Raw(const std::vector<engine::Ref<DropDownItem>>& lists) {
    std::vector<DropDownItem*> raw;
    raw.reserve(lists.size());
    for (const auto& list : lists) raw.push_back(list.get());
    return raw;
}

}  // namespace

void SDKBannarTest::InitFoldItems() {
    if (!bannerLoader) return;
    // The listeners test this Ref before they call the panel, so a choice made after the panel is
    // gone does nothing.
    engine::Ref<SDKBannarTest> self(this);
    DropDownItem::Init(bannerLoader->ShowOption.Size, Raw(bannerSizeTypeItemList));
    DropDownItem::AddListener([self](DropDownItem* item) { if (self) self->ChangeBannerSizeType(item); },
                              Raw(bannerSizeTypeItemList));
    DropDownItem::Init(bannerLoader->ShowOption.Position, Raw(positionTypeItemList));
    DropDownItem::AddListener([self](DropDownItem* item) { if (self) self->ChangeLayoutPosition(item); },
                              Raw(positionTypeItemList));
    DropDownItem::Init(bannerLoader->promotBannerOption, Raw(bannerPromotOptionTypeItemList));
    DropDownItem::AddListener(
        [self](DropDownItem* item) { if (self) self->ChangeBannerPromotOptionType(item); },
        Raw(bannerPromotOptionTypeItemList));
}

// A value that parses becomes the option and the lists show it.
template <class E>
void SDKBannarTest::ChangeOption(DropDownItem* item, E& option, const std::vector<engine::Ref<DropDownItem>>& lists) {
    // The parse goes into a local value, so a null item or a text that names no enum value leaves
    // both option and lists as they were. The caller is not told.
    E value{};
    if (item && item->TryGetEnumValue(value)) {
        option = value;
        DropDownItem::Init(value, Raw(lists));
    }
}

void SDKBannarTest::ChangeBannerSizeType(DropDownItem* item) {
    if (!bannerLoader) return;
    ChangeOption(item, bannerLoader->ShowOption.Size, bannerSizeTypeItemList);
    // Runs whether or not the choice parsed: an unknown text reloads the banner with the old size.
    bannerLoader->LoadBannerAd();
}

void SDKBannarTest::ChangeLayoutPosition(DropDownItem* item) {
    if (!bannerLoader) return;
    ChangeOption(item, bannerLoader->ShowOption.Position, positionTypeItemList);
    bannerLoader->LoadBannerAd();
}

void SDKBannarTest::ChangeBannerPromotOptionType(DropDownItem* item) {
    if (!bannerLoader) return;
    try {
        // The banner is closed while the old option still holds, and only then is the option
        // changed and the banner loaded again. Size and position changes reload without this step.
        bannerLoader->CloseBanner();
        ChangeOption(item, bannerLoader->promotBannerOption, bannerPromotOptionTypeItemList);
        bannerLoader->LoadBannerAd();
    } catch (const std::exception& e) {
        engine::LogError(e.what(), this);
    }
}

bool SDKBannarTest::RequireLoader(const char* action) {
    if (bannerLoader) return true;
    engine::LogError(std::string("SDKBannarTest.") + action + ": the banner loader is not set", this);
    return false;
}

void SDKBannarTest::CloseBannerAd() {
    if (RequireLoader("CloseBannerAd")) bannerLoader->CloseBanner();
}

void SDKBannarTest::ShowBannerAd() {
    if (RequireLoader("ShowBannerAd")) bannerLoader->LoadBannerAd();
}

// The Change handlers are not listed, because InitFoldItems attaches them in code.
void SDKBannarTest::Describe(engine::TypeBuilder<SDKBannarTest>& t) {
    t.Base<engine::Script>();
    t.Field("bannerLoader", &SDKBannarTest::bannerLoader);
    t.Field("bannerSizeTypeItemList", &SDKBannarTest::bannerSizeTypeItemList);
    t.Field("positionTypeItemList", &SDKBannarTest::positionTypeItemList);
    t.Field("bannerPromotOptionTypeItemList", &SDKBannarTest::bannerPromotOptionTypeItemList);
    t.Method("InitFoldItems", &SDKBannarTest::InitFoldItems);
    t.Method("CloseBannerAd", &SDKBannarTest::CloseBannerAd);
    t.Method("ShowBannerAd", &SDKBannarTest::ShowBannerAd);
}
