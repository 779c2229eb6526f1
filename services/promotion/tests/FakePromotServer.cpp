/*
 * Answers the client's signed posts and file downloads from data the test can change while the
 * server runs. Handle records a request, checks its signature, then takes the reply from an
 * override or from DefaultReply; downloads have a handler of their own with the same override
 * scheme. Handlers and test code share that data under one mutex, which is not recursive, so code
 * holding it must not call the helpers that lock it. The constructor points the client's global
 * settings at this server and the destructor puts them back, so two of these cannot serve the
 * client at once. StepUntil and StepFor run the world while replies arrive.
 */
#include "services/promotion/tests/FakePromotServer.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/crypto/Digest.h"
#include "engine/net/WebRequest.h"
#include "services/promotion/protocol/PromotServerSettings.h"

namespace promot_test {
namespace {

// Each is served by Handle. The three statistic paths have no branch in DefaultReply and get a
// bare ok.
constexpr const char* kApiPaths[] = {
    "/game/promote/enable",     "/game/promote/active/list", "/game/promote/inactive/list",
    "/game/resource/list",      "/statistic/game/start",     "/statistic/resource/click",
    "/statistic/resource/show",
};

// The server's own check: for ASCII text, sorting UTF-16 code units is sorting bytes.
std::string ExpectedSign(const std::string& body, const std::string& timestamp) {
    // Sorting makes the order of the joined parts irrelevant. Body "b a" with timestamp "21" would
    // give "12ab" before the secret and key are mixed in; the spaces are dropped first.
    std::string text = body + timestamp + FakePromotServer::kSecret + FakePromotServer::kAppKey;
    text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
    std::sort(text.begin(), text.end());
    return engine::Sha1Hex(text);
}

// The reply is taken by value, so adding the status fields leaves the test's own data untouched.
std::string Ok(nlohmann::json reply) {
    reply["code"] = "0000";
    reply["msg"] = "ok";
    return reply.dump();
}

}  // namespace

FakePromotServer::FakePromotServer() {
    // Sent as it stands, without Ok, so it carries its own code and msg and a test can change
    // those too.
    flag = {{"code", "0000"},
            {"msg", "ok"},
            {"enable_promote_other", true},
            {"account_url", "market://search?q=pub:Parkway Studio"},
            {"game_url", "market://details?id=com.parkway.game"}};
    for (const char* path : kApiPaths) {
        const std::string p = path;
        https.server().Post(p,
                            [this, p](const httplib::Request& q, httplib::Response& r) { Handle(p, q, r); });
    }
    https.server().Get(R"(/files/(.+))", [this](const httplib::Request& q, httplib::Response& r) {
        const std::string name = q.matches[1];
        std::function<Reply(const std::string&)> override;
        std::string content;
        bool found = false;
        {
            // The lock covers only the copying. The override and the delay run after it is
            // released, so an override may lock the mutex itself and a slow reply does not block
            // other requests.
            std::lock_guard lock(mutex);
            // Counted before the file is looked up, so replaced and 404 replies count as hits too.
            ++fileHits_[name];
            if (auto it = overrides.find("/files/" + name); it != overrides.end()) override = it->second;
            if (auto it = files.find(name); it != files.end()) {
                content = it->second;
                found = true;
            }
        }
        if (override) {
            // The key in overrides is the full path, but the function gets the bare file name, as
            // a download has no body.
            const Reply reply = override(name);
            if (reply.delayMs > 0) https.SleepUnlessStopping(std::chrono::milliseconds(reply.delayMs));
            r.status = reply.status;
            if (!reply.location.empty()) r.set_header("Location", reply.location);
            r.set_content(reply.body, "application/octet-stream");
            return;
        }
        if (!found) {
            r.status = 404;
            return;
        }
        r.set_content(content, "application/octet-stream");
    });
    // The handlers are registered before the server starts; its port is read only afterwards.
    https.Start();
    auto& settings = PromotSystem::PromotServerSettings::Current();
    settings.addressIP = "127.0.0.1";
    settings.port = std::to_string(https.port());
    settings.appKey = kAppKey;
    settings.appSecretId = kSecret;
    settings.requestTimeoutSeconds = 5.0;
    // Lets the client's certificate check accept this server.
    engine::WebRequest::SetCaBundle(https.caFile());
}

FakePromotServer::~FakePromotServer() {
    // Must come first: received_ and fileHits_ are declared after https and so are destroyed
    // before it, and a handler still running would use them.
    https.Stop();
    PromotSystem::PromotServerSettings::Reset();
    engine::WebRequest::SetCaBundle({});
}

void FakePromotServer::Handle(const std::string& path, const httplib::Request& request,
                              httplib::Response& response) {
    Received received{path,
                      request.body,
                      request.get_param_value("timestamp"),
                      request.get_param_value("sign"),
                      request.get_param_value("appkey"),
                      false};
    // A missing timestamp fails even if the sign was computed correctly over the empty one.
    received.signatureValid = received.appkey == kAppKey && !received.timestamp.empty() &&
                              received.sign == ExpectedSign(request.body, received.timestamp);
    std::function<Reply(const std::string&)> override;
    {
        std::lock_guard lock(mutex);
        // Requests with a bad signature are recorded as well, marked by signatureValid.
        received_.push_back(received);
        if (auto it = overrides.find(path); it != overrides.end()) override = it->second;
    }
    Reply reply;
    if (!received.signatureValid) {
        // A bad signature wins over an override. The HTTP status stays 200; the failure is only in
        // the body's code.
        reply.body = R"({"code":"1001","msg":"sign error"})";
    } else if (override) {
        reply = override(request.body);
    } else {
        // With exceptions off, a malformed body gives a discarded value, which is not an object,
        // so DefaultReply treats it as a request without parameters.
        const auto body = nlohmann::json::parse(request.body, nullptr, false);
        std::lock_guard lock(mutex);
        reply = DefaultReply(path, body);
    }
    if (reply.delayMs > 0) https.SleepUnlessStopping(std::chrono::milliseconds(reply.delayMs));
    response.status = reply.status;
    if (!reply.location.empty()) response.set_header("Location", reply.location);
    response.set_content(reply.body, "application/json");
}

// Reads the test's data without locking, so the caller must hold the mutex.
Reply FakePromotServer::DefaultReply(const std::string& path, const nlohmann::json& body) {
    Reply reply;
    if (path == "/game/promote/enable") {
        reply.body = flag.dump();
    } else if (path == "/game/promote/active/list") {
        reply.body = Ok({{"inner_games", innerGames}, {"ext_games", extGames}});
    } else if (path == "/game/promote/inactive/list") {
        // The page comes as a string of digits. A body without one gives 0, which is out of range.
        const int page =
            body.is_object() && body.contains("page") ? std::stoi(body["page"].get<std::string>()) : 0;
        // Pages count from 1: with two stored, page 2 reads index 1, and pages 0 and 3 get an
        // empty list with an ok code.
        const bool inRange = page >= 1 && static_cast<size_t>(page) <= inactivePages.size();
        reply.body = Ok({{"games", inRange ? inactivePages[page - 1] : nlohmann::json::array()}});
    } else if (path == "/game/resource/list") {
        nlohmann::json results = nlohmann::json::array();
        if (body.is_object() && body.contains("game_ids"))
            for (const auto& entry : body["game_ids"]) {
                const std::string id = entry.value("game_id", "");
                // Unknown ids are left out, so the results can be fewer than the ids asked for.
                if (auto it = additionResources.find(id); it != additionResources.end())
                    results.push_back(
                        {{"game_id", id}, {"name", "Addition " + id}, {"resources", it->second}});
            }
        reply.body = Ok({{"results", results}});
    } else {
        reply.body = Ok(nlohmann::json::object());
    }
    return reply;
}

std::vector<Received> FakePromotServer::ReceivedOn(const std::string& path) {
    std::lock_guard lock(mutex);
    // Copies are returned, so the test can read them without the lock while requests go on
    // arriving.
    std::vector<Received> out;
    for (const auto& r : received_)
        if (r.path == path) out.push_back(r);
    return out;
}

int FakePromotServer::CountOn(const std::string& path) {
    return static_cast<int>(ReceivedOn(path).size());
}

int FakePromotServer::FileHits(const std::string& name) {
    std::lock_guard lock(mutex);
    auto it = fileHits_.find(name);
    return it == fileHits_.end() ? 0 : it->second;
}

std::string FakePromotServer::Md5(const std::string& bytes) {
    return engine::Md5Hex(bytes);
}

// Locks the mutex for each file, so call it without holding the lock. The record is only returned;
// the test puts it into a game list itself.
nlohmann::json FakePromotServer::Game(const std::string& id, const std::vector<int>& types, bool interstitial,
                                      const std::string& packageId) {
    nlohmann::json resources = nlohmann::json::array();
    for (int type : types) {
        // Id "g1" with type 4 gives the file "g1r4.mp4" holding "bytes of g1r4", with size "13"
        // sent as a string. The content is plain text, so it passes a digest check but is no real
        // picture or video.
        const std::string resourceId = id + "r" + std::to_string(type);
        const std::string extension = type == 4 ? ".mp4" : ".png";
        const std::string content = "bytes of " + resourceId;
        {
            std::lock_guard lock(mutex);
            files[resourceId + extension] = content;
        }
        resources.push_back({{"resource_id", resourceId},
                             {"resource_type", type},
                             {"name", resourceId + extension},
                             {"size", std::to_string(content.size())},
                             {"md5", Md5(content)},
                             {"url", FileUrl(resourceId + extension)}});
    }
    return {{"name", "Game " + id},
            {"game_id", id},
            {"price", ""},
            {"url", "market://details?id=" + (packageId.empty() ? "com.maker." + id : packageId)},
            {"interstitial", interstitial},
            {"install", "1000-5000"},
            {"rating_value", 4.5},
            {"rating_count", "120"},
            {"resources", resources}};
}

bool StepUntil(engine::TestWorld& world, const std::function<bool()>& condition, double seconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    // The condition is tested before the clock, so one that already holds takes no step and
    // succeeds whatever the limit.
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end) return false;
        world.Step();
        // Yields real time to the network threads, which stepping the world alone would not do.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

void StepFor(engine::TestWorld& world, double seconds) {
    // The condition never holds, so this always runs to the time limit and the false result is
    // ignored.
    StepUntil(
        world, [] { return false; }, seconds);
}

}  // namespace promot_test
