/*
 * Tests Http in two ways. HttpServer runs a real server on the loopback address in its own thread,
 * for redirects, error kinds, limits, timeouts and certificates. HttpHost mounts a handler in
 * place of a host, so order, priority and cancelling can be checked frame by frame without a
 * network. In both, answers arrive through callbacks while frames are stepped, so a test must step
 * before it looks at them.
 */
#include "engine/net/http.h"

#include <future>
#include <thread>

#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

#include "engine/core/dispatcher.h"
#include "engine/core/time.h"
#include "tests/support/engine_test.h"

namespace devava {
namespace {

namespace fs = std::filesystem;
using httplib::Request;
using httplib::Response;
using testing::ElementsAre;

class HttpServer : public EngineTest {
 protected:
  HttpServer() {
    // Keeps a proxy set in the environment from taking the loopback requests.
    setenv("no_proxy", "127.0.0.1", /*replace=*/1);
    // One request per connection, so no idle connection holds a server thread when the fixture
    // stops.
    server.set_keep_alive_max_count(1);
    server.Get("/hello", [](const Request&, Response& response) { response.set_content("hi", "text/plain"); });
    server.Get("/go", [](const Request& request, Response& response) {
      response.set_redirect(request.get_param_value("to"));
    });
    // Blocks its server thread until the destructor sets the promise. The future is shared because
    // the handler may run more than once.
    server.Get("/stall", [released = release.get_future().share()](const Request&, Response&) { released.wait(); });
    server.Get("/endless", [](const Request&, Response& response) {
      // Never reports that it is done, so the body grows by 1 MiB a call until a write fails
      // because the client has hung up.
      response.set_chunked_content_provider("image/png", [](size_t, httplib::DataSink& sink) {
        const std::string chunk(1 << 20, 'x');
        return sink.write(chunk.data(), chunk.size());
      });
    });
    // The system picks a free port, so tests running side by side do not collide. Binding before
    // the thread starts makes the port known here.
    origin = fmt::format("http://127.0.0.1:{}", server.bind_to_any_port("127.0.0.1"));
    listener = std::thread([this] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();
  }

  ~HttpServer() override {
    // The release comes first: a handler still waiting in /stall would keep the listener from
    // ending, and join would hang.
    release.set_value();
    server.stop();
    listener.join();
  }

  /// Frames pass in real time, so that a busy machine cannot make a sound server look stalled.
  HttpResponse Fetch(const std::string& url) {
    HttpResponse answer;
    // The callback writes to a local by reference, which holds because the loop below leaves only
    // once kind is no longer InProgress.
    Http::Instance().Get(url, {Owner::Forever(), [&](const HttpResponse& response) { answer = response; }});
    for (Step(); answer.kind == HttpResult::InProgress; Step())
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    return answer;
  }

  std::promise<void> release;
  httplib::Server server;
  std::thread listener;
  std::string origin;
};

TEST_F(HttpServer, AnswersCarryCodeKindAndBody) {
  // The path is a query value here, so it is percent-encoded; the server decodes it before
  // redirecting.
  const HttpResponse redirected = Fetch(origin + "/go?to=" + PercentEncode("/hello"));
  EXPECT_TRUE(redirected.Succeeded());
  EXPECT_EQ(redirected.body, "hi");

  const HttpResponse missing = Fetch(origin + "/missing");
  EXPECT_EQ(missing.code, 404);
  EXPECT_EQ(missing.kind, HttpResult::ProtocolError);
}

TEST_F(HttpServer, LocalFilesAreOutOfReachEvenByRedirect) {
  // The second address starts as plain http and turns to a file only through the server's
  // redirect, so checking the first address alone would not be enough.
  for (const std::string& url : {std::string("file:///etc/passwd"), origin + "/go?to=file:///etc/passwd"}) {
    const HttpResponse response = Fetch(url);
    EXPECT_EQ(response.kind, HttpResult::ConnectionError) << url;
    EXPECT_EQ(response.body, "");
  }
}

TEST_F(HttpServer, AnEndlessBodyIsCutOff) {
  const HttpResponse response = Fetch(origin + "/endless");
  EXPECT_EQ(response.kind, HttpResult::DataProcessingError);
  // What had arrived before the cut is dropped, not handed over as a partial picture.
  EXPECT_TRUE(response.body.empty());
}

TEST_F(HttpServer, AStalledServerFailsAfterThirtySeconds) {
  std::vector<HttpResponse> answers;
  Http::Instance().Get(origin + "/stall", {Owner::Forever(), [&](const auto& answer) { answers.push_back(answer); }});
  // Nothing may come at 29 seconds, and exactly one answer by 31. Its code is 0 because no status
  // was ever received.
  StepSeconds(29);
  EXPECT_THAT(answers, ElementsAre());
  StepSeconds(2);
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers[0].kind, HttpResult::ConnectionError);
  EXPECT_EQ(answers[0].code, 0);
  EXPECT_THAT(answers[0].error, testing::HasSubstr("timeout"));
}

/// A key and a certificate for 127.0.0.1 that no authority has signed, as PEM files.
void WriteSelfSignedCertificate(const fs::path& certificateFile, const fs::path& keyFile) {
  const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
  const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
  // Versions count from zero, so 2 means X.509 version 3.
  X509_set_version(certificate.get(), 2);
  ASN1_INTEGER_set(X509_get_serialNumber(certificate.get()), 1);
  // Valid from an hour ago to an hour ahead, so the dates cannot be the reason for a refusal.
  X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
  X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
  X509_set_pubkey(certificate.get(), key.get());
  X509_NAME* name = X509_get_subject_name(certificate.get());
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
  // Naming the subject as its own issuer is what makes the certificate self-signed.
  X509_set_issuer_name(certificate.get(), name);
  // Signing comes last because the signature covers the fields set above.
  ASSERT_GT(X509_sign(certificate.get(), key.get(), EVP_sha256()), 0);
  const auto write = [](const fs::path& file, const auto& writer) {
    // The stream closes at the end of each call, so the file is complete before a server reads it.
    const std::unique_ptr<FILE, decltype(&fclose)> stream(fopen(file.c_str(), "w"), fclose);
    ASSERT_TRUE(stream && writer(stream.get()));
  };
  write(certificateFile, [&](FILE* stream) { return PEM_write_X509(stream, certificate.get()); });
  write(keyFile,
        [&](FILE* stream) { return PEM_write_PrivateKey(stream, key.get(), nullptr, nullptr, 0, nullptr, nullptr); });
}

TEST_F(HttpServer, AServerWhoseCertificateNoAuthoritySignedIsRefused) {
  const fs::path certificate = data.Path() / "certificate.pem";
  const fs::path key = data.Path() / "key.pem";
  WriteSelfSignedCertificate(certificate, key);
  // Reads both files in its constructor, so they have to be written by now.
  httplib::SSLServer secure(certificate.c_str(), key.c_str());
  secure.Get("/hello", [](const Request&, Response& response) { response.set_content("hi", "text/plain"); });
  const int port = secure.bind_to_any_port("127.0.0.1");
  std::thread secureListener([&] { secure.listen_after_bind(); });
  while (!secure.is_running()) std::this_thread::yield();

  const HttpResponse response = Fetch(fmt::format("https://127.0.0.1:{}/hello", port));
  secure.stop();
  // A thread still joinable when destroyed ends the program, so it is joined before the checks.
  secureListener.join();
  EXPECT_EQ(response.kind, HttpResult::ConnectionError);
  EXPECT_EQ(response.code, 0);
  EXPECT_EQ(response.body, "");
  // Ties the failure to the certificate, since an unreachable port would give the same kind and
  // code.
  EXPECT_THAT(response.error, testing::HasSubstr("certificate"));
}

class HttpHost : public EngineTest {
 protected:
  HttpHost() {
    // Records each request that gets this far and echoes its path as the body. Comparing asked
    // with answers tells a request never sent from one whose answer was dropped.
    Http::Instance().Mount("https://host.invalid", [this](const std::string& target) {
      asked.push_back(target);
      return HttpResponse{.code = 200, .body = target};
    });
  }

