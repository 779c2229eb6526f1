/*
 * Runs an HTTPS server on the loopback address with a certificate made in memory. The first server
 * in the process creates the key and certificate, and later ones share them. The constructor
 * writes the certificate to a file of its own for clients to trust, Start() binds a port and
 * serves on a background thread, and Stop() ends and joins that thread. The destructor stops the
 * server before it removes the file.
 */
#include "testing/net/LoopbackHttpsServer.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>
#include <unistd.h>

#include <cstdio>
#include <mutex>
#include <stdexcept>

namespace parkway_testing {
namespace {

// Filled once and kept until the process ends, so servers can use the raw pointers without owning
// them.
struct Credentials {
    EVP_PKEY* key = nullptr;
    X509* certificate = nullptr;
    std::string pem;
};

void AddExtension(X509* certificate, int nid, const char* value) {
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    // The certificate is passed as both issuer and subject because it signs itself.
    X509V3_set_ctx(&context, certificate, certificate, nullptr, nullptr, 0);
    X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
    if (!extension) throw std::runtime_error("test certificate: bad extension");
    X509_add_ext(certificate, extension, -1);
    // X509_add_ext stores a copy, so the original still has to be freed here.
    X509_EXTENSION_free(extension);
}

// One key and certificate per process: making them is the slow part of a test server.
const Credentials& SharedCredentials() {
    static Credentials credentials;
    static std::once_flag once;
    // If the lambda throws, the flag stays unset, and the next caller tries again.
    std::call_once(once, [] {
        credentials.key = EVP_EC_gen("P-256");
        if (!credentials.key) throw std::runtime_error("test certificate: no key");
        X509* certificate = X509_new();
        // The field counts from zero: 2 means X.509 version 3, which extensions require.
        X509_set_version(certificate, 2);
        ASN1_INTEGER_set(X509_get_serialNumber(certificate), static_cast<long>(getpid()));
        // Starts an hour in the past, so the certificate is already valid when first used.
        X509_gmtime_adj(X509_getm_notBefore(certificate), -3600);
        X509_gmtime_adj(X509_getm_notAfter(certificate), 7 * 24 * 3600);
        X509_set_pubkey(certificate, credentials.key);
        X509_NAME* name = X509_get_subject_name(certificate);
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                                   reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
        X509_set_issuer_name(certificate, name);
        AddExtension(certificate, NID_basic_constraints, "critical,CA:TRUE");
        AddExtension(certificate, NID_key_usage, "critical,digitalSignature,keyCertSign");
        // Clients match an IP address against this entry, so the common name alone would not do.
        AddExtension(certificate, NID_subject_alt_name, "IP:127.0.0.1");
        // Signing comes last because the signature covers all the fields set above.
        if (X509_sign(certificate, credentials.key, EVP_sha256()) == 0)
            throw std::runtime_error("test certificate: signing failed");
        credentials.certificate = certificate;
        BIO* bio = BIO_new(BIO_s_mem());
        PEM_write_bio_X509(bio, certificate);
        char* data = nullptr;
        const long length = BIO_get_mem_data(bio, &data);
        // The data pointer belongs to the BIO, so the bytes are copied before it is freed.
        credentials.pem.assign(data, static_cast<size_t>(length));
        BIO_free(bio);
    });
    return credentials;
}

}  // namespace

LoopbackHttpsServer::LoopbackHttpsServer() {
    const Credentials& credentials = SharedCredentials();
    server_ = std::make_unique<httplib::SSLServer>(credentials.certificate, credentials.key);
    // Enough workers for a benchmark's hundred slow downloads at once.
    server_->new_task_queue = [] { return new httplib::ThreadPool(128); };
    // One request per connection, so stopping never waits for an idle keep-alive connection.
    server_->set_keep_alive_max_count(1);
    static std::atomic<int> serial{0};
    // The process id separates test processes running side by side, the serial number separates
    // servers within one process.
    caFile_ = std::filesystem::temp_directory_path() /
              ("parkway-test-ca-" + std::to_string(getpid()) + "-" + std::to_string(serial++) + ".pem");
    if (FILE* file = std::fopen(caFile_.c_str(), "wb")) {
        std::fwrite(credentials.pem.data(), 1, credentials.pem.size(), file);
        std::fclose(file);
    }
}

LoopbackHttpsServer::~LoopbackHttpsServer() {
    Stop();
    std::error_code ignored;
    std::filesystem::remove(caFile_, ignored);
}

bool LoopbackHttpsServer::Start() {
    if (!server_->is_valid()) return false;
    // Binding happens on the caller's thread, so port_ is known before the server thread starts.
    port_ = server_->bind_to_any_port("127.0.0.1");
    if (port_ <= 0) return false;
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    // Waits up to about a second (500 times 2 ms) for the new thread to begin serving.
    for (int i = 0; i < 500 && !server_->is_running(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    return server_->is_running();
}

void LoopbackHttpsServer::Stop() {
    // Set before stop() so that handlers in SleepUnlessStopping() return soon; otherwise the join
    // would wait for their full delay. A second call finds no joinable thread and does nothing
    // more.
    stopping_ = true;
    if (thread_.joinable()) {
        server_->stop();
        thread_.join();
    }
}

void LoopbackHttpsServer::SleepUnlessStopping(std::chrono::milliseconds duration) const {
    const auto end = std::chrono::steady_clock::now() + duration;
    while (!stopping_ && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
}

}  // namespace parkway_testing
