#include "services/promotion/protocol/PromotServerSettings.h"

#include <cstdlib>

namespace PromotSystem {
namespace {

void FromEnvironment(const char* name, std::string& field) {
    if (const char* value = std::getenv(name); value && *value) field = value;
}

PromotServerSettings Load() {
    PromotServerSettings settings;
    FromEnvironment("PARKWAY_PROMOT_HOST", settings.addressIP);
    FromEnvironment("PARKWAY_PROMOT_PORT", settings.port);
    FromEnvironment("PARKWAY_PROMOT_APPKEY", settings.appKey);
    FromEnvironment("PARKWAY_PROMOT_SECRET", settings.appSecretId);
    return settings;
}

}  // namespace

PromotServerSettings& PromotServerSettings::Current() {
    static PromotServerSettings settings = Load();
    return settings;
}

void PromotServerSettings::Reset() {
    Current() = Load();
}

}  // namespace PromotSystem
