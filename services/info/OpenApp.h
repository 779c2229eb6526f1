#pragma once
// A button that opens one fixed store link. A web link to an app's store page is turned into the
// store app's own link first, so the device opens the store rather than a browser.
#include <string>

#include "engine/core/Script.h"

class OpenApp : public engine::Script {
public:
    std::string url;

    void Start() override;
    void OpenApplication();
    // The link OpenApplication opens.
    static std::string StoreLinkFor(const std::string& url);

    static void Describe(engine::TypeBuilder<OpenApp>& t);
};