  void Get(const std::string& target, Owner owner = Owner::Forever(), int priority = 0) {
    // Joins body and error, so a failure shows up in answers as its message.
    const auto note = [this](const HttpResponse& response) { answers.push_back(response.body + response.error); };
    Http::Instance().Get("https://host.invalid" + target, {owner, note}, priority);
  }

  // Takes the path by value, since the routine outlives the call that started it.
  Routine Await(std::string target) { answers.push_back((co_await HttpGet("https://host.invalid" + target)).body); }

  std::vector<std::string> asked, answers;
};

TEST_F(HttpHost, AnswersComeInALaterFrameByPriority) {
  // Posted, so the requests are made during the first Step and answered no sooner than the second.
  // Priority 1 overtakes; equal ones keep the order in which they were asked.
  Post(Owner::Forever(), [this] {
    Get("/first");
    Get("/second");
    Get("/urgent?a=1", Owner::Forever(), 1);
  });
  Step();
  EXPECT_THAT(answers, ElementsAre());
  Step();
  EXPECT_THAT(answers, ElementsAre("/urgent?a=1", "/first", "/second"));
}

TEST_F(HttpHost, ADeadOwnerOrAStoppedRoutineCancels) {
  {
    // Dies at the closing brace, before any frame has passed, so the request never reaches the
    // handler.
    const Tracked owner;
    Get("/orphan", &owner);
  }
  RunRoutine(Owner::Forever(), Await("/stopped")).Stop();
  RunRoutine(Owner::Forever(), Await("/awaited"));
  Step(2);
  EXPECT_THAT(asked, ElementsAre("/awaited"));
  EXPECT_THAT(answers, ElementsAre("/awaited"));
}

TEST_F(HttpHost, SwitchingTheNetworkOffFailsWhatIsUnderWay) {
  Get("/late");
  // The request is already made but not yet answered; it must fail with a message rather than
  // vanish.
  Http::Instance().SetNetworkOn(false);
  Step();
  EXPECT_FALSE(Http::Instance().IsReachable());
  EXPECT_THAT(answers, ElementsAre("The network is off"));
}

}  // namespace
}  // namespace devava
