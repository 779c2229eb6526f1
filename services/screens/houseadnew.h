#pragma once
// A house-banner component from an older layout of the screens: it reports itself and switches
// its object off, so a template still carrying it shows nothing.
#include "services/SDKComponent.h"

class houseadnew : public SDKComponent {
public:
    void Awake() override;
    void FreashData() override {}

    static void Describe(engine::TypeBuilder<houseadnew>& t);
};
