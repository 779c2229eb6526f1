#pragma once
// Where the promotion server is and how the client signs for it. The values below ship with the
// build; the environment can replace each of them (PARKWAY_PROMOT_HOST, PARKWAY_PROMOT_PORT,
// PARKWAY_PROMOT_APPKEY, PARKWAY_PROMOT_SECRET). The key and the secret are never written to a
// log line: the key travels only in the signed address, the secret only inside the signature.
#include <cstddef>
#include <string>

namespace PromotSystem {

struct PromotServerSettings {
    std::string addressHeader = "https";
    // Empty unless the build or the environment names the server: the manager then asks nothing
    // and promotion stays switched off (a request sent anyway fails at once, nothing is sent).
    std::string addressIP;
    std::string port = "8090";
    std::string appKey = "3c9e1f7a5b2d4e6f8a0b1c2d3e4f5a6b";
    std::string appSecretId = "a1b2c3d4e5f60718293a4b5c6d7e8f90";
    // Each exchange ends after this long at the latest; its failure goes to the caller.
    double requestTimeoutSeconds = 20.0;
    // Larger replies are refused: no list reply needs more.
    std::size_t maxReplyBytes = std::size_t{2} << 20;

    std::string address() const { return addressHeader + "://" + addressIP + ":" + port; }

    // The process's settings: the built-in values, overridden from the environment on first use.
    static PromotServerSettings& Current();
    // Back to built-in values plus environment (tests).
    static void Reset();
};

}  // namespace PromotSystem
