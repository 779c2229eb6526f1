#pragma once
// The publisher's store page and social pages.
#include <string>

#include "engine/core/Script.h"

class PublisherInfos : public engine::Script {
public:
    std::string publisherSupportEmail;
    std::string publisherMarkDetailUrl;
    std::string AndroidPublisherID;
    std::string AndroidPublisherName;
    std::string iOSPubliserID;
    std::string facebookWebsiteLink;
    std::string twitterWebsiteLink;

    // The link GoToPublisherPage opens: the set one, else a store search by name, else the
    // store's developer page by id. Name and id are percent-encoded.
    std::string GetPublisherPageUrl() const;
    void GoToPublisherPage();
    void OpenFacebookWebsite();
    void OpenTwitterWebsite();

    static void Describe(engine::TypeBuilder<PublisherInfos>& t);
};

// A store page or store search ("market://details?", "market://search?") or an https page of a
// store host: the only links the game opens from server data, templates and buttons.
bool IsAllowedGameLink(const std::string& url);
// Opens a link only when IsAllowedGameLink; anything else is logged and nothing opens. True when
// opened.
bool OpenAllowedLink(const std::string& url, const char* what);
std::string PercentEncode(const std::string& text);
