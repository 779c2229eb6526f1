#pragma once
// The promotion server for tests: a real HTTPS server on 127.0.0.1 that checks each request's
// signature on its own (without the client's code) and answers the seven requests from the data
// the test puts in. Any path's reply can be replaced to play a failing server.
#include <functional>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/testing/TestWorld.h"
#include "testing/net/LoopbackHttpsServer.h"

namespace promot_test {

struct Reply {
    int status = 200;
    std::string body;
    std::string location;  // set for a redirect
    int delayMs = 0;
};

struct Received {
    std::string path;
    std::string body;
    std::string timestamp;
    std::string sign;
    std::string appkey;
    bool signatureValid = false;
};

class FakePromotServer {
public:
    static constexpr const char* kAppKey = "0123456789abcdef0123456789abcdef";
    static constexpr const char* kSecret = "fedcba9876543210fedcba9876543210";

    // Starts, and points the client's settings, CA and cache at it until destroyed.
    FakePromotServer();
    ~FakePromotServer();

    // What the server holds; lock() around changes while the client runs.
    std::mutex mutex;
    nlohmann::json flag;
    nlohmann::json innerGames = nlohmann::json::array();
    nlohmann::json extGames = nlohmann::json::array();
    std::vector<nlohmann::json> inactivePages;                // page 1 first; later pages are empty
    std::map<std::string, nlohmann::json> additionResources;  // game_id -> resources array
    std::map<std::string, std::string> files;                 // served at /files/<name>
    std::map<std::string, std::function<Reply(const std::string& body)>> overrides;  // by path

    std::vector<Received> ReceivedOn(const std::string& path);
    int CountOn(const std::string& path);
    int FileHits(const std::string& name);
    std::string FileUrl(const std::string& name) const { return https.baseUrl() + "/files/" + name; }

    // A game record with one resource per given type, its file served with the right MD5.
    nlohmann::json Game(const std::string& id, const std::vector<int>& types, bool interstitial = true,
                        const std::string& packageId = "");
    static std::string Md5(const std::string& bytes);

    parkway_testing::LoopbackHttpsServer https;

private:
    void Handle(const std::string& path, const httplib::Request& request, httplib::Response& response);
    Reply DefaultReply(const std::string& path, const nlohmann::json& body);

    std::vector<Received> received_;
    std::map<std::string, int> fileHits_;
};

// Steps the world (and lets the network thread work) until the condition holds or time is up.
bool StepUntil(engine::TestWorld& world, const std::function<bool()>& condition, double seconds = 10.0);
// Steps frames for a stretch of real time, to let anything pending arrive.
void StepFor(engine::TestWorld& world, double seconds);

}  // namespace promot_test
