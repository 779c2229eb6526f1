/*
 * Runs WebRequest against a local HTTPS server and checks good replies, HTTP errors, refused
 * certificates, time-outs, size caps, redirects, file URLs, aborts and frame delivery. SetUp
 * registers the routes, starts the server and sets the CA bundle that the requests share; TearDown
 * clears it again. A test sends a request and then polls, because a reply finished on the network
 * thread stays undelivered until PollCompleted or a world step hands it over.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/net/WebRequest.h"
#include "engine/testing/TestWorld.h"
#include "testing/net/LoopbackHttpsServer.h"

namespace {

using engine::WebRequest;
using namespace std::chrono_literals;

// Polls until the request is done or the time is up; no test waits on the network for ever.
bool WaitDone(const std::shared_ptr<WebRequest>& request, double seconds = 10.0) {
    // The steady clock keeps the deadline right even if the system time is changed during the
    // wait.
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!request->isDone() && std::chrono::steady_clock::now() < end) {
        // Without this call the loop would spin until the deadline, since sleeping alone does not
        // hand results over.
        WebRequest::PollCompleted();
        std::this_thread::sleep_for(1ms);
    }
    return request->isDone();
}

class WebRequestTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto& s = server_.server();
        s.Get("/hello",
              [](const httplib::Request&, httplib::Response& r) { r.set_content("hello", "text/plain"); });
        s.Post("/echo",
               [](const httplib::Request& q, httplib::Response& r) { r.set_content(q.body, "text/plain"); });
        s.Get("/missing", [](const httplib::Request&, httplib::Response& r) {
            r.status = 404;
            r.set_content("<Error>gone</Error>", "text/plain");
        });
        s.Get("/slow", [this](const httplib::Request&, httplib::Response& r) {
            // Ten times the 0.3 s limit in SlowReplyTimesOut, so the reply cannot win that race.
            server_.SleepUnlessStopping(3000ms);
            r.set_content("late", "text/plain");
        });
        s.Get("/big", [](const httplib::Request&, httplib::Response& r) {
            r.set_content(std::string(300000, 'x'), "application/octet-stream");
        });
        // Sends the same 300000 bytes as /big but without a Content-Length, so the client can find
        // out the size only by counting what arrives.
        s.Get("/big-chunked", [](const httplib::Request&, httplib::Response& r) {
            r.set_chunked_content_provider("application/octet-stream",
                                           [](size_t offset, httplib::DataSink& sink) {
                                               // Offset is the number of bytes sent so far: 30
                                               // chunks of 10000 bring it to 300000, and the next
                                               // call ends the reply.
                                               if (offset >= 300000) {
                                                   sink.done();
                                                   return true;
                                               }
                                               const std::string chunk(10000, 'y');
                                               return sink.write(chunk.data(), chunk.size());
                                           });
        });
        s.Get("/moved", [this](const httplib::Request&, httplib::Response& r) {
            r.set_redirect(server_.baseUrl() + "/hello");
        });
        // Same host and port as the HTTPS server, but with a plain http scheme.
        s.Get("/to-plain", [this](const httplib::Request&, httplib::Response& r) {
            r.set_redirect("http://127.0.0.1:" + std::to_string(server_.port()) + "/hello");
        });
        // Redirects to itself, so it uses up whatever number of redirects a request allows.
        s.Get("/loop", [this](const httplib::Request&, httplib::Response& r) {
            r.set_redirect(server_.baseUrl() + "/loop");
        });
        // A fatal failure here makes gtest skip the test body, so no test runs against a server
        // that did not start.
        ASSERT_TRUE(server_.Start());
        WebRequest::SetCaBundle(server_.caFile());
    }
    // The bundle is static and outlives the fixture, so it is cleared to keep one test's trust out
    // of the next.
    void TearDown() override { WebRequest::SetCaBundle({}); }

    // Sends a GET and waits for it. A time-out is recorded as a non-fatal failure and the request
    // is still returned, so the caller's own checks run as well.
    std::shared_ptr<WebRequest> Fetch(const std::string& path, int redirects = 0, size_t cap = 100000) {
        auto request = WebRequest::Get(server_.baseUrl() + path);
        request->maxRedirects = redirects;
        request->maxResponseBytes = cap;
        request->Send();
        EXPECT_TRUE(WaitDone(request)) << path;
        return request;
    }

    parkway_testing::LoopbackHttpsServer server_;
};

TEST_F(WebRequestTest, GetAndPostOverTrustedTls) {
    auto get = Fetch("/hello");
    EXPECT_EQ(get->error(), "");
    EXPECT_EQ(get->responseCode(), 200);
    EXPECT_EQ(get->text(), "hello");

    // The two escapes are the UTF-8 bytes of one accented letter, which shows that the body comes
    // back byte for byte. The space after the second escape also ends it; a hex digit there would
    // be read as part of it.
    const std::string body = "{\"name\":\"Caf\xc3\xa9 & co\"}";
    auto post = WebRequest::Post(server_.baseUrl() + "/echo", body);
    post->Send();
    ASSERT_TRUE(WaitDone(post));
    EXPECT_EQ(post->error(), "");
    EXPECT_EQ(post->text(), body);
}

TEST_F(WebRequestTest, HttpErrorsCarryTheStatusLineAndKeepTheBody) {
    auto missing = Fetch("/missing");
    EXPECT_EQ(missing->error(), "HTTP/1.1 404 Not Found");
    EXPECT_EQ(missing->responseCode(), 404);
    EXPECT_EQ(missing->text(), "<Error>gone</Error>");
}

TEST_F(WebRequestTest, UntrustedCertificateIsRefused) {
    // Undoes the bundle from SetUp, so the URL that succeeds in the first test now has to fail on
    // its certificate.
    WebRequest::SetCaBundle({});
    auto request = Fetch("/hello");
    EXPECT_FALSE(request->error().empty());
    EXPECT_TRUE(request->data().empty());
}

TEST_F(WebRequestTest, SlowReplyTimesOut) {
    auto request = WebRequest::Get(server_.baseUrl() + "/slow");
    request->timeoutSeconds = 0.3;
    const auto start = std::chrono::steady_clock::now();
    request->Send();
    ASSERT_TRUE(WaitDone(request));
    // The bound lies between the 0.3 s limit and the 3 s reply, so passing shows that the time-out
    // ended the request and not the server.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 2s);
    EXPECT_NE(request->error().find("Timeout"), std::string::npos) << request->error();
}

TEST_F(WebRequestTest, RepliesOverTheCapAreRefusedWithAndWithoutLength) {
    for (const char* path : {"/big", "/big-chunked"}) {
        auto request = Fetch(path, 0, 100000);
        EXPECT_EQ(request->error(), "Reply larger than 100000 bytes") << path;
        EXPECT_TRUE(request->data().empty()) << path;
        // The same 300000 bytes pass under a cap of 400000, which shows that the cap alone caused
        // the refusal above.
        EXPECT_EQ(Fetch(path, 0, 400000)->error(), "") << path;
    }
}

TEST_F(WebRequestTest, RedirectsFollowOnlyWhenAllowedAndOnlyToHttps) {
    auto unfollowed = Fetch("/moved");
    // With no redirects allowed, the 302 itself becomes the final reply and is reported as an
    // error.
    EXPECT_EQ(unfollowed->error(), "HTTP/1.1 302 Found");
    auto followed = Fetch("/moved", 3);
    EXPECT_EQ(followed->error(), "");
    EXPECT_EQ(followed->text(), "hello");
    // One hop would do here and three are allowed, so the failure comes from the target and not
    // from the redirect count.
    EXPECT_FALSE(Fetch("/to-plain", 3)->error().empty());
    EXPECT_FALSE(Fetch("/loop", 3)->error().empty());
}

TEST_F(WebRequestTest, FileUrlsReadLocalFiles) {
    // The process id keeps parallel runs apart, and the space in the name puts a raw space in both
    // URLs.
    const auto dir = std::filesystem::temp_directory_path() / ("parkway web " + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    // The temporary stream closes at the end of this statement, so the bytes are on disk before a
    // request reads them.
    std::ofstream(dir / "a file.bin", std::ios::binary) << "cached bytes";
    const std::string encoded = "file://" + (dir / "a%20file.bin").string();
    for (const std::string& url : {encoded, "file://" + (dir / "a file.bin").string()}) {
        auto request = WebRequest::Get(url);
        request->Send();
        ASSERT_TRUE(WaitDone(request));
        EXPECT_EQ(request->error(), "") << url;
        EXPECT_EQ(request->text(), "cached bytes");
    }
    auto missing = WebRequest::Get("file://" + (dir / "none").string());
    missing->Send();
    ASSERT_TRUE(WaitDone(missing));
    EXPECT_FALSE(missing->error().empty());
    std::filesystem::remove_all(dir);
}

TEST_F(WebRequestTest, AbortedAndDroppedRequestsLeaveNothingInFlight) {
    // The count is shared by all requests, so the test compares against a baseline instead of
    // zero.
    const size_t before = WebRequest::InFlightCount();
    auto aborted = WebRequest::Get(server_.baseUrl() + "/slow");
    aborted->Send();
    {
        // The inner scope holds the test's only reference; leaving it drops the request while the
        // server is still waiting to answer.
        auto dropped = WebRequest::Get(server_.baseUrl() + "/slow");
        dropped->Send();
        EXPECT_EQ(WebRequest::InFlightCount(), before + 2);
    }
    aborted->Abort();
    // No poll comes between Abort and this check, so aborting has to complete the request at once.
    EXPECT_TRUE(aborted->isDone());
    EXPECT_EQ(aborted->error(), "Request aborted");
    EXPECT_EQ(WebRequest::InFlightCount(), before);
}

TEST_F(WebRequestTest, ResultsArriveAtAFrameStartOfTheWorld) {
    engine::TestWorld world;
    auto request = WebRequest::Get(server_.baseUrl() + "/hello");
    request->Send();
    std::this_thread::sleep_for(200ms);
    // Holds however fast the server was, because nothing has polled since Send.
    EXPECT_FALSE(request->isDone());  // finished on the network thread, not yet handed over
    // Only world.Step delivers here, as WaitDone would poll by itself and hide a missing
    // hand-over. The loop gives up after 2000 steps, at least 2 s.
    for (int i = 0; i < 2000 && !request->isDone(); ++i) {
        world.Step();
        std::this_thread::sleep_for(1ms);
    }
    EXPECT_TRUE(request->isDone());
    EXPECT_EQ(request->text(), "hello");
}

}  // namespace
